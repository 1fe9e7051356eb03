// One thing in the scene graph: a box with a place, a look and children, which can run actions, timers and a
// per-frame update and can listen to touches and notices.
//
// A parent owns its children. Whatever a node has started ends with it, so its callbacks may capture `this`; and
// while one of them runs, the node and its ancestors stay alive even if the callback removes them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Notifications.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Paint.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Touch.h"

namespace engine {

class Renderer;

inline constexpr int kNoTag = -1;
inline constexpr Vec2 kCentreAnchor{0.5f, 0.5f};

// Makes a node and runs its `init`; null when that fails.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

// An owning reference to a node that is only borrowed; null for null.
template <class T>
Ref<T> refTo(T* node) {
    return node ? Ref<T>(node->shared_from_this(), node) : nullptr;
}

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The second half of construction, where virtual calls and references to the node itself work.
    virtual bool init() { return true; }

    // ---- Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The value stored when it has exactly the type T, else T's default.
    template <class T>
    T userData() const {
        return userData_.as<T>();
    }
    void setUserData(Payload data) { userData_ = std::move(data); }
    // Free text that a layout attaches for the code.
    const std::string& extensionData() const { return extensionData_; }
    void setExtensionData(std::string text) { extensionData_ = std::move(text); }

    // ---- The tree

    Node* parent() const { return parent_; }
    // In drawing order: by z, then by when they were added or last reordered. Copy it before a loop that changes it.
    const std::vector<Ref<Node>>& children() const { return children_; }
    bool isDescendantOf(const Node& ancestor) const;
    // Visits every descendant, depth first, each before its own children. The visitor must not remove nodes.
    void forEachDescendant(const std::function<void(Node&)>& visit);

    // Takes the child from its present parent, if it has one. Null is ignored. The child comes by value, since the
    // caller's reference may be the old parent's own slot, which taking it empties.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int z);
    // Makes and adds a child of a kind whose `init` cannot fail.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    // Removing stops the actions and timers of the whole subtree, and releases it unless someone else holds it.
    void removeFromParent();
    void removeChild(int tag);
    void removeAllChildren();

    int z() const { return z_; }
    void setZ(int z);

    // The first direct child of that name or tag; null when there is none or it is no T.
    template <class T = Node, class Key>
    T* child(const Key& nameOrTag) const {
        return dynamic_cast<T*>(findChild(nameOrTag));
    }
    // The same among all descendants, nearest first.
    template <class T = Node, class Key>
    T* find(const Key& nameOrTag) const {
        return dynamic_cast<T*>(findDescendant(nameOrTag));
    }
    // As `find`, for a node that the layout must have. One that is absent is logged and replaced by a hidden
    // stand-in, so that broken content cannot crash the code that fills it.
    template <class T = Node, class Key>
    T& need(const Key& nameOrTag) {
        if (T* found = find<T>(nameOrTag)) return *found;
        return static_cast<T&>(adoptStandIn(make<T>(), nameOrTag));
    }

    // ---- Place. The anchor, a point of the box from 0,0 to 1,1, sits at the position in the parent's box.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    // Between the node's own space, measured from the lower left of its box, and window points.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    // The upright bounds of its box, in the parent's space and in window points.
    Rect box() const { return toParentTransform().apply(Rect::of({}, size())); }
    Rect worldBox() const { return toWorldTransform().apply(Rect::of({}, size())); }
    bool containsWorldPoint(Vec2 world) const { return Rect::of({}, size()).contains(toLocal(world)); }

    // ---- Look, all of it inherited by the children

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // In the running scene, with no hidden ancestor.
    bool isShown() const;
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    void setTint(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }
    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    // Degrees around the colour wheel.
    void setHue(float degrees) { hue_ = degrees; }
    void setAdditive(bool additive) { additive_ = additive; }

    // Draws the node and its children under the paint of its parent.
    void render(Renderer& renderer, const Paint& parentPaint);

    // ---- Time. It passes for a node only while it is in the running scene and not paused.

    void run(Action action, int tag = kNoTag);
    bool hasAction(int tag) const;
    void stopAction(int tag);
    void stopAllActions();

    // Turns the calls of `update` on or off.
    void setUpdating(bool updating);
    // Timers go by key; starting one replaces that of the same key. The callback gets the time that has passed.
    void every(std::string key, float interval, std::function<void(float)> callback);
    void after(std::string key, float delay, std::function<void()> callback);
    bool hasTimer(std::string_view key) const;
    void stopTimer(std::string_view key);
    // Runs `work` at the end of a step, if the node still lives.
    void nextTick(std::function<void()> work);

    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    // Holds the node's own actions, timeline, timers and update. Touches still reach it.
    void setPaused(bool paused) { paused_ = paused; }
    void setTreePaused(bool paused);

    // ---- Listening

    // Hears a notice, or a custom event, for as long as the node lives.
    void observe(std::string_view notice, NotificationCentre::Observer observer);
    void listen(std::string_view customEvent, NotificationCentre::Observer observer);

    // A node has at most one touch listener. It is offered every touch while the node is shown, wherever it lands.
    void listenToTouches(TouchListener listener);
    void stopListeningToTouches() { touchListener_.reset(); }
    const Ref<TouchListener>& touchListener() const { return touchListener_; }
    // True where the node cuts its children off, so that they get no touch there.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

    // Once a step, after all actions and timelines and before all timers.
    virtual void update(float /*dt*/) {}

protected:
    // On joining and leaving the running scene, after the children have. Overrides need not call these.
    virtual void onEnter() {}
    virtual void onExit() {}

    // Draws the node's own box, between the children of negative z and the rest.
    virtual void draw(Renderer&, const Paint&) {}
    // Draws the node and its children; a node that clips wraps this.
    virtual void drawTree(Renderer& renderer, const Paint& paint);

    // For a node that moves by itself: once a step, with the actions, after `startAnimating`.
    virtual void animate(float /*dt*/) {}
    void startAnimating();

private:
    friend class Stage;
    struct Activity;
    enum class Phase { Animate, Update, Timers };

    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    Node* findDescendant(std::string_view name) const;
    Node* findDescendant(int tag) const;
    Node& adoptStandIn(Ref<Node> standIn, std::string_view name);
    Node& adoptStandIn(Ref<Node> standIn, int tag);
    void insertChild(Ref<Node> child);
    Ref<Node> takeChild(const Node& child);

    void enter();
    void exit();
    void stopTree();
    Activity& activity();
    void wake();
    bool isBusy() const;
    void step(Phase phase, float dt);
    void subscribe(NotificationCentre& centre, std::string_view name, NotificationCentre::Observer observer);

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float hue_ = 0;
    Color color_;
    bool visible_ = true;
    bool grey_ = false;
    bool additive_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool awake_ = false;  // on the stage's list of nodes to step
    int z_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Activity> activity_;
    Ref<TouchListener> touchListener_;
    std::string name_;
    std::string extensionData_;
    Payload userData_;
};

// Keeps a node and its present ancestors alive to the end of the scope. The engine holds one around every callback.
class KeepAlive {
public:
    explicit KeepAlive(Node& node);
    KeepAlive(const KeepAlive&) = delete;
    ~KeepAlive();

private:
    std::size_t mark_;
};

}  // namespace engine
