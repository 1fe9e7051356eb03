// What the course's commands do.
#include "config/tables/CopyConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/Parame.h"
#include "db/Bag.h"
#include "db/records/DBItem.h"
#include "engine/scene/Sprite.h"
#include "shell/GameManager.h"
#include "shell/PanelManager.h"
#include "shell/UIBase.h"
#include "shell/course/TiroCourse.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTalkZ = 100;

// Items with the "use" pickup are booked as a negative use, others are deleted one by one. Asked
// for 5 with only 3 in the bag, the loop stops when the lookup finds no more.
void takeItem(int itemId, int count) {
    DBItem& bag = *DBItem::sharedInstance();
    const ItemConfig_t* item = ItemConfig::sharedInstance()->expectItem(itemId);
    if (item && item->pickup == "use") {
        bag.useItem(item, -count);
        return;
    }
    for (; count > 0 && bag.getItemByBaseID(itemId); --count) bag.deleteItem(bag.getItemByBaseID(itemId), 1, false);
}

// The parameters of "add_item" and "delete_item" are each an item id and a count, joined by a colon.
void forEachItem(const Context_t& step, void (*change)(int itemId, int count)) {
    for (const std::string& text : step.parame) {
        // "12:3,15:1" in the script arrives here as two texts, and the first gives item 12 with a
        // count of 3.
        const parame_t entry(text, ":");
        change(entry.getParameInt(0), entry.getParameInt(1));
    }
}

}  // namespace

// Starts the current step, or parks it when its process is "wait" and its screen is not there yet.
// The waiting flag is worked out anew on each call, so waitAgain can run the same step twice.
void TiroCourse::runStep(Context_t& step) {
    TiroCourseTrigger* found = nullptr;
    if (step.process == "wait") {
        found = findTrigger(step);
        step.waiting = !found;
    }
    if (step.waiting) {
        // _resumeTrigger calls this once it has bound a screen, so perform can count on the
        // binding.
        step.resumeAction = [this, &step] { perform(step); };
        if (tiro_->trigger) tiro_->trigger->executeWait(&step);
        return;
    }
    bind(step, found);
    perform(step);
}

void TiroCourse::perform(Context_t& step) {
    if (step.mask) showMask(nullptr, false);
    // Called for false as well, which releases a lock left by a noclear step before.
    lockScreen(step.screenlock);

    if (step.execute == "show_talk") {
        if (!showTalk(step)) abandon("lacks a parameter");
    } else if (step.execute == "delete_item") {
        forEachItem(step, takeItem);
        go_ = true;
    } else if (step.execute == "add_item") {
        forEachItem(step, [](int itemId, int count) { addItemToBag(itemId, count, false); });
        go_ = true;
    } else if (step.execute == "next") {
        // The course's own version, which raises go_, not the trigger's callback.
        executeNext();
    } else if (!runCommand(step) || !step.trigger) {
        // The trigger is tested after the command because "open" steps get theirs only from
        // runCommand.
        abandon("finds no screen to act on");
    } else {
        // Set before executeBegin, as the trigger may call executeNext from inside it. That passes
        // on the trigger's current step, and the course ignores any step but its own current one.
        step.trigger->setCurrentStep(&step);
        step.trigger->executeBegin(&step);
    }
}

// Commands not handled here succeed as they are, and the bound trigger carries them out in
// executeBegin.
bool TiroCourse::runCommand(Context_t& step) {
    if (step.execute == "click_btn") return highlight(step);
    if (step.process != "open") return true;
    if (step.execute == "battle") return openBattle(step);
    if (step.execute == "panel") step.trigger = PanelManager::sharedInstance()->openPanel(step.getParameInt(0), 0);
    return true;
}

bool TiroCourse::openBattle(Context_t& step) {
    const auto* stage =
        CopyConfig::sharedInstance()->getStage(step.getParameInt(0), step.getParameInt(1), step.getParameInt(2));
    if (!stage) return false;
    Node* battle = GameManager::sharedInstance()->replaceScene(KSceneType::Battle, stage);
    // Null if the scene is no trigger. The result is still true, and perform abandons the step
    // over the missing trigger.
    step.trigger = dynamic_cast<TiroCourseTrigger*>(battle);
    return true;
}

// The first parameter has already served to bind the screen, and the second names the node. An
// unknown name adds no highlight, but the step still begins.
bool TiroCourse::highlight(const Context_t& step) {
    if (!step.trigger || step.parame.size() < 2) return false;
    if (Node* node = step.trigger->getNodeByName(step.parame[1])) showMask(node, step.skip);
    return true;
}

bool TiroCourse::showTalk(const Context_t& step) {
    enum { Picture, X, Y, Word, FontSize, TextX, TextY, Count };
    // Count is 7, so the step needs all seven parameters, in the order of the enum.
    if (step.parame.size() < Count) return false;

    Sprite& bubble = talkLayer_->add<Sprite>(resource(step.parame[Picture]));
    bubble.setName("courseTalk");
    bubble.setZ(kTalkZ);
    bubble.setPosition({step.getParameInt(X), step.getParameInt(Y)});

    const Size area{bubble.size().width * 4 / 7, bubble.size().height * 4 / 5};
    Text& text = bubble.add<Text>(word(step.parame[Word]), static_cast<float>(step.getParameInt(FontSize)));
    text.setName("text");
    text.setSize(area);
    // The script gives the area's top left corner, and this moves to its centre. A bubble of 700
    // by 250 has an area of 400 by 200, so the corner (50, 220) gives (250, 120).
    text.setPosition(Vec2(step.getParameInt(TextX), step.getParameInt(TextY)) + Vec2(area.width, -area.height) / 2.f);
    return true;
}

}  // namespace pelmora
