#pragma once

#include <array>

#include "ui/BaseDialog.h"
#include "ui/Delegates.h"
#include "ui/Lesson.h"
#include "ui/RowList.h"

namespace game {

/// The help: three pages on the game, and the encyclopedia of skills.
class ListTech : public BaseDialog {
public:
    enum Tab { Play = 1, Guards, Skills, Cities };

    ListTech(ListTechDialogDelegate& delegate, int tab);

private:
    struct Page {
        Ref<MenuItem> button;
        Ref<Sprite> highlight;
        Ref<RowList> list;
    };

    void initBarMenu(const Rect& view);
    void setVisiabTab(int tab);
    void closeCallBack();
    void rawRecruit1(std::size_t subStep);

    ListTechDialogDelegate& delegate_;
    std::vector<Page> pages_;
    Ref<Node> firstSkill_;
    Ref<MenuItem> closeButton_;
    Ref<Lesson> lesson_ = add(make<Lesson>(*this));
};

}  // namespace game
