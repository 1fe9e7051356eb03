// An element of a layout file with its attributes already read, so that making its node parses nothing.
#pragma once

#include <optional>

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/ui/loader/AttributeReader.h"

namespace engine {

// What differs between the kinds of element.
struct NodeKind {
    using Adopt = void (*)(Node& parent, Ref<Node> child);

    std::function<Ref<Node>()> make;
    Adopt adopt = [](Node& parent, Ref<Node> child) { parent.addChild(std::move(child)); };

    // Reads the attributes that are the kind's own. An unknown element is logged and stands as a plain node.
    static NodeKind read(AttributeReader& attributes);
};

class NodePlan {
public:
    NodePlan() = default;
    NodePlan(XmlElement element, const std::string& path);

    // Gives an existing node the plan's size and children.
    void fill(Node& node) const;

private:
    void readPlace(AttributeReader& attributes);
    void readLook(AttributeReader& attributes);
    Ref<Node> build() const;

    NodeKind kind_;
    std::string name_;
    std::string data_;
    int tag_ = kNoTag;
    int z_ = 0;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    std::optional<Vec2> anchor_;
    std::optional<Size> size_;
    float rotation_ = 0;
    float hue_ = 0;
    Color tint_;
    int opacity_ = 255;
    bool visible_ = true;
    bool grey_ = false;
    bool additive_ = false;
    std::vector<NodePlan> children_;
};

// Turns a `word` attribute into text; empty until the game sets it.
std::function<std::string(const std::string& key)>& wordLookup();

}  // namespace engine
