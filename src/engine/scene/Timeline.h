// Plays the named animations of a layout on its nodes, at 60 frames a second times its speed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// The animations of one layout file, shared by all its instances. Nodes are numbered by their place in `targets`.
struct TimelineData {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Width, Height, Opacity, Visible, Image };

    struct Key {
        float frame = 0;
        float value = 0;  // for Image, an index into `images`
        Ease ease = Ease::Linear;
    };
    struct Track {
        int target = 0;
        Property property = Property::X;
        std::vector<Key> keys;  // in order, the first at frame 0
    };
    struct Event {
        float frame = 0;
        std::string name;
        int target = -1;  // none: the layout's root
    };
    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
        std::vector<Event> events;  // in order
    };

    std::string path;
    std::vector<std::string> targets;  // names of nodes below the root
    std::vector<Ref<SpriteFrame>> images;
    std::vector<Track> restPose;  // one key for each property that any animation moves
    std::vector<Animation> animations;
};

enum class Loop : bool { No, Yes };

class Timeline {
public:
    using EventHandler = std::function<void(const std::string& name, Node& node)>;

    Timeline(Node& root, Ref<const TimelineData> data);

    // Shows frame 0 at once; its events fire with the next step. An animation that the file lacks is logged and
    // ends with that step, so nothing waits for ever on it.
    void play(std::string_view name, Loop loop);
    // Plays the file's first animation, if it has any.
    void playFromStart(Loop loop);
    bool has(std::string_view name) const;
    // In frames; 0 for an animation that the file lacks.
    float lengthOf(std::string_view name) const;
    bool isPlaying() const { return playing_; }

    // 0 holds the picture and the events.
    void setSpeed(float speed) { speed_ = speed; }

    // Both may start another animation or remove the node. The last frame is reported on every pass of a loop.
    void onEvent(EventHandler handler) { onEvent_ = std::move(handler); }
    void onLastFrame(std::function<void()> handler) { onLastFrame_ = std::move(handler); }

    void advance(float dt);

private:
    const TimelineData::Animation* findAnimation(std::string_view name) const;
    void start(const TimelineData::Animation& animation, Loop loop);
    void pose(const std::vector<TimelineData::Track>& tracks, float frame);
    bool fireEventsUpTo(float frame);

    Node& root_;
    Ref<const TimelineData> data_;
    std::vector<Ref<Node>> targets_;
    const TimelineData::Animation* current_ = nullptr;
    EventHandler onEvent_;
    std::function<void()> onLastFrame_;
    float frame_ = 0;
    float speed_ = 1;
    std::size_t nextEvent_ = 0;
    unsigned starts_ = 0;  // tells a callback's restart from the run that called it
    bool playing_ = false;
    bool loops_ = false;
};

}  // namespace engine
