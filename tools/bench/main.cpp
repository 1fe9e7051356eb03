// pelmora-bench: runs the real game with no display and prints one "name value" to a line. See docs/performance.md.
// With --window-fight N it shows instead the 30-monster fight in a window, as the game would, for N frames.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <sstream>
#include <thread>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/BornMonsterConfig.h"
#include "config/tables/DropConfig.h"
#include "config/tables/ItemConfig.h"
#include "db/Bag.h"
#include "drive/Driver.h"
#include "drive/Input.h"
#include "drive/Nodes.h"
#include "engine/gfx/Batch.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"
#include "shell/PanelId.h"
#include "shell/PanelManager.h"

using namespace drive;
using namespace pelmora;

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::vector<double>;

constexpr int kCrowd = 30;
constexpr int kHorde = 300;
constexpr int kWarmUpFrames = 80;
constexpr int kSteppedFrames = 1500;
constexpr int kDrawnFrames = 600;
constexpr int kBagPieces = 500;
constexpr int kCountedFrames = 40;  // to come to rest, and then to count
constexpr int kSettledBattles = 5;
constexpr int kAllBattles = 30;
constexpr std::array kMonsters{101, 102, 103};
constexpr int kLootLibrary = 110;
constexpr int kHomePanelButtons = 10000;  // plus the panel's id
constexpr int kFinger = 0;
constexpr std::array kPanels{PanelId::Point,       PanelId::Role,      PanelId::Skill,     PanelId::Strengthen,
                             PanelId::Shop,        PanelId::ShopEquip, PanelId::ShopProps, PanelId::PracticeDay,
                             PanelId::ShopVip,     PanelId::Signin,    PanelId::LiBao,     PanelId::SoundSet,
                             PanelId::Achievement, PanelId::FloorPoint};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mean(const Millis& times) {
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

double p99(Millis times) {
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

// One of the kernel's figures for this process, such as "VmRSS:".
double memoryMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kib = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kib;
    }
    return kib / 1024;
}

// Since the kernel started this process, which is before `main` by the loading of the libraries; to 10 ms or so.
double millisSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field, the command, may hold blanks, but it ends at the last parenthesis; the start is field 22.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;
    double ticks = 0;
    fields >> ticks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMillis = static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMillis - ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double processCpuMillis() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// The pixels drawn since the renderer began, and the pixels of the window.
engine::DrawnPixels drawnPixels(Driver& driver) {
    const engine::Renderer* renderer = driver.host().renderer();
    if (!renderer) throw Error("nothing has been drawn yet");
    return renderer->drawnPixels();
}

double windowPixels(Driver& driver) {
    const engine::Vec2 perPoint = driver.host().renderer()->pixelsPerPoint();
    return static_cast<double>(engine::windowSize().width * engine::windowSize().height * perPoint.x * perPoint.y);
}

// What a run of drawn frames cost: pixels drawn, as screens of the window, and processor time, both per frame.
class FrameCost {
public:
    explicit FrameCost(Driver& driver)
        : driver_(driver), pixels_(drawnPixels(driver)), cpuMillis_(processCpuMillis()) {}

    void countFrame() { ++frames_; }
    double screens() const { return (drawnPixels(driver_).all - pixels_.all) / frames() / windowPixels(driver_); }
    double blendedScreens() const {
        return (drawnPixels(driver_).blended - pixels_.blended) / frames() / windowPixels(driver_);
    }
    double nearestScreens() const {
        return (drawnPixels(driver_).nearest - pixels_.nearest) / frames() / windowPixels(driver_);
    }
    double cpuMillis() const { return (processCpuMillis() - cpuMillis_) / frames(); }

private:
    double frames() const { return std::max(frames_, 1); }

    Driver& driver_;
    engine::DrawnPixels pixels_;
    double cpuMillis_;
    int frames_ = 0;
};

void report(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

void run(Driver& driver, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) runCommand(driver, line);
    driver.checkLog();
}

void drawFrame(Driver& driver) {
    driver.step();
    check(driver.host().drawStage());
}

// Replaces the fallen and heals the hero, so that the fight never thins out or ends.
void keepFightGoing(Driver& driver, BattleSceneBase& battle, std::size_t monsters) {
    constexpr engine::Vec2 kFirstPlace{100, 160};
    constexpr int kSpread = 800;
    battle.nowRole->addHP(battle.nowRole->maxHealth() - battle.nowRole->health());
    while (battle.monsterVec.size() < monsters) {
        const std::size_t before = battle.monsterVec.size();
        const MonsterBorn_t born{.addLV = 8, .monsterID = kMonsters[driver.random()() % kMonsters.size()]};
        const engine::Vec2 place = kFirstPlace + engine::Vec2{static_cast<int>(driver.random()() % kSpread), 0};
        battle.creatMonster(born, DropConfig::sharedInstance()->getDropLib(kLootLibrary), place, false);
        if (battle.monsterVec.size() == before) throw Error("monster {} did not appear", born.monsterID);
    }
}

// The time of each frame of a fight in which the hero never stops attacking, and with `cost`, what the frames cost. A
// frame is taken by `takeFrame`, and the fight ends early when it returns false.
Millis timeFight(Driver& driver, int monsters, int frames, const std::function<bool()>& takeFrame,
                 std::optional<FrameCost>* cost = nullptr) {
    constexpr int kFramesToATap = 4;
    run(driver, {"home", "battle 1 1 1"});
    BattleSceneBase& battle = *BattleSceneBase::current();
    Millis times;
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        keepFightGoing(driver, battle, monsters);
        setKey(driver, "J", frame % kFramesToATap == 0);
        if (frame == 0 && cost) cost->emplace(driver);
        const auto start = Clock::now();
        const bool goOn = takeFrame();
        if (frame >= 0) times.push_back(millisSince(start));
        if (frame >= 0 && cost) (*cost)->countFrame();
        if (!battle.isMoving()) throw Error("the fight stopped at frame {}", frame);
        if (!goOn) break;
    }
    if (battle.killNum == 0) throw Error("nothing was killed, so there was no loot");
    return times;
}

Millis timeFight(Driver& driver, int monsters, int frames, bool drawn, std::optional<FrameCost>* cost = nullptr) {
    return timeFight(
        driver, monsters, frames,
        [&] {
            drawn ? drawFrame(driver) : driver.step();
            return true;
        },
        cost);
}

void measureFights(Driver& driver) {
    const Millis crowd = timeFight(driver, kCrowd, kSteppedFrames, false);
    report("step_p99_ms", p99(crowd));
    report("step_growth", mean(timeFight(driver, kHorde, kSteppedFrames, false)) / mean(crowd));
    std::optional<FrameCost> cost;
    report("frame_p99_ms", p99(timeFight(driver, kCrowd, kDrawnFrames, true, &cost)));
    report("fight_cpu_ms", cost->cpuMillis());
    report("fight_screens", cost->screens());
    report("fight_blended_screens", cost->blendedScreens());
    report("fight_nearest_screens", cost->nearestScreens());
}

// The screens of pixels that a frame draws once the screen has come to rest.
double screensAtRest(Driver& driver) {
    for (int frame = 0; frame < kCountedFrames; ++frame) drawFrame(driver);
    FrameCost cost(driver);
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        drawFrame(driver);
        cost.countFrame();
    }
    return cost.screens();
}

void fillBag() {
    std::vector<int> equipment;
    for (const auto& [id, item] : ItemConfig::sharedInstance()->items()) {
        if (item.type == kItemType::Equipment && item.owner == 1) equipment.push_back(id);
    }
    for (int piece = 0; piece < kBagPieces; ++piece) addItemToBag(equipment[piece % equipment.size()], 1, false);
}

// From the moment the finger lifts off the panel's button on the home screen, where it has one, or else from the call
// that such a button makes; to the panel's first drawn frame.
double timePanelOpening(Driver& driver, int panel) {
    const engine::Node* button = findNode(fmt::format("#{}", kHomePanelButtons + panel));
    const engine::Vec2 point = button ? centreOf(*button) : engine::Vec2{};
    if (button) {
        engine::stage().touches().press(kFinger, point);
        driver.step();
    }
    const auto start = Clock::now();
    if (button) {
        engine::stage().touches().release(kFinger, point);
    } else if (!PanelManager::sharedInstance()->openPanel(panel, 0)) {
        throw Error("panel {} did not open", panel);
    }
    drawFrame(driver);
    const double millis = millisSince(start);
    if (PanelManager::sharedInstance()->topPanel() == nullptr) throw Error("panel {} did not open", panel);
    return millis;
}

void measurePanels(Driver& driver) {
    run(driver, {"home", "cleared 3 5 8"});
    fillBag();
    double slowest = 0;
    int slowestPanel = 0;
    for (const int panel : kPanels) {
        run(driver, {"home"});
        drawFrame(driver);
        if (const double millis = timePanelOpening(driver, panel); millis > slowest) {
            slowest = millis;
            slowestPanel = panel;
        }
    }
    report("panel_open_max_ms", slowest);
    fmt::print(stderr, "the slowest panel to open was {}\n", slowestPanel);

    run(driver, {"home"});
    drawFrame(driver);
    report("home_screens", screensAtRest(driver));
    timePanelOpening(driver, PanelId::Role);
    report("panel_screens", screensAtRest(driver));
}

double memoryAfterBattles(Driver& driver, int battles) {
    for (int battle = 0; battle < battles; ++battle) {
        run(driver, {fmt::format("battle 1 {} 1", battle % kSettledBattles + 1), "fight 400"});
        drawFrame(driver);
        run(driver, {"home"});
        drawFrame(driver);
    }
    return memoryMib("VmRSS:");
}

void measure(const std::string& saveFolder) {
    DriverOptions options;
    options.assetFolder = ASSET_FOLDER;
    options.saveFolder = saveFolder;
    Driver driver(options);
    drawFrame(driver);
    waitForNode(driver, "gameBtn");
    drawFrame(driver);
    report("start_ms", millisSinceProcessStart());

    run(driver, {"home", "outfit 1 20 2 10"});
    measureFights(driver);
    measurePanels(driver);
    const double settled = memoryAfterBattles(driver, kSettledBattles);
    const double growth = memoryAfterBattles(driver, kAllBattles - kSettledBattles) - settled;
    report("peak_rss_mib", memoryMib("VmHWM:"));
    report("rss_growth_mib", growth);
}

std::atomic<bool> endAsked = false;

// The 30-monster fight in a window, on the display that DISPLAY names, drawn through the same window, context and
// renderer as the game's own. Like the game, it takes a step of 0.025 s and draws it, and waits for the next step's
// time; a machine that falls behind shows every step all the same. It runs until `frames` have been shown, or until a
// signal or the window's closing ends it, and it prints how many it showed.
void showFight(const std::string& saveFolder, int frames) {
    constexpr auto kStep = std::chrono::milliseconds(25);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { endAsked = true; });

    // It outlives the game, whose textures its context holds.
    engine::Window window;
    check(window.open("Pelmora", {1136, 640}, engine::Window::Mode::Resizable));
    window.show();
    DriverOptions options;
    options.assetFolder = ASSET_FOLDER;
    options.saveFolder = saveFolder;
    options.windowPixels = window.pixelSize();
    Driver driver(options);
    waitForNode(driver, "gameBtn");
    run(driver, {"home", "outfit 1 20 2 10"});

    int shown = 0;
    auto nextStep = Clock::now();
    timeFight(driver, kCrowd, frames, [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) endAsked = true;
        }
        driver.step();
        engine::Renderer& renderer = window.renderer();
        renderer.beginFrame(window.pixelSize(), engine::windowSize());
        engine::stage().draw(renderer);
        renderer.endFrame();
        window.present();
        engine::frameShown();
        ++shown;
        nextStep = std::max(nextStep + kStep, Clock::now());
        std::this_thread::sleep_until(nextStep);
        return !endAsked && shown < frames;
    });
    driver.checkLog();
    fmt::print("frames {}\n", shown);
}

// Empty when the arguments ask for the usual measurements.
std::optional<int> windowFightFrames(int argc, char** argv) {
    const std::string_view usage = "usage: pelmora-bench [--window-fight FRAMES]";
    if (argc == 1) return std::nullopt;
    int frames = 0;
    const std::string_view count = argc == 3 ? argv[2] : "";
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), frames);
    if (argc != 3 || std::string_view(argv[1]) != "--window-fight" || error != std::errc() ||
        end != count.data() + count.size() || frames <= 0) {
        throw Error("{}", usage);
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    std::string saveFolder = std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX";
    int status = EXIT_SUCCESS;
    try {
        const std::optional<int> fightFrames = windowFightFrames(argc, argv);
        if (!mkdtemp(saveFolder.data())) throw Error("cannot make {}", saveFolder);
        fightFrames ? showFight(saveFolder, *fightFrames) : measure(saveFolder);
    } catch (const Error& error) {
        fmt::print(stderr, "pelmora-bench: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(saveFolder);
    return status;
}
