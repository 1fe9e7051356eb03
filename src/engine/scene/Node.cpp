// A node's tree, place and drawing.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/NodeActivity.h"

namespace engine {
namespace {

template <class Matches>
Node* firstChild(const Node& parent, Matches matches) {
    const auto found = std::ranges::find_if(parent.children(), [&](const auto& child) { return matches(*child); });
    return found == parent.children().end() ? nullptr : found->get();
}

// Searches level by level, so a match two levels down wins over a deeper one in an earlier branch.
// The root itself is never a match.
template <class Key>
Node* nearestDescendant(const Node& root, const Key& key) {
    if (Node* direct = root.child(key)) return direct;
    std::vector<const Node*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children()) {
            // The node itself was already compared when its parent was searched, and without
            // children it leads no further.
            if (child->children().empty()) continue;
            if (Node* found = child->child(key)) return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// One stack serves every KeepAlive, so that holding a chain of nodes allocates nothing.
std::vector<Ref<Node>>& keptAlive() {
    static auto& nodes = *new std::vector<Ref<Node>>;
    return nodes;
}

}  // namespace

// Notes the height of the stack, then adds the node and its ancestors. The destructor pops back to
// that height, so these objects must end in the reverse order of their creation.
KeepAlive::KeepAlive(Node& node) : mark_(keptAlive().size()) {
    for (Node* next = &node; next; next = next->parent()) keptAlive().push_back(next->weak_from_this().lock());
}

KeepAlive::~KeepAlive() {
    while (keptAlive().size() > mark_) {
        // Released only once it is off the stack, since its destructor may use the stack too.
        const Ref<Node> node = std::move(keptAlive().back());
        keptAlive().pop_back();
    }
}

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::forEachDescendant(const std::function<void(Node&)>& visit) {
    // Goes by index and rereads the size, so the visitor may add children even if the vector
    // reallocates. One inserted further forward shifts the rest, and a node may then be visited
    // twice.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node& child = *children_[i];
        visit(child);
        child.forEachDescendant(visit);
    }
}

void Node::addChild(Ref<Node> child) {
    // Read before the move below, which empties `child`.
    const int z = child ? child->z_ : 0;
    addChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z) {
    if (!child) return;
    if (child->parent_) {
        // Unlike `removeFromParent`, this does not call `stopTree`: a child that changes parents
        // keeps its actions and timers.
        child->parent_->takeChild(*child);
        child->exit();
    }
    child->z_ = z;
    insertChild(child);
    if (running_) child->enter();
}

void Node::insertChild(Ref<Node> child) {
    child->parent_ = this;
    // Goes behind all children of equal z: among 0, 0 and 5, a new 0 lands at index 2. This relies
    // on the list being sorted already.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeChild(const Node& child) {
    // The child must be in the list. Callers ensure this by going through the child's own
    // `parent_`.
    const auto place = std::ranges::find(children_, &child, [](const auto& node) { return node.get(); });
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    taken->parent_ = nullptr;
    return taken;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference may have been the last, so this one keeps the node alive through the
    // two calls below.
    const Ref<Node> self = parent_->takeChild(*this);
    exit();
    stopTree();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    std::vector<Ref<Node>> removed;
    // The list is emptied and every parent link cleared before any hook runs. A hook that adds a
    // child then adds to the new list, and one that removes a sibling finds it already without a
    // parent.
    removed.swap(children_);
    for (const auto& child : removed) child->parent_ = nullptr;
    for (const auto& child : removed) {
        child->exit();
        child->stopTree();
    }
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    // The parent is held in a local because `takeChild` clears `parent_`. The node goes behind
    // others of its new z, without leaving the scene.
    if (Node* parent = parent_) parent->insertChild(parent->takeChild(*this));
}

// The hooks may change the tree, so both walks go over a copy and skip the children that have left.
void Node::enter() {
    if (running_) return;
    running_ = true;
    wake();
    for (const auto& child : std::vector(children_)) {
        // A hook may take this node out of the scene, in which case the remaining children and
        // `onEnter` are skipped.
        if (running_ && child->parent_ == this) child->enter();
    }
    if (running_) onEnter();
}

void Node::exit() {
    if (!running_) return;
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
}

Node* Node::findChild(std::string_view name) const {
    return firstChild(*this, [name](const Node& node) { return node.name_ == name; });
}

Node* Node::findChild(int tag) const {
    return firstChild(*this, [tag](const Node& node) { return node.tag_ == tag; });
}

Node* Node::findDescendant(std::string_view name) const {
    return nearestDescendant(*this, name);
}

Node* Node::findDescendant(int tag) const {
    return nearestDescendant(*this, tag);
}

Node& Node::adoptStandIn(Ref<Node> standIn, std::string_view name) {
    std::string where(name);
    // Walks upwards and inserts at the front, so a missing "title" under "panel" in "shop" is
    // logged as shop/panel/title.
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->name_.empty()) where.insert(0, node->name_ + "/");
    }
    logMissing("node", where);

    // A node of the wrong kind must stop answering to the name, or every later search would add another stand-in.
    if (Node* wrongKind = findDescendant(name)) wrongKind->name_ += '?';
    standIn->name_ = name;
    Node& cover = add();
    cover.setVisible(false);
    cover.addChild(standIn);
    return *standIn;
}

Node& Node::adoptStandIn(Ref<Node> standIn, int tag) {
    if (Node* wrongKind = findDescendant(tag)) wrongKind->tag_ = kNoTag;
    standIn->tag_ = tag;
    return adoptStandIn(std::move(standIn), "#" + std::to_string(tag));
}

Transform Node::toParentTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        // With y pointing up this turns clockwise: at 90 degrees the x axis becomes (0, -1),
        // straight down.
        transform.xAxis = Vec2(cos, -sin) * scale_.x;
        transform.yAxis = Vec2(sin, cos) * scale_.y;
    }
    // Shifts the origin so that the anchor lands on the position. A 100 by 40 box at (200, 100),
    // centred and scaled by 2, gets the origin (100, 60).
    if (anchor_ != Vec2(0, 0)) transform.origin = transform.apply(-anchor_ * size().toVec());
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamped first, since the cast alone would turn 300 into 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::render(Renderer& renderer, const Paint& parentPaint) {
    if (!visible_ || color_.a == 0) return;
    // Colours multiply and hues add up, while grey and additive, once set on an ancestor, cannot
    // be switched off further down.
    drawTree(renderer, {parentPaint.transform * toParentTransform(), parentPaint.color * color_, parentPaint.hue + hue_,
                        parentPaint.grey || grey_, parentPaint.additive || additive_});
}

void Node::drawTree(Renderer& renderer, const Paint& paint) {
    // The children are sorted by z, so one iterator serves both loops. It also means that the list
    // must not change while drawing.
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->render(renderer, paint);
    draw(renderer, paint);
    for (; next != children_.end(); ++next) (*next)->render(renderer, paint);
}

}  // namespace engine
