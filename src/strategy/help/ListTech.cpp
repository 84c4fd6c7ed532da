#include "strategy/help/ListTech.h"

#include "flow/tutorial/Captions.h"
#include "strategy/help/HelpPages.h"

namespace game {
namespace {

using enum HelpBlock::Length;

struct TabArt {
    HelpTab tab;
    std::string_view button;
    std::string_view highlight;
};

constexpr std::array<TabArt, 4> Tabs{{
    {HelpTab::Play, "data_img_08_03.png", "data_img_08_02.png"},
    {HelpTab::Guards, "data_img_08_05.png", "data_img_08_04.png"},
    {HelpTab::Skills, "data_img_08_07.png", "data_img_08_06.png"},
    {HelpTab::Cities, "data_img_08_09.png", "data_img_08_08.png"},
}};

constexpr HelpBlock PlayBlocks[]{{1, Short}, {2, Short}, {3, Long}, {4, Short}, {5, Short}, {6, Long}, {7, Long}};
constexpr HelpBlock GuardBlocks[]{{8, Long}, {9, Short}, {10, Short}, {11, Short}, {12, Short}, {13, Short}};
constexpr HelpBlock CityBlocks[]{{14, Short}, {15, Long}, {16, Long}, {17, Long}, {18, Long}, {19, Long}};

constexpr int TouchPriority = -135;
constexpr double TabBarHeight = 100;
constexpr double FootHeight = 120;
constexpr double TabPitch = 1.2;
constexpr Seconds SlideTime = 0.2s;
// While the lesson shows, in heights of an entry: the room under the first entry for its captions and the hint that a
// tap goes on, and then the room at the list's foot for the caption above Close and its arrow.
constexpr double RoomUnderTheEntry = 2.0;
constexpr double RoomAboveClose = 1.2;
enum Z { PageZ = 1000, HighlightZ = 6000 };

}  // namespace

ListTech::ListTech(ListTechDialogDelegate& delegate, HelpTab tab) : BaseDialog(TouchPriority), delegate_(delegate) {
    const double foot = screen.bottom + FootHeight * screen.artScale;
    add(backdrop().tint({90, 90, 110}));
    initBarMenu({screen.left, foot, screen.right, screen.top - TabBarHeight - foot});
    addHelpBlocks(pageOf(HelpTab::Play), PlayBlocks);
    addHelpBlocks(pageOf(HelpTab::Guards), GuardBlocks);
    firstSkill_ = initTech(pageOf(HelpTab::Skills));
    addHelpBlocks(pageOf(HelpTab::Cities), CityBlocks);
    closeButton_ =
        dialogMenu->add(button(art::Close, [this] { closeCallBack(); }).scale(0.8).at(screen.centre.x, foot / 2));
    setVisiabTab(tab);
    if (tab == HelpTab::Skills && isAtStep(step::Encyclopedia)) onceArrived([this] { explainSkills(); });
}

/// The lesson is laid out over the page as it will stand once it has slid in.
void ListTech::explainSkills() {
    RowList& skills = pageOf(HelpTab::Skills);
    const Point sliding = skills.position();
    skills.setPosition({screen.left, sliding.y});
    rawRecruit1();
    skills.setPosition(sliding);
}

void ListTech::initBarMenu(const Rect& view) {
    double fromMiddle = -TabPitch * (Tabs.size() - 1) / 2;
    for (const TabArt& art : Tabs) {
        Page& page = pages_.emplace_back();
        page.button =
            dialogMenu->add(button({art.button}, [this, tab = art.tab] { setVisiabTab(tab); }).anchor(anchor::Bottom));
        page.button->setPosition({screen.centre.x + fromMiddle * page.button->width(), view.top() + 4});
        page.highlight = add(picture(art.highlight).scale(0.9).at(page.button->box().centre()).z(HighlightZ).hidden());
        page.list = add(make<RowList>(view).z(PageZ).hidden());
        page.list->setTouchPriority(TouchPriority - 1);
        fromMiddle += TabPitch;
    }
}

void ListTech::setVisiabTab(HelpTab tab) {
    for (const Page& page : pages_) {
        const bool chosen = page.list.get() == &pageOf(tab);
        page.button->setVisible(!chosen);
        page.highlight->setVisible(chosen);
        page.list->setVisible(chosen);
        if (!chosen) continue;
        page.list->stopAllActions();
        page.list->setPosition({screen.right, page.list->y()});
        page.list->run(moveTo(SlideTime, {screen.left, page.list->y()}));
    }
}

void ListTech::closeCallBack() {
    Action departure = moveTo(SlideTime, {screen.right, 0});
    if (isAtStep(step::Encyclopedia)) {
        seveStep(step::Reroll);
        // The lesson goes on below once the help is out of its way, so that its caption finds room among what stays.
        departure = sequence(std::move(departure), call([&delegate = delegate_] { delegate.techCallback(); }));
    }
    closeWith(std::move(departure));
}

void ListTech::rawRecruit1() {
    // The captions speak of the first entry, and stand in a gap that the list opens under it; the last one stands in
    // a gap at the list's foot, above Close. The bubble stands right by the entry, which needs no arrow.
    const auto aboutTheEntry = [this](int caption) {
        return tellOf(*firstSkill_, {.number = caption, .arrow = false, .about = firstSkill_.get()});
    };
    const double entry = firstSkill_->height();
    Lesson::Step first = aboutTheEntry(caption::SkillsAtWork);
    first.prepare = [this, room = RoomUnderTheEntry * entry] {
        pageOf(HelpTab::Skills).openGapBelow(*firstSkill_, room);
    };
    Lesson::Step tapClose = askFor(*closeButton_, {caption::TapClose});
    tapClose.prepare = [this, room = RoomAboveClose * entry] { pageOf(HelpTab::Skills).openGapAtFoot(room); };
    lesson_->play({first, aboutTheEntry(caption::AnEntry), aboutTheEntry(caption::SkillGrades), tapClose});
}

}  // namespace game
