// Commands that show layouts on their own, for whoever makes them.
#include <algorithm>
#include <sstream>

#include "app/Options.h"
#include "drive/Looking.h"
#include "engine/gfx/TextBlock.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

namespace drive {
using namespace engine;
namespace {

constexpr Color kGround{118, 122, 128};
constexpr Color kRule{96, 100, 106};
constexpr float kFramesPerSecond = 60;
constexpr float kLargestSheetSide = 8192;
// A share of the cell's height is left below the origin, for feet and shadows.
constexpr float kFloorShare = 0.1f;
constexpr float kCaptionSize = 14;
constexpr float kCaptionMargin = 4;

// Starts the animation from the beginning, moves it on once and then freezes it. Frame 30 becomes
// 30.001 / 60, about 0.50002 seconds. The speed stays at zero afterwards, so later frames leave
// the pose alone.
void holdAt(Timeline& timeline, const std::string& animation, float frame) {
    constexpr float kJustPast = 0.001f;  // so that a key on that very frame counts
    timeline.play(animation, Loop::No);
    timeline.advance((frame + kJustPast) / kFramesPerSecond);
    timeline.setSpeed(0);
}

// Replaces the running scene. With the file alone the layout is shown without starting an
// animation; a second word loops that animation, and a third holds it at that frame.
void layout(Driver&, const Arguments& arguments) {
    const auto scene = make<Node>();
    stage().runScene(scene);
    scene->add<ColorLayer>(kGround);
    auto& shown = scene->add<Layout>(arguments.word(0));
    shown.setPosition(windowSize().centre());
    if (arguments.count() == 2) shown.timeline().play(arguments.word(1), Loop::Yes);
    if (arguments.count() == 3) holdAt(shown.timeline(), arguments.word(1), static_cast<float>(arguments.number(2)));
}

// One picture of the sheet, with its box in sheet coordinates. The figure is never added to a
// scene, so this reference is what keeps it alive until the sheet is drawn.
struct Cell {
    Rect box;
    Ref<Node> figure;
    TextBlock caption;
};

// The layers at that share of the animation's length. A layer that lacks the animation stays at rest.
Cell makeCell(const Rect& box, const Arguments& layers, const std::string& animation, float share) {
    const auto figure = make<Node>();
    // Rounded to keep the origin on a whole pixel within the cell: a height of 260 puts it 26
    // above the lower edge.
    figure->setPosition({box.centre().x, box.y + std::round(box.height * kFloorShare)});
    std::vector<Timeline*> moving;
    float length = 0;
    // Finds the longest length among the layers before any is posed, since they must all be held
    // at the same frame to fit together.
    for (std::size_t i = 0; i < layers.count(); ++i) {
        Timeline& timeline = figure->add<Layout>(layers.word(i)).timeline();
        if (!timeline.has(animation)) continue;
        moving.push_back(&timeline);
        length = std::max(length, timeline.lengthOf(animation));
    }
    if (moving.empty()) throw Error("no layer has the animation {}", animation);

    // A length of 45 at share 0.5 is 22.5, which rounds to frame 23.
    const float frame = std::round(length * share);
    for (Timeline* timeline : moving) holdAt(*timeline, animation, frame);
    const TextRun caption{fmt::format("{} {}", animation, frame), {.fontSize = kCaptionSize, .outline = 1}};
    return {box, figure, TextBlock({caption}, 0, Align::Left)};
}

void drawCell(Renderer& renderer, const Cell& cell) {
    const Rect& box = cell.box;
    renderer.fill(box, {.color = kRule});
    // Leaves one pixel of the rule colour on the left and lower edges only, so neighbouring cells
    // are parted by a single line.
    renderer.fill({box.x + 1, box.y + 1, box.width - 1, box.height - 1}, {.color = kGround});
    renderer.fill({box.x, cell.figure->position().y - 1, box.width, 1}, {.color = kRule});
    // Clipping keeps a large figure out of the neighbouring cells. The caption is drawn
    // afterwards, so the figure cannot cover it.
    renderer.clipToBox(box, [&] { cell.figure->render(renderer, {}); });
    const Vec2 corner{box.x + kCaptionMargin, box.maxY() - kCaptionMargin - cell.caption.size().height};
    cell.caption.draw(renderer, {.transform = {.origin = corner}});
}

// The words are the output file, the cell size, the column count, the comma-separated animations
// and then the layouts, which are stacked in the order given.
void contact(Driver& driver, const Arguments& arguments) {
    const auto cell = pelmora::parseSize(arguments.word(1));
    if (!cell) throw Error("{} is not a size such as 240x260", arguments.word(1));
    const int columns = arguments.number(2);
    std::vector<std::string> animations;
    std::istringstream list(arguments.word(3));
    for (std::string name; std::getline(list, name, ',');) animations.push_back(name);

    const Size sheet{cell->width * static_cast<float>(columns), cell->height * static_cast<float>(animations.size())};
    // Checked before any layout is loaded. Cells of 240x260 in 8 columns for 3 animations make
    // 1920x780, which fits.
    if (columns < 1 || std::max(sheet.width, sheet.height) > kLargestSheetSide) {
        throw Error("a sheet has at least one column and at most {} pixels to a side", kLargestSheetSide);
    }
    const Arguments layers(arguments.rest(4));
    std::vector<Cell> cells;
    for (int row = 0; row < std::ssize(animations); ++row) {
        for (int column = 0; column < columns; ++column) {
            // Heights grow upwards, so rows are counted from the far end: of three animations, the
            // first sits two cells up, at the top.
            const Vec2 corner = Vec2(column, std::ssize(animations) - 1 - row) * cell->toVec();
            // Five columns give 0, 0.25, 0.5, 0.75 and 1. A single column would divide by zero
            // without the `max`, and shows the start.
            const float share = static_cast<float>(column) / static_cast<float>(std::max(columns - 1, 1));
            cells.push_back(makeCell(Rect::of(corner, *cell), layers, animations[row], share));
        }
    }
    // Every cell is built by now, so a missing animation has already failed. The save must come
    // straight after, because it writes whatever was drawn last.
    check(driver.host().draw(sheet, sheet, [&](Renderer& renderer) {
        for (const Cell& each : cells) drawCell(renderer, each);
    }));
    saveLastFrame(driver, arguments.word(0));
}

const Commands commands{
    {"layout FILE [ANIMATION [FRAME]]", "shows a layout alone, looping the animation or holding that frame", layout},
    {"contact OUT.png WxH COLUMNS ANIMATION,... LAYOUT...",
     "writes a contact sheet: a row of moments for each animation, with the layouts as layers", contact},
};

}  // namespace
}  // namespace drive
