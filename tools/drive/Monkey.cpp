// Random play, to shake out what no script thought of.
#include <array>
#include <tuple>
#include <utility>

#include "battle/scenes/BattleSceneBase.h"
#include "db/records/DBItem.h"
#include "db/records/DBUser.h"
#include "drive/Input.h"
#include "drive/Nodes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "shell/PanelManager.h"

namespace drive {
using namespace engine;
using namespace pelmora;
namespace {

// A key listed twice is drawn twice as often: Right and J each fill 2 of the 20 places, the others
// 1.
constexpr std::array kKeys{"Left", "Right", "Right", "Up", "Down", "A", "D", "W", "S", "Space",
                           "J",    "J",     "K",     "L",  "U",    "I", "O", "1", "2", "Escape"};
constexpr int kLongestDrag = 300;
constexpr int kLongestKeyFrames = 20;
constexpr int kLongestPauseFrames = 8;
// Of every hundred gestures; the rest are keys.
constexpr int kButtonTaps = 65;
constexpr int kBlindTaps = 10;
constexpr int kDrags = 10;
// Random taps find the way out of any screen well within this.
constexpr int kLongestStayFrames = 6000;

// The topmost buttons are those of the panel in front, so they are picked more often.
std::vector<Vec2> liveButtons() {
    std::vector<Vec2> points;
    if (!stage().scene()) return points;
    searchVisible(*stage().scene(), [&](Node& node) {
        const auto* widget = dynamic_cast<Widget*>(&node);
        const bool live = widget && widget->isTouchable() && widget->isEnabled();
        // Taps aim at the centre, so a button whose centre lies outside the window is left out
        // even if part of it shows.
        if (live && Rect::of({}, windowSize()).contains(centreOf(node))) points.push_back(centreOf(node));
        // Returning false keeps the search going through the whole visible tree, which leaves the
        // points in topmost-first order.
        return false;
    });
    return points;
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) {}

    void act() {
        // A draw of 0 to 64 taps a button, 65 to 74 taps a blind point, 75 to 84 drags, and 85 to
        // 99 holds a key.
        const int choice = below(100);
        if (choice < kButtonTaps) {
            tapAt(driver_, someButton());
        } else if (choice < kButtonTaps + kBlindTaps) {
            tapAt(driver_, somePoint());
        } else if (choice < kButtonTaps + kBlindTaps + kDrags) {
            const Vec2 start = below(2) == 0 ? someButton() : somePoint();
            // Each axis draws 0 to 599 and then loses 300, giving -300 to 299.
            dragFrom(driver_, start, Vec2{below(2 * kLongestDrag), below(2 * kLongestDrag)} - float{kLongestDrag});
        } else {
            const char* key = kKeys[below(kKeys.size())];
            // The added 1 makes the hold last 1 to 20 frames, never none; the pause after a
            // gesture may be 0 to 7.
            holdKey(driver_, key, 1 + below(kLongestKeyFrames));
        }
        driver_.step(below(kLongestPauseFrames));
    }

private:
    // The limit is a divisor, so it must not be zero. Results run from 0 to limit - 1.
    int below(std::size_t limit) { return static_cast<int>(driver_.random()() % limit); }

    Vec2 somePoint() {
        return {below(static_cast<int>(windowSize().width)), below(static_cast<int>(windowSize().height))};
    }

    Vec2 someButton() {
        const auto buttons = liveButtons();
        // The smaller of two draws leans towards the front of the list: of two buttons, the first
        // is taken three times in four. An empty list has to be caught first, as it would make the
        // limit zero.
        return buttons.empty() ? somePoint() : buttons[std::min(below(buttons.size()), below(buttons.size()))];
    }

    Driver& driver_;
};

// Runs after each gesture, so a failure shows up next to the gesture that led to it. Zero passes;
// only a negative amount throws.
void checkBalances() {
    const DBUser& wallet = *DBUser::sharedInstance();
    if (std::min({wallet.getGold(), wallet.getCrystal(), wallet.getEnergy()}) < 0) {
        throw Error("gold {}, crystal {}, energy {}", wallet.getGold(), wallet.getCrystal(), wallet.getEnergy());
    }
    const DBItem& bag = *DBItem::sharedInstance();
    for (const Row& row : bag.rows()) {
        const int count = bag.getItemCountByData(row);
        if (count < 0) throw Error("the bag holds {} of item {}", count, row->getFieldValue_Int("baseID"));
    }
}

// Changes whenever the player gets anywhere.
auto whereabouts() {
    const BattleSceneBase* battle = BattleSceneBase::current();
    // Outside a battle the kill count reads 0, so entering a battle, a kill and a new top panel
    // each alter the tuple.
    return std::tuple(PanelManager::sharedInstance()->topPanel(), battle, battle ? battle->killNum : 0);
}

void monkey(Driver& driver, const Arguments& arguments) {
    const std::int64_t end = driver.framesStepped() + arguments.number(0);
    auto place = whereabouts();
    std::int64_t arrival = driver.framesStepped();
    for (Monkey player(driver); driver.framesStepped() < end;) {
        player.act();
        driver.checkLog();
        checkBalances();
        // The course's fight has no pause button, and chance alone may never win it.
        const bool isOverdue = driver.framesStepped() - arrival > kLongestStayFrames;
        if (isOverdue && BattleSceneBase::current()) runCommand(driver, "fight 400");
        // The exchange stores the new place and hands back the old one. No frame is stepped
        // between the two calls, so this compares the last round with now.
        if (std::exchange(place, whereabouts()) != whereabouts()) arrival = driver.framesStepped();
        // Counted afresh instead of reusing `isOverdue`, because the fight above may have changed
        // the place and reset the arrival. With an arrival at frame 1000, frame 7000 still passes
        // and 7001 fails.
        if (driver.framesStepped() - arrival > kLongestStayFrames) throw Error("this screen cannot be left");
    }
}

const Commands commands{
    {"monkey N", "N frames of random taps, drags and keys; fails on a negative balance or a dead end", monkey},
};

}  // namespace
}  // namespace drive
