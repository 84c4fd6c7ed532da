/*
 * Declares the help dialog, which builds a list for each tab up front and then only switches which
 * one is visible, with a lesson that can run over the skills page.
 */
#pragma once

#include "ui/BaseDialog.h"
#include "ui/Lesson.h"
#include "ui/Routes.h"
#include "ui/RowList.h"

namespace game {

/// The help: three pages on the game, and the encyclopedia of skills.
class ListTech : public BaseDialog {
public:
    ListTech(ListTechDialogDelegate& delegate, HelpTab tab);

private:
    struct Page {
        Ref<MenuItem> button;
        Ref<Sprite> highlight;
        Ref<RowList> list;
    };

    void explainSkills();
    // The tab's value is the index, so pages_ must be filled in the order of HelpTab.
    RowList& pageOf(HelpTab tab) const { return *pages_.at(static_cast<std::size_t>(tab)).list; }
    void initBarMenu(const Rect& view);
    void setVisiabTab(HelpTab tab);
    void closeCallBack();
    void rawRecruit1();

    ListTechDialogDelegate& delegate_;
    std::vector<Page> pages_;
    Ref<Node> firstSkill_;
    Ref<MenuItem> closeButton_;
    Ref<Lesson> lesson_ = add(make<Lesson>(*this));
};

}  // namespace game
