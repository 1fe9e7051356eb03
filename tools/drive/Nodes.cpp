/*
 * Turns a node path, or a point written as text, into a window position to touch. Paths are
 * matched piece by piece against the visible nodes of the running scene. The waiting helpers build
 * on that lookup: first the node must exist, then the fade and the opening checks must be over,
 * then its surroundings must hold still. `aimAt` runs them in that order, scrolls the views around
 * the node if needed, and waits once more after a scroll. The opening checks sit in one shared
 * list, filled by constructing `OpeningCheck` objects.
 */
#include "drive/Nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ranges>
#include <utility>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Digits.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace drive {
using namespace engine;
namespace {

// Something that bobs or pulses for ever is touched as it is after this many frames.
constexpr int kLongestSettling = 40;

std::vector<bool (*)(Node&)>& openingChecks() {
    // Built on first use, so an `OpeningCheck` defined at namespace scope in another source file
    // can add to it during start-up, in whatever order those files are initialised.
    static std::vector<bool (*)(Node&)> checks;
    return checks;
}

// Tags are compared as text: "#12" matches tag 12, while "#012" does not. A name must match in
// full.
bool matches(const Node& node, std::string_view part) {
    return part.starts_with('#') ? part.substr(1) == std::to_string(node.tag()) : part == node.name();
}

Node* findBelow(Node& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* found = nullptr;
    // A node that fits the first piece but has no match for the rest below it does not end the
    // search. For "row/buy", a front row without "buy" is passed over and the next row is tried.
    searchVisible(root, [&](Node& node) {
        if (!matches(node, path.substr(0, slash))) return false;
        found = slash == std::string_view::npos ? &node : findBelow(node, path.substr(slash + 1));
        return found != nullptr;
    });
    return found;
}

// Climbs to the root, so a node counts as opening while any ancestor does.
bool isOpening(Node& node) {
    const bool opening = std::ranges::any_of(openingChecks(), [&](auto check) { return check(node); });
    return opening || (node.parent() && isOpening(*node.parent()));
}

// Measures a fixed square in the parent's space, so movement or scaling of the parent or anything
// above shows, but the node's own bobbing does not. The node needs a parent, which `findNode`
// ensures by matching only descendants of the scene.
Rect frameAround(const Node& node) {
    return node.parent()->toWorldTransform().apply(Rect{0, 0, 100, 100});
}

Node& waitUntilOpen(Driver& driver, const std::string& path) {
    waitForNode(driver, path);
    Node* node = nullptr;
    if (!driver.stepUntil([&] { return (node = findNode(path)) && !stage().isFading() && !isOpening(*node); })) {
        throw Error("{} did not finish opening", path);
    }
    return *node;
}

// The node is looked up afresh after every step, since lists rebuild their rows.
Node& waitUntilAtRest(Driver& driver, const std::string& path) {
    Rect before = frameAround(waitUntilOpen(driver, path));
    for (int frames = 1;; ++frames) {
        driver.step();
        Node& node = waitUntilOpen(driver, path);
        const Rect now = frameAround(node);
        // At rest means the same frame twice in a row. Otherwise the fortieth pass returns the
        // node as it is.
        if (std::exchange(before, now) == now || frames == kLongestSettling) return node;
    }
}

// Says whether anything had to move.
bool scrollIntoView(const Node& node) {
    bool moved = false;
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        // A part of the view outside its content does not move with scrolling, so it is skipped,
        // as is a node whose centre already shows.
        if (!view || !node.isDescendantOf(view->content()) || view->containsWorldPoint(centreOf(node))) continue;
        const Vec2 away = view->toLocal(centreOf(node)) - view->size().centre();
        // Brings the node to the middle of the view. In a vertical view at offset 200, an `away.y`
        // of -150 gives 350.
        const float offset = view->offset() + (view->axis() == Axis::Vertical ? -away.y : away.x);
        if (auto* pages = dynamic_cast<PageView*>(view)) {
            // Pages stop only at whole widths: offset 750 with a width of 400 is 1.875, so page 2.
            pages->jumpToPage(static_cast<int>(std::lround(offset / view->size().width)));
        } else {
            view->scrollToOffset(offset);
        }
        moved = true;
    }
    return moved;
}

std::optional<Vec2> parsePoint(const std::string& text) {
    Vec2 point;
    char more = 0;
    // The extra `%c` catches trailing text: "120,45" fills two fields and is a point, "120,45x"
    // fills three and is taken as a path.
    return std::sscanf(text.c_str(), "%f,%f%c", &point.x, &point.y, &more) == 2 ? std::optional(point) : std::nullopt;
}

}  // namespace

Node* findNode(std::string_view path) {
    return stage().scene() ? findBelow(*stage().scene(), path) : nullptr;
}

Node& waitForNode(Driver& driver, const std::string& path, int frames) {
    Node* node = nullptr;
    if (!driver.stepUntil([&] { return (node = findNode(path)) != nullptr; }, frames)) {
        throw Error("{} is not visible after {} frames", path, frames);
    }
    return *node;
}

// A node comes after its own descendants, and a hidden node hides all below it. The root is
// neither visited nor tested for visibility.
bool searchVisible(Node& root, const std::function<bool(Node&)>& visit) {
    return std::ranges::any_of(root.children() | std::views::reverse, [&](const Ref<Node>& child) {
        return child->visible() && (searchVisible(*child, visit) || visit(*child));
    });
}

std::optional<std::string> textOf(Node& node) {
    if (const auto* label = dynamic_cast<Label*>(&node)) return label->text();
    if (const auto* digits = dynamic_cast<Digits*>(&node)) return digits->text();
    if (const auto* rich = dynamic_cast<RichText*>(&node)) return rich->text();
    if (const auto* slider = dynamic_cast<Slider*>(&node)) return std::to_string(slider->percent());
    if (auto* button = dynamic_cast<Button*>(&node); button && button->hasTitle()) return button->title().text();
    return std::nullopt;
}

Vec2 centreOf(const Node& node) {
    return node.toWorld(node.size().centre());
}

Vec2 aimAt(Driver& driver, const std::string& target) {
    if (const auto point = parsePoint(target)) {
        driver.stepUntil([] { return !stage().isFading(); });
        return *point;
    }
    Node* node = &waitUntilAtRest(driver, target);
    // Scrolling moves the node and may rebuild its row, so the old pointer is replaced before the
    // centre is measured.
    if (scrollIntoView(*node)) node = &waitUntilAtRest(driver, target);
    const Vec2 centre = centreOf(*node);
    if (!Rect::of({}, windowSize()).contains(centre)) {
        throw Error("{} is outside the window, at {:.0f},{:.0f}", target, centre.x, centre.y);
    }
    return centre;
}

OpeningCheck::OpeningCheck(bool (*isOpening)(Node& node)) {
    openingChecks().push_back(isOpening);
}

}  // namespace drive
