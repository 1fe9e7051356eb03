/*
 * Draws the stage map for one difficulty and opens the stages chosen on it. changeDifficulty is
 * the centre: it reads the cleared stages, works out the next one to play and sets the state of
 * every stage, so whoever changes difficulty_ must call it afterwards. update follows the page
 * view each frame and brings shownPage_, the arrows and the titles into line with it. The last
 * difficulty, and the last stage on each, are kept in the settings. s_instance lets tipPoint reach
 * the map from other screens.
 */
#include "screens/LayerPoint.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/DataFile.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "engine/core/Settings.h"
#include "screens/widgets/Marks.h"
#include "shell/PanelManager.h"
#include "shell/course/TutorialNode.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr const char* kDifficultySetting = "selectDifficulty";
// Each kind of button has the ten thousand tags from one of these.
constexpr int kDifficultyTags = 10000;
constexpr int kPageTags = 20000;
constexpr int kStageTags = 30000;

// The upper end is excluded: the difficulty buttons take 10000 to 19999, and 20000 is already a
// page's.
bool hasTagIn(const Node& button, int tags) {
    return button.tag() >= tags && button.tag() < tags + 10000;
}

std::string lastStageSetting(int difficulty) {
    return fmt::format("perSelectPoint_Difficulty_{}", difficulty);
}

}  // namespace

LayerPoint::LayerPoint() : UIBase(PanelId::Point, "UINode/Community/LayerPoint.csb") {
    s_instance = this;
}

LayerPoint::~LayerPoint() {
    // A newer map may have registered itself before this one is destroyed, and its entry must
    // survive.
    if (s_instance == this) s_instance = nullptr;
}

bool LayerPoint::hasStagesLeft() {
    return DBPoint::sharedInstance()->isFirstIn(kDifficultyCount, kChapterCount, kStagesPerChapter);
}

bool LayerPoint::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    setUpdating(true);
    pages_ = &root().need<PageView>("point_pv");
    root().timeline().playFromStart(Loop::Yes);
    return true;
}

void LayerPoint::openLayer(int param) {
    // 32 means difficulty 2 and chapter 3. With 0 in the units the saved difficulty is used, or 1
    // if none was saved; the clamp keeps either source within range.
    const int wanted = param % 10 > 0 ? param % 10 : settings().getInt(kDifficultySetting, 1);
    difficulty_ = std::clamp(wanted, 1, kDifficultyCount);
    // Goes first because it turns to the page of the last chosen stage, which a chapter given in
    // the parameter then overrides.
    changeDifficulty(false);
    if (const int page = param / 10 % 10; page > 0) {
        shownPage_ = std::min(page, kChapterCount);
        pages_->jumpToPage(shownPage_ - 1);
    }
    refreshSelectBtn();
}

void LayerPoint::buttonClick(Button& sender, TouchEvent) {
    if (hasTagIn(sender, kDifficultyTags)) {
        chooseDifficulty(sender.tag());
    } else if (hasTagIn(sender, kPageTags)) {
        if (sender.tag() - kPageTags == shownPage_) return;
        shownPage_ = sender.tag() - kPageTags;
        pages_->scrollToPage(shownPage_ - 1);
        refreshSelectBtn();
    } else if (hasTagIn(sender, kStageTags)) {
        openStage(sender.tag());
    } else if (sender.name() == "copyUpBtn") {
        pages_->scrollToPage(pages_->currentPage() - 1);
    } else if (sender.name() == "copyDownBtn") {
        pages_->scrollToPage(pages_->currentPage() + 1);
    }
}

void LayerPoint::chooseDifficulty(int buttonTag) {
    // A non-empty answer from testIf means the difficulty can't be chosen yet.
    if (!OpenConfig::getInstance()->testIf("panelBtn", buttonTag, true).empty()) return;
    if (buttonTag - kDifficultyTags == difficulty_) return;
    difficulty_ = buttonTag - kDifficultyTags;
    // Only a choice made by button is saved; a difficulty set through openLayer or tipPoint leaves
    // the setting alone.
    settings().setInt(kDifficultySetting, difficulty_);
    changeDifficulty(true);
    refreshSelectBtn();
}

void LayerPoint::openStage(int buttonTag) {
    // Tag 30023 on difficulty 2 becomes 232: chapter 2, stage 3, difficulty 2, the form that the
    // PointDesc panel takes apart.
    const int stage = (buttonTag - kStageTags) * 10 + difficulty_;
    PanelManager::sharedInstance()->openPanel(PanelId::PointDesc, stage);
    settings().setInt(lastStageSetting(difficulty_), stage);
}

void LayerPoint::changeDifficulty(bool scroll) {
    // Must come before showStage sets a new marker_, or the old marker would go on jumping with
    // nothing left pointing to it.
    clearMarker();
    const DBPoint& points = *DBPoint::sharedInstance();
    progress_ = points.getDifficulty(difficulty_);

    // The last chapter with cleared stages decides what is next. With 3 of 8 cleared in chapter 2
    // it is stage 4 there; with all 8 cleared it is stage 1 of chapter 3. Stages are counted, not
    // identified, so this relies on their being cleared in order.
    currentChapter_ = 1;
    int nextPoint = 1;
    for (const auto& [chapter, stages] : progress_) {
        const int cleared = static_cast<int>(stages.size());
        if (cleared == 0) continue;
        currentChapter_ = cleared == kStagesPerChapter ? chapter + 1 : chapter;
        nextPoint = cleared == kStagesPerChapter ? 1 : cleared + 1;
    }
    changePersonStandyNode(scroll);

    const std::pair next{currentChapter_, nextPoint};
    // If the next chapter isn't open yet, its first stage is shown as locked like those after it.
    const bool nextIsOpen = points.isChapterOpen(difficulty_, currentChapter_);
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        for (int point = 1; point <= kStagesPerChapter; ++point) {
            // Pairs compare by chapter first, so (1, 8) comes before (2, 4). When everything is
            // cleared, next is (6, 1) and all stages fall before it.
            const std::pair stage{chapter, point};
            showStage(chapter, point,
                      stage < next                  ? StageState::Cleared
                      : stage == next && nextIsOpen ? StageState::Next
                                                    : StageState::Locked);
        }
    }
}

// Turns to the page of the stage last chosen.
void LayerPoint::changePersonStandyNode(bool scroll) {
    // A saved 232 gives page 2. Nothing saved gives 0, which is raised to 1; the page view itself
    // counts from 0.
    const int page = std::max(1, settings().getInt(lastStageSetting(difficulty_), 0) / 100);
    if (scroll) {
        pages_->scrollToPage(page - 1);
    } else {
        pages_->jumpToPage(page - 1);
    }
}

Node* LayerPoint::pageOf(int chapter) const {
    return pages_->find(fmt::format("copy_{:02}", chapter));
}

void LayerPoint::showStage(int chapter, int point, StageState state) {
    Node& stage = pages_->need(fmt::format("copy_{:02}", chapter)).need(fmt::format("point_{}", point));
    const bool locked = state == StageState::Locked;
    stage.need<Button>(fmt::format("point_btn_{}{}", chapter, point)).setEnabled(!locked);
    stage.need("sword").setVisible(!locked);
    stage.need("lock").setVisible(locked);
    stage.need("win").setVisible(state == StageState::Cleared);

    // Stars are looked up for cleared stages only; without a record all three stay hidden.
    const Row* row = state == StageState::Cleared ? findRecord(progress_[chapter], point) : nullptr;
    const int stars = row ? (*row)->getFieldValue_GInt("star").getInt() : 0;
    for (int star = 1; star <= 3; ++star)
        stage.need("starNode").need(fmt::format("star{}", star)).setVisible(star <= stars);

    // At most one stage is the next one, so a single marker_ is enough.
    if (state != StageState::Next) return;
    marker_ = &stage.need("sword").need("sprite");
    marker_->setVisible(true);
    marker_->run(act::forever(act::jumpTo(0.5f, {47, 60}, 30, 1)));
}

void LayerPoint::clearMarker() {
    if (!marker_) return;
    marker_->stopAllActions();
    marker_->setVisible(false);
    marker_ = nullptr;
}

void LayerPoint::refreshSelectBtn() {
    // Taken from the page view, not from shownPage_, so the highlight follows the pages as they
    // move.
    const int chapter = pages_->currentPage() + 1;
    for (Button* button : buttons()) {
        if (hasTagIn(*button, kDifficultyTags)) showSelected(*button, button->tag() == kDifficultyTags + difficulty_);
        if (hasTagIn(*button, kPageTags)) showSelected(*button, button->tag() == kPageTags + chapter);
    }
    const CopyLevel_t* level = CopyConfig::sharedInstance()->getCopyLevel(difficulty_);
    if (const CopyChapter_t* record = level ? level->getCopyChapter(chapter) : nullptr) {
        root().need<Text>("chapterNameText").setText(word(record->name));
    }
}

void LayerPoint::update(float) {
    const int chapter = pages_->currentPage() + 1;
    // Waits for a scroll to end, so that the pages passed on the way aren't taken for the chosen
    // one and the scroll isn't cut short.
    if (!pages_->isAutoScrolling() && chapter != shownPage_) {
        shownPage_ = chapter;
        pages_->scrollToPage(chapter - 1);
    }
    root().need("copyDownBtn").setVisible(chapter < kChapterCount);
    root().need("copyUpBtn").setVisible(chapter > 1);
    refreshSelectBtn();
    // The tips point towards the chapter with the next stage. Once all is cleared that chapter is
    // 6, and the second test keeps the tip off the last page.
    root().need("copyDownTip").setVisible(chapter < currentChapter_ && chapter < kChapterCount);
    root().need("copyUpTip").setVisible(chapter > currentChapter_);
}

void LayerPoint::tipPoint(const CopyCheckPoint_t* stage) {
    if (!s_instance || !stage) return;
    // The map may lie under the screen that pointed here, such as a shop opened from it.
    PanelManager::sharedInstance()->bringToFront(*s_instance);
    // Its locks are those of the difficulty shown, so the stage is looked for on its own difficulty.
    if (stage->level != s_instance->difficulty_ && stage->level >= 1 && stage->level <= kDifficultyCount) {
        s_instance->difficulty_ = stage->level;
        s_instance->changeDifficulty(false);
    }
    s_instance->pages_->scrollToPage(stage->chapter - 1);
    s_instance->refreshSelectBtn();
    Node* page = s_instance->pageOf(stage->chapter);
    if (!page) return;

    Node& point = page->need(fmt::format("point_{}", stage->ID));
    Node& lock = point.need("lock");
    // An open stage gets its details panel at once, while a locked one only has its lock
    // highlighted.
    if (!lock.visible()) {
        PanelManager::sharedInstance()->openPanel(PanelId::PointDesc,
                                                  stage->chapter * 100 + stage->ID * 10 + stage->level);
    }
    Node& marked = lock.visible() ? lock : point;
    const auto highlight = TutorialNode::createTipAni();
    // The highlight becomes a child of the marked node, so its position is measured within that
    // node.
    highlight->setPosition(marked.size().centre());
    marked.addChild(highlight);
}

}  // namespace pelmora
