/*
 * Lets a script look at the screen and fail when it is not as expected. `wait` and `gone` step the
 * game until a node appears or disappears, while `expect`, `usable` and `tree` judge it as it
 * stands and take no step. Text is compared and printed in one form, with line breaks escaped, so
 * what `tree` prints can be copied into an `expect`.
 */
#include "drive/Looking.h"

#include <filesystem>

#include "drive/Nodes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"

namespace drive {
using namespace engine;
namespace {

// Scripts and the tree write a line break as \n.
std::string onOneLine(std::string text) {
    // Ends because the replacement is a backslash and an "n", which holds no line break to be
    // found again.
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

void printTree(Node& node, int depth) {
    // A hidden node hides its children too, so the whole branch is left out.
    if (!node.visible()) return;
    const Rect box = node.worldBox();
    const auto text = textOf(node);
    // The empty string padded to twice the depth makes the indent. A child of the scene may print
    // as `  okBtn #3 [10,20 80x40] "OK"`, with "-" for a missing name, and no tag or text where
    // there is none.
    fmt::print("{:{}}{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", 2 * depth, node.name().empty() ? "-" : node.name(),
               node.tag() == kNoTag ? "" : fmt::format(" #{}", node.tag()), box.x, box.y, box.width, box.height,
               text ? fmt::format(" \"{}\"", onOneLine(*text)) : "");
    for (const auto& child : node.children()) printTree(*child, depth + 1);
}

void wait(Driver& driver, const Arguments& arguments) {
    waitForNode(driver, arguments.word(0), arguments.number(1, kPatience));
}

void gone(Driver& driver, const Arguments& arguments) {
    const std::string& path = arguments.word(0);
    const int frames = arguments.number(1, kPatience);
    // `findNode` gives null for a hidden node as well as a missing one, so either counts as gone.
    if (!driver.stepUntil([&] { return !findNode(path); }, frames)) {
        throw Error("{} is still visible after {} frames", path, frames);
    }
}

void expect(Driver&, const Arguments& arguments) {
    const std::string& path = arguments.word(0);
    Node* node = findNode(path);
    if (!node) throw Error("{} is not visible", path);
    const auto text = textOf(*node);
    if (!text) throw Error("{} is not a node that shows text", path);
    // The rest of the line is compared whole, spaces included. With no TEXT it is empty, so the
    // node must show an empty text.
    if (onOneLine(*text) != arguments.rest(1)) throw Error("{} shows \"{}\"", path, onOneLine(*text));
}

void usable(Driver&, const Arguments& arguments) {
    const std::string& path = arguments.word(0);
    // Casting null gives null, so the one check below covers both a node that is not found and one
    // that is no widget.
    const auto* widget = dynamic_cast<Widget*>(findNode(path));
    if (!widget) throw Error("{} is not a visible widget", path);
    const std::string& wanted = arguments.word(1);
    // Any other word is refused, as it would otherwise be taken for "no".
    if (wanted != "yes" && wanted != "no") throw Error("say yes or no, not {}", wanted);
    if (widget->isEnabled() != (wanted == "yes"))
        throw Error("{} is {}", path, widget->isEnabled() ? "usable" : "greyed");
}

void shot(Driver& driver, const Arguments& arguments) {
    // The stage is drawn first, so that the last frame saved is the present state.
    check(driver.host().drawStage());
    saveLastFrame(driver, arguments.rest(0));
}

void tree(Driver&, const Arguments&) {
    // Prints nothing while there is no scene.
    if (stage().scene()) printTree(*stage().scene(), 0);
}

const Commands commands{
    {"wait PATH [N]", "steps until the node is visible; fails after N frames (2000)", wait},
    {"gone PATH [N]", "steps until it is not; fails after N frames (2000)", gone},
    {"expect PATH [TEXT...]", "fails unless the widget shows that text", expect},
    {"usable PATH YES", "fails unless the widget is usable (yes) or greyed (no)", usable},
    {"shot FILE...", "writes a PNG", shot},
    {"tree", "prints the visible nodes: name, tag, box, text", tree},
};

}  // namespace

void saveLastFrame(Driver& driver, const std::string& file) {
    // A bare file name has no folder to create, which may count as an error. If a folder is really
    // lacking, writing the picture fails and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    if (!writePng(driver.host().lastFrame(), file)) throw Error("cannot write {}", file);
}

}  // namespace drive
