/*
 * Reads a layout element and its descendants into a tree of plans, from which nodes can be made
 * again and again without going back to the XML. The constructor does the parsing and recurses
 * through the child elements. fill() then builds each child and hangs it under the given node, and
 * build() calls fill() in turn for the next level down. The kind, name and look of the outermost
 * plan are not applied by fill(), which gives the existing node a size and children only.
 */
#include "engine/ui/loader/NodePlan.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

bool isNode(XmlElement element) {
    const std::string_view name = element.name();
    return name != "Sheet" && name != "Animation" && name != "Run";
}

}  // namespace

NodePlan::NodePlan(XmlElement element, const std::string& path) {
    AttributeReader attributes(element, path);
    kind_ = NodeKind::read(attributes);
    name_ = attributes.text("name");
    data_ = attributes.text("data");
    tag_ = attributes.whole("tag").value_or(kNoTag);
    readPlace(attributes);
    readLook(attributes);
    attributes.complainOfUnread();

    for (const XmlElement child : element.children()) {
        if (isNode(child)) children_.emplace_back(child, path);
    }
}

void NodePlan::readPlace(AttributeReader& attributes) {
    const Vec2 window = windowSize().toVec();
    // `dock` is a share of the window: `at` (10, 0) with `dock` (1, 0) in a window 800 wide gives
    // x = 10 + 1 * 800 = 810.
    position_ = attributes.pair("at").value_or(position_) + attributes.pair("dock").value_or(Vec2{0}) * window;
    anchor_ = attributes.pair("anchor");
    scale_ = attributes.pair("scale").value_or(scale_);
    rotation_ = attributes.number("rotation").value_or(0);
    z_ = attributes.whole("z").value_or(0);

    // Beside a stretch the size may be negative: a margin off the window's.
    const auto size = attributes.pair("size");
    const auto stretch = attributes.pair("stretch");
    // With neither attribute size_ stays empty, and fill() leaves the node the size it was made
    // with.
    if (!size && !stretch) return;
    const Vec2 total = size.value_or(Vec2{0}) + stretch.value_or(Vec2{0}) * window;
    // In a window 800 wide, a stretch of 1 with a size of -40 gives 760. Only a total below zero
    // is an error, and it is raised to 0.
    if (total.x < 0 || total.y < 0) attributes.complain("negative size");
    size_ = Size{std::max(total.x, 0.f), std::max(total.y, 0.f)};
}

void NodePlan::readLook(AttributeReader& attributes) {
    visible_ = attributes.flag("visible").value_or(true);
    opacity_ = static_cast<int>(attributes.number("opacity", 0, 255).value_or(255));
    tint_ = attributes.color("tint").value_or(kWhite);
    grey_ = attributes.flag("grey").value_or(false);
    hue_ = attributes.number("hue").value_or(0);
    additive_ = attributes.flag("additive").value_or(false);
}

Ref<Node> NodePlan::build() const {
    Ref<Node> node = kind_.make();
    node->setName(name_);
    node->setExtensionData(data_);
    node->setTag(tag_);
    node->setZ(z_);
    node->setPosition(position_);
    // Without the attribute the node keeps the anchor its kind starts with.
    if (anchor_) node->setAnchor(*anchor_);
    node->setScale(scale_);
    node->setRotation(rotation_);
    node->setVisible(visible_);
    node->setOpacity(opacity_);
    node->setTint(tint_);
    node->setGrey(grey_);
    node->setHue(hue_);
    node->setAdditive(additive_);
    fill(*node);
    return node;
}

void NodePlan::fill(Node& node) const {
    if (size_) node.setSize(*size_);
    // The parent's kind decides how a child is attached, so this is not the child's own kind_.
    for (const NodePlan& child : children_) kind_.adopt(node, child.build());
}

std::function<std::string(const std::string&)>& wordLookup() {
    static std::function<std::string(const std::string&)> lookup;
    return lookup;
}

}  // namespace engine
