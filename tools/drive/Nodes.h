// Finding nodes by path, and getting them ready to be touched.
//
// A path is names or #tags joined by "/", each looked for among the visible descendants of the last, topmost first.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "engine/scene/Node.h"

namespace drive {

// Null when no such node is visible.
engine::Node* findNode(std::string_view path);
// Steps until it is visible, or fails.
engine::Node& waitForNode(Driver& driver, const std::string& path, int frames = kPatience);

// Visits the visible descendants, topmost first, until the visitor returns true. Says whether it did.
bool searchVisible(engine::Node& root, const std::function<bool(engine::Node&)>& visit);

// What a label, a button or a number shows; nothing for a node of another kind.
std::optional<std::string> textOf(engine::Node& node);

engine::Vec2 centreOf(const engine::Node& node);

// Where to touch a path, or a point written "X,Y". Waits for the node, for the scene's fade and for what the node is
// in to open and come to rest, and scrolls it into view.
engine::Vec2 aimAt(Driver& driver, const std::string& target);

// Defining one of these tells `aimAt` how to know a node that is still opening, and so ignores touches below it.
struct OpeningCheck {
    explicit OpeningCheck(bool (*isOpening)(engine::Node& node));
};

}  // namespace drive
