// The check that every word on the screen can be read and every fighter is in view: no visible text covers another,
// none runs past the window or past the frame of its panel, and no fighter stands past the window's edge.
//
// Only what the player sees at once is compared. A text counts where its letters put ink, clipped by the lists and
// widgets that clip it; one that is hidden, transparent or clipped away does not count, and neither does the part of
// a text that a surface drawn above it covers, such as the frame of a panel opened on top or the band of a tip.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "battle/fighters/RoleSprite.h"
#include "battle/loot/HitNumLabel.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "drive/Looking.h"
#include "drive/Nodes.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"
#include "shell/UIBase.h"
#include "shell/tips/MdlTipmsg.h"

namespace drive {
using namespace engine;
using namespace pelmora;
namespace {

// Whether a text is a damage number that is still popping in or sliding up to make room for a newer one.
bool isSettlingNumber(const Node* node) {
    for (const Node* at = node; at; at = at->parent()) {
        if (const auto* number = dynamic_cast<const HitNumLabel*>(at)) return number->isSettling();
    }
    return false;
}

// What is allowed to break the rules, and why. A finding is let pass when its screen's name starts with `screen`, the
// offenders' descriptions hold `first` and `second` (an empty one matches anything) and, when there is one, `holds`
// says so of one of the offenders.
struct Exception {
    std::string_view screen;
    std::string_view first;
    std::string_view second;
    std::string_view reason;
    bool (*holds)(const Node*) = nullptr;
};

constexpr std::array kExceptions{
    // Damage numbers that land together stand in a column, the older lifted clear of the newer; for the tenth of a
    // second in which one pops in or slides up, it may touch its neighbour.
    Exception{"", "battle/land ", "battle/land ", "damage numbers making room for a newer one", isSettlingNumber},
};

// Overlaps thinner than this are letters that merely touch.
constexpr float kTouching = 1;
// How far ink may stray past an edge, for rounding.
constexpr float kSlack = 0.5f;
// A surface at least this opaque hides what lies below it.
constexpr int kOpaque = 200;
// A copy of a text this close to it, under the same parent, is its shadow; and two texts of one parent that overlap
// by no more than this side by side, or a text and its child, are the pieces of one, such as a sign and its number.
constexpr float kShadowOffset = 4;

const std::array<const char*, 2> kFramePictures{"ui_panel.png", "ui_dialog.png"};

struct Shown {
    Node* node;
    std::string text;
    Rect box;  // in window points, clipped
    int order;
    bool clipped;
};

struct Surface {
    Node* node;
    Rect box;
    int order;
};

struct Scan {
    std::vector<Shown> texts;
    std::vector<Surface> covers;    // opaque surfaces that hide what was drawn before them
    std::vector<Surface> backings;  // any picture, which a text drawn inside it may stand on
    std::vector<Surface> frames;    // the kit's panel and dialog frames
    int order = 0;
};

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \n\t") == std::string_view::npos;
}

std::optional<std::string> shownText(Node& node) {
    if (const auto* label = dynamic_cast<Label*>(&node)) return label->text();
    if (const auto* digits = dynamic_cast<Digits*>(&node)) return digits->text();
    if (const auto* rich = dynamic_cast<RichText*>(&node)) return rich->text();
    return std::nullopt;
}

Rect inkOf(Node& node) {
    if (const auto* label = dynamic_cast<Label*>(&node)) return label->inkBox();
    if (const auto* rich = dynamic_cast<RichText*>(&node)) return rich->inkBox();
    return Rect::of({}, node.size());
}

bool isFrame(const Sprite& sprite) {
    return sprite.frame() && std::ranges::any_of(kFramePictures, [&](const char* name) {
               return spriteFrames().find(name) == sprite.frame();
           });
}

bool isCover(Node& node, int opacity) {
    if (const auto* layer = dynamic_cast<ColorLayer*>(&node)) return layer->fill().a * opacity / 255 >= kOpaque;
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || !sprite->frame() || opacity < kOpaque) return false;
    const auto* image = dynamic_cast<const Image*>(sprite);
    const Insets slice = image ? image->slice() : Insets{};
    const bool isSurface = slice.left + slice.top + slice.right + slice.bottom > 0;
    const Rect window = Rect::of({}, windowSize());
    return isSurface || node.worldBox().intersection(window) == window;
}

void note(Scan& scan, Node& node, int opacity, const std::optional<Rect>& clip) {
    const int order = scan.order++;
    Rect box = node.worldBox();
    if (clip) box = box.intersection(*clip);
    if (const auto text = shownText(node)) {
        if (isBlank(*text)) return;
        const Rect ink = node.toWorldTransform().apply(inkOf(node));
        const Rect seen = clip ? ink.intersection(*clip) : ink;
        if (!ink.empty() && !seen.empty()) scan.texts.push_back({&node, *text, seen, order, seen != ink});
        return;
    }
    if (box.empty()) return;
    // A tip's band is a layer above the screen, but its fading ends hide nothing.
    if (const auto band = MdlTipmsg::bandCoverOf(node)) {
        const Rect cover = clip ? band->intersection(*clip) : *band;
        if (opacity >= kOpaque && !cover.empty()) scan.covers.push_back({&node, cover, order});
    } else if (isCover(node, opacity)) {
        scan.covers.push_back({&node, box, order});
    }
    if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->frame()) {
        scan.backings.push_back({&node, box, order});
        if (isFrame(*sprite)) scan.frames.push_back({&node, box, order});
    }
}

// In the order of drawing: the children below the node, the node, the rest.
void walk(Scan& scan, Node& node, int parentOpacity, std::optional<Rect> clip) {
    const int opacity = parentOpacity * node.opacity() / 255;
    if (!node.visible() || opacity == 0) return;
    std::optional<Rect> inner = clip;
    if (const auto* widget = dynamic_cast<Widget*>(&node); widget && widget->isClipping()) {
        inner = clip ? clip->intersection(node.worldBox()) : node.worldBox();
    }
    auto next = node.children().begin();
    for (; next != node.children().end() && (*next)->z() < 0; ++next) walk(scan, **next, opacity, inner);
    note(scan, node, opacity, clip);
    for (; next != node.children().end(); ++next) walk(scan, **next, opacity, inner);
}

std::string boxText(const Rect& box) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", box.x, box.y, box.width, box.height);
}

// The names and tags from the scene down, leaving out nodes that have neither.
std::string pathOf(const Node& node) {
    std::vector<std::string> parts;
    for (const Node* at = &node; at && at->parent(); at = at->parent()) {
        if (!at->name().empty()) {
            parts.push_back(at->name());
        } else if (at->tag() != kNoTag) {
            parts.push_back(fmt::format("#{}", at->tag()));
        }
    }
    std::ranges::reverse(parts);
    return parts.empty() ? "-" : fmt::format("{}", fmt::join(parts, "/"));
}

std::string describe(const Shown& shown) {
    std::string text = shown.text;
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
    return fmt::format("{} \"{}\" {}", pathOf(*shown.node), text, boxText(shown.box));
}

bool isWithin(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool isShadowOrPiece(const Shown& first, const Shown& second, const Rect& shared) {
    const Node* one = first.node;
    const Node* other = second.node;
    if (one->parent() != other->parent() && one->parent() != other && other->parent() != one) return false;
    const Vec2 apart = first.box.centre() - second.box.centre();
    const bool isShadow =
        first.text == second.text && std::abs(apart.x) <= kShadowOffset && std::abs(apart.y) <= kShadowOffset;
    return isShadow || shared.width <= kShadowOffset;
}

// A surface drawn after the earlier text hides it there, or hides both.
bool isHidden(const Scan& scan, const Shown& earlier, const Rect& area) {
    return std::ranges::any_of(
        scan.covers, [&](const Surface& cover) { return cover.order > earlier.order && isWithin(area, cover.box); });
}

// The panel that the node belongs to, or the scene for what is in none.
const Node& panelOf(const Node& node) {
    const Node* at = &node;
    for (; at->parent(); at = at->parent()) {
        if (dynamic_cast<const UIBase*>(at)) return *at;
    }
    return *at;
}

// The panel's frame: the first of the kit's frames drawn inside the panel that the text belongs to.
const Surface* frameOf(const Scan& scan, const Shown& shown) {
    const Node& panel = panelOf(*shown.node);
    const auto found = std::ranges::find_if(scan.frames, [&](const Surface& frame) {
        return frame.node->isDescendantOf(panel) && frame.order < shown.order;
    });
    return found == scan.frames.end() ? nullptr : &*found;
}

// A text wholly inside a picture drawn between the frame and the text stands on that picture, as a title on its
// plate does where the plate crosses the frame's edge.
bool standsOnBacking(const Scan& scan, const Shown& shown, const Surface& frame) {
    return std::ranges::any_of(scan.backings, [&](const Surface& backing) {
        return backing.order > frame.order && backing.order < shown.order && isWithin(shown.box, backing.box);
    });
}

struct Finding {
    std::string first;
    std::string second;
    std::string line;
    const Node* firstNode = nullptr;
    const Node* secondNode = nullptr;
};

std::vector<Finding> findTexts(const Scan& scan) {
    std::vector<Finding> findings;
    const Rect window = Rect::of({}, windowSize());
    for (auto a = scan.texts.begin(); a != scan.texts.end(); ++a) {
        for (auto b = std::next(a); b != scan.texts.end(); ++b) {
            const Rect shared = a->box.intersection(b->box);
            if (shared.width <= kTouching || shared.height <= kTouching || isShadowOrPiece(*a, *b, shared)) continue;
            if (isHidden(scan, *a, shared)) continue;
            findings.push_back({describe(*b), describe(*a), fmt::format("{} covers {}", describe(*b), describe(*a)),
                                b->node, a->node});
        }
        if (!isWithin(a->box, window)) {
            findings.push_back({describe(*a), "", fmt::format("{} runs past the window", describe(*a)), a->node});
        }
        const Surface* frame = a->clipped ? nullptr : frameOf(scan, *a);
        if (frame && a->box.intersects(frame->box) && !isWithin(a->box, frame->box) &&
            !standsOnBacking(scan, *a, *frame)) {
            findings.push_back(
                {describe(*a), "", fmt::format("{} runs past its frame {}", describe(*a), boxText(frame->box))});
        }
    }
    return findings;
}

std::vector<Finding> findFighters() {
    std::vector<Finding> findings;
    // While a battle loads, its map is still to be built and no fighter stands on it.
    const BattleSceneBase* battle = BattleSceneBase::current();
    if (!battle || !battle->battleMap) return findings;
    std::vector<const PersonBase*> fighters;
    if (battle->nowRole) fighters.push_back(battle->nowRole);
    for (const auto& monster : battle->monsterVec) fighters.push_back(monster.get());
    for (const auto& pet : battle->petVec) fighters.push_back(pet.get());
    // Away from the wave's bounds a fighter may well stand half in view, on its way in; where the camera has come to
    // a bound, the whole of every fighter must be inside.
    const Rect window = Rect::of({}, windowSize());
    const Node& land = battle->battleMap->getLand();
    const Rect& bounds = battle->battleMap->waveRect();
    const bool leftIsBound = land.toLocal({0, 0}).x <= bounds.minX() + kSlack;
    const bool rightIsBound = land.toLocal({window.width, 0}).x >= bounds.maxX() - kSlack;
    for (const PersonBase* fighter : fighters) {
        const Node* body = fighter->find("behitRectNode");
        if (!body || !fighter->isShown()) continue;
        // What can be hit, and as wide as the figure is drawn.
        Rect box = body->worldBox();
        const float feet = fighter->toWorld({0, 0}).x;
        const float reach = fighter->figureWidth / 2 * land.toWorldTransform().xAxis.x;
        box.x = std::min(box.x, feet - reach);
        box.width = std::max(box.maxX(), feet + reach) - box.x;
        const bool pastLeft = leftIsBound && box.minX() < window.minX() - kSlack;
        const bool pastRight = rightIsBound && box.maxX() > window.maxX() + kSlack;
        if (!pastLeft && !pastRight) continue;
        const std::string who = fmt::format("fighter {} {}", fighter->personID(), boxText(box));
        findings.push_back({who, "", who + " stands past the window's edge at the wave's bound"});
    }
    return findings;
}

bool isExcepted(const std::string& screen, const Finding& finding) {
    return std::ranges::any_of(kExceptions, [&](const Exception& exception) {
        const auto holds = [](const std::string& text, std::string_view part) {
            return text.find(part) != std::string::npos;
        };
        const bool either = !exception.holds || exception.holds(finding.firstNode) ||
                            (finding.secondNode && exception.holds(finding.secondNode));
        return screen.starts_with(exception.screen) && holds(finding.first, exception.first) &&
               holds(finding.second, exception.second) && either;
    });
}

// Set by `gallery`: where each checked screen's picture goes. It is kept in the environment, which a restart keeps.
constexpr const char* kGalleryVariable = "PELMORA_DRIVE_GALLERY";

struct Gallery {
    std::string prefix;
    std::string suffix;
    int shown = 0;
};

std::optional<Gallery> loadGallery() {
    const char* saved = std::getenv(kGalleryVariable);
    if (!saved) return std::nullopt;
    std::istringstream fields(saved);
    Gallery gallery;
    if (!std::getline(fields, gallery.prefix, '\t') || !std::getline(fields, gallery.suffix, '\t') ||
        !(fields >> gallery.shown)) {
        return std::nullopt;
    }
    return gallery;
}

void saveGallery(const Gallery& gallery) {
    setenv(kGalleryVariable, fmt::format("{}\t{}\t{}", gallery.prefix, gallery.suffix, gallery.shown).c_str(), 1);
}

void overlaps(Driver& driver, const Arguments& arguments) {
    const std::string screen = arguments.count() > 0 ? arguments.word(0) : "";
    std::optional<Gallery> gallery = loadGallery();
    if (gallery) {
        check(driver.host().drawStage());
        saveLastFrame(driver, fmt::format("{}{:03}-{}{}.png", gallery->prefix, ++gallery->shown,
                                          screen.empty() ? "screen" : screen, gallery->suffix));
        saveGallery(*gallery);
    }
    Scan scan;
    if (stage().scene()) walk(scan, *stage().scene(), 255, std::nullopt);
    std::vector<std::string> lines;
    for (const auto& finding : findTexts(scan)) {
        if (!isExcepted(screen, finding)) lines.push_back(finding.line);
    }
    for (const auto& finding : findFighters()) {
        if (!isExcepted(screen, finding)) lines.push_back(finding.line);
    }
    if (lines.empty()) return;
    if (gallery) {
        fmt::print("{}: {}\n", screen, fmt::join(lines, fmt::format("\n{}: ", screen)));
        return;
    }
    throw Error("on {}:\n    {}", screen.empty() ? "the screen" : screen, fmt::join(lines, "\n    "));
}

void setGallery(Driver&, const Arguments& arguments) {
    saveGallery({arguments.word(0), arguments.word(1)});
}

const Commands commands{
    {"overlaps [SCREEN]",
     "fails when a text covers another, runs past the window or its frame, or a fighter stands past the edge",
     overlaps},
    {"gallery PREFIX SUFFIX",
     "makes every later overlaps write PREFIX, a number, SCREEN and SUFFIX.png, and only report", setGallery},
};

}  // namespace
}  // namespace drive
