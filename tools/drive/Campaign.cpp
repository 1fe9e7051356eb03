// A player who works through the campaign with the first hero, and spends what it earns. It reads the save to decide
// what to do, and does it by touch.

#include <algorithm>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/tables/StrengthenConfig.h"
#include "config/values/GameFormula.h"
#include "db/Bag.h"
#include "db/records/DBItem.h"
#include "db/records/DBPoint.h"
#include "db/records/DBRole.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/scene/Stage.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/widgets/ItemIcon.h"

using namespace pelmora;

namespace drive {
namespace {

constexpr int kSkills = 4;
constexpr int kFramesToSettle = 20;
constexpr int kMostTapsToHome = 40;
constexpr int kStrengthenTabTag = 20000;
constexpr int kAdvanceTabTag = 20001;

Row hero() {
    return DBRole::sharedInstance()->getRowDataByID(kFirstHero);
}

int heroLevel() {
    return DBRole::sharedInstance()->getExp(hero()).level.getInt();
}

// The hero's parts hold an item id for each slot; this finds the row behind it.
Row wornIn(int slot) {
    return DBItem::sharedInstance()->getItemByID(DBRole::sharedInstance()->getParts(hero())[slot]);
}

// No piece counts as 0, so anything with a positive ability beats an empty slot.
int abilityOf(const Row& piece) {
    return piece ? GameFormula::AttrToAbility(DBItem::sharedInstance()->getItemAttr(piece)) : 0;
}

// testIfEx answers true for what is still closed, hence the negation.
bool isUnlocked(const char* kind, int id) {
    return !OpenConfig::getInstance()->testIfEx(kind, id, false);
}

// An empty price means there is nothing to buy, not that it is free. Without that test an upgrade
// with no price would look affordable.
bool canPay(const ItemMap& price) {
    return !price.empty() && checkBagEnoughItems(price, false);
}

// The tests run from left to right, so the item's fields are read only once it is known to exist.
// The piece needs a next quality, the materials for it, and a strengthen level that isQualityNext
// accepts.
bool canAdvance(const Row& piece) {
    const ItemConfig_t* item = DBItem::configOf(piece);
    return item && item->qualityNext != 0 && canPay(item->qualityItem) &&
           item->isQualityNext(DBItem::strengthenOf(piece));
}

bool canStrengthen(const Row& piece) {
    const ItemConfig_t* item = DBItem::configOf(piece);
    const auto* track = item ? StrengthenConfig::sharedInstance()->getStrengthenConfig(item->strengthen) : nullptr;
    const int level = DBItem::strengthenOf(piece);
    // The price is looked up only below the maximum for the item's quality: with a maximum of 10,
    // a piece at 10 is refused before getLevel is asked.
    return track && level < track->lvMax.at(item->quality) && canPay(track->getLevel(level)->needItem);
}

// The price is the one listed under the skill's present level.
bool canTrain(int index) {
    const Skill_t* skill = SkillConfig::sharedInstance()->getSkillConfig(skillIdOf(kFirstHero, index));
    return isUnlocked("skill", index) &&
           canPay(skill->getLevel(DBRole::sharedInstance()->skillLevel(hero(), index))->needItem);
}

// Tonics, purses and chests.
bool isWorthUsing(const Row& row) {
    const ItemConfig_t& item = *DBItem::configOf(row);
    return item.openid != 0 || item.use == "AddGold" || item.use == "AddExp";
}

// Strictly better, so that two equal pieces are not swapped back and forth without end.
bool isWorthWearing(const Row& row) {
    return abilityOf(row) > abilityOf(wornIn(DBItem::configOf(row)->partsType));
}

// Keeps nothing but the driver. What to buy or wear is read from the save at each decision, so it
// cannot go out of date between taps.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    // From the home screen and back to it. Prints a line, and says whether the stage was won.
    bool play(int chapter, int point) {
        // Taken before the fight, so the printed line shows what the hero went in with, not what
        // the stage earned it.
        const int level = heroLevel();
        const int ability = DBRole::sharedInstance()->getAllAbility();
        run("tap pointBtn");
        run("tap page_{}", chapter);
        run("tap point_btn_{}{}", chapter, point);
        run("tap enterBtn");
        run("wait attackBtn");
        const auto start = driver_.framesStepped();
        // Given no frame count, so a battle that is never decided ends in an error and the result
        // below is that of a finished one.
        run("fight");
        // The battle is read here, while its scene is still up; goHome leaves it.
        const BattleSceneBase& battle = *BattleSceneBase::current();
        const bool won = battle.battleResult == "success";
        fmt::print("{}-{} {} in {} s, health {}%, level {}, ability {} of {}\n", chapter, point, won ? "won" : "lost",
                   (driver_.framesStepped() - start) / kFramesPerSecond,
                   100 * battle.nowRole->health() / battle.nowRole->maxHealth(), level, ability,
                   CopyConfig::sharedInstance()->getStage(1, chapter, point)->suggestAbility);
        // Waits for the window that fits the result, so that goHome finds its buttons. Earnings
        // are spent after a defeat too, which is what makes a second try stronger.
        run("wait {}", won ? "NodeWin" : "NodeLose");
        goHome();
        spend();
        return won;
    }

private:
    static constexpr int kFramesPerSecond = 40;

    // Runs one script command and puts its text before the message of an error, so that a failure
    // deep in the campaign names the tap it happened on.
    template <class... Args>
    void run(fmt::format_string<Args...> format, Args&&... args) {
        const std::string line = fmt::format(format, std::forward<Args>(args)...);
        try {
            runCommand(driver_, line);
        } catch (const Error& error) {
            throw Error("{}: {}", line, error.what());
        }
    }

    // Closes whatever is showing.
    void goHome() {
        // Each pass lets the screen settle, then closes one thing. Passes spent waiting for a fade
        // count towards the limit of 40 too.
        for (int taps = 0; taps < kMostTapsToHome; ++taps) {
            driver_.step(kFramesToSettle);
            if (engine::stage().isFading()) continue;
            const std::array exits{"closeBtn", "closeBtn1", "closeBtn2"};
            // Takes the first button found in the order listed. Home is accepted only when none of
            // them is showing, so a window lying over the main scene is closed first.
            const auto exit = std::ranges::find_if(exits, findNode);
            if (exit != exits.end()) {
                run("tap {}", *exit);
            } else if (MainScene::s_pInstance && MainScene::s_pInstance->isOpened()) {
                return;
            }
        }
        throw Error("found no way home");
    }

    // The order matters: purses are emptied before anything is paid for, and better gear is put on
    // before the forge, which works on worn pieces.
    void spend() {
        run("tap roleBtn");
        run("tap itemsTab");
        useEvery(kItemType::Props, isWorthUsing);
        run("tap gearTab");
        useEvery(kItemType::Equipment, isWorthWearing);
        goHome();
        forge();
        train();
    }

    // Reads the bag again after each use, since using or wearing a piece changes both the list and
    // what is still wanted. Ends when nothing in it passes the test.
    void useEvery(kItemType kind, bool (*isWanted)(const Row&)) {
        while (true) {
            const std::vector<Row> bag = DBItem::sharedInstance()->getPackageItems(kFirstHero, kind);
            const auto wanted = std::ranges::find_if(bag, isWanted);
            if (wanted == bag.end()) return;
            const int count = DBItem::sharedInstance()->getItemCountByData(*wanted);
            run("tap {}", cellOf(*wanted));
            run("tap useBtn");
            run("gone useBtn");
            driver_.step(kFramesToSettle);
            // A row still wanted with the same count was not used, and trying it again would loop
            // forever, so this kind is given up. A stack going from 5 to 4 carries on.
            if (isWanted(*wanted) && DBItem::sharedInstance()->getItemCountByData(*wanted) == count) return;
        }
    }

    // Walks the cells from ItemIcon_1 upwards until one shows this very row. The first number
    // without an icon ends the search with an error, which keeps the open loop finite.
    std::string cellOf(const Row& row) {
        driver_.step(kFramesToSettle);
        for (int place = 1;; ++place) {
            std::string name = fmt::format("ItemIcon_{}", place);
            const auto* cell = dynamic_cast<ItemIcon*>(findNode(name));
            if (!cell) throw Error("the bag does not show row {}", row->id());
            if (cell->row() == row) return name;
        }
    }

    // Advances what can advance, then keeps raising the weakest piece.
    void forge() {
        if (!isUnlocked("panelBtn", kStrengthenTabTag)) return;
        run("tap strengthenBtn");
        for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
            // Asked slot by slot just before the taps, because an advance on one slot may use up
            // what the next would need.
            if (!isUnlocked("panelBtn", kAdvanceTabTag) || !canAdvance(wornIn(slot))) continue;
            run("tap advanceTab");
            run("tap parts_{}/#10000", slot);
            run("tap AdvancedBtn");
            driver_.step(4 * kFramesToSettle);
        }
        run("tap strengthenTab");
        // Picks the slot again after each raise, so the levels grow evenly until no worn piece can
        // be raised or paid for.
        while (const std::optional<int> slot = weakestToStrengthen()) {
            const int before = DBItem::strengthenOf(wornIn(*slot));
            run("tap parts_{}/#10000", *slot);
            run("tap StrengthenBtn1");
            driver_.step(kFramesToSettle);
            // An unchanged level would make the loop choose the same slot again and again, so it
            // stops with an error.
            if (DBItem::strengthenOf(wornIn(*slot)) == before) throw Error("slot {} was not strengthened", *slot);
        }
        goHome();
    }

    static std::optional<int> weakestToStrengthen() {
        std::optional<int> weakest;
        // Counts down from the weapon and replaces the choice only for a lower level, so a tie
        // goes to the higher slot: with slots 0 and 2 both at 3, slot 2 is raised first.
        for (int slot = kWeaponSlot; slot >= 0; --slot) {
            if (!canStrengthen(wornIn(slot))) continue;
            if (!weakest || DBItem::strengthenOf(wornIn(slot)) < DBItem::strengthenOf(wornIn(*weakest))) weakest = slot;
        }
        return weakest;
    }

    void train() {
        run("tap skillBtn");
        // One try per skill, so each rises by at most one level a visit.
        for (int index = 1; index <= kSkills; ++index) {
            if (canTrain(index)) run("tap levelBtnUP{}", index);
        }
        goHome();
    }

    Driver& driver_;
};

// After a defeat it earns a little on the stage before, and tries again.
void playCampaign(Driver& driver, const Arguments& arguments) {
    Player player(driver);
    int stagesLeft = arguments.number(0);
    // Counted over the whole run, not per stage. With DEFEATS at 3 the fourth loss fails; losses
    // on the earlier stage played for earnings are not counted.
    int defeats = 0;
    std::pair previous{1, 1};
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        // The step also runs after a skipped stage, so previous is the stage just passed, even
        // across chapters. point++ hands over the old number before moving on. On 1-1 itself,
        // previous is 1-1.
        for (int point = 1; point <= kStagesPerChapter; previous = {chapter, point++}) {
            if (!DBPoint::sharedInstance()->isFirstIn(1, chapter, point)) continue;
            // Skipped stages do not use up the count, as they are passed over above. With STAGES
            // at 2, two are won and the third new one returns.
            if (stagesLeft-- == 0) return;
            while (!player.play(chapter, point)) {
                if (++defeats > arguments.number(1)) throw Error("lost {} times", defeats);
                player.play(previous.first, previous.second);
            }
        }
    }
}

const Commands commands{
    {"campaign STAGES DEFEATS",
     "from home, wins the next stages of difficulty 1 and spends its earnings; fails after more defeats than that",
     playCampaign},
};

}  // namespace
}  // namespace drive
