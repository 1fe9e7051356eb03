/*
 * Turns each animation's keys into one track per node and property, and records how every animated
 * property stands at rest. Keys gather in keys_, sorted by channel and frame, until takeTracks()
 * makes tracks of them and empties the map for the next animation. Targets, images and rest values
 * are collected over the whole layout, so all its animations share the same indices. The tree must
 * stand at rest during the reading, because relative keys and missing first keys take their values
 * from it.
 */
#include "engine/ui/loader/TimelineReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/scene/Sprite.h"
#include "engine/ui/loader/AttributeReader.h"

namespace engine {
namespace {

using Property = TimelineData::Property;
using Key = TimelineData::Key;
using Track = TimelineData::Track;

// The properties that a key gives as one plain number.
const std::map<std::string_view, Property> kNumberProperties{
    {"x", Property::X},
    {"y", Property::Y},
    {"rotation", Property::Rotation},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"width", Property::Width},
    {"height", Property::Height},
    {"opacity", Property::Opacity},
};

// Good for one layout: read() can be called on an rvalue only and moves the data out at its end.
// The reader keeps a reference to the tree and raw pointers to its nodes, so the tree has to
// outlive it.
class TimelineReader {
public:
    TimelineReader(const std::string& path, const Node& tree) : tree_(tree) { data_.path = path; }

    TimelineData read(XmlElement layout) && {
        for (const XmlElement animation : layout.children("Animation")) readAnimation(animation);
        // Holds every channel that some animation touched, once, however many animations share it.
        // Each becomes a rest track with a single key.
        for (const auto& [channel, value] : rest_) {
            data_.restPose.push_back({channel.first, channel.second, {{.value = value}}});
        }
        return std::move(data_);
    }

private:
    using Channel = std::pair<int, Property>;  // a target and one of its properties

    void readAnimation(XmlElement element) {
        AttributeReader attributes(element, data_.path);
        TimelineData::Animation animation{.name = attributes.text("name")};
        lastFrame_ = 0;
        for (const XmlElement child : element.children()) {
            AttributeReader entry(child, data_.path);
            const float frame = entry.number("frame", 0).value_or(0);
            lastFrame_ = std::max(lastFrame_, frame);
            if (child.name() == "Key") {
                readKey(entry, frame);
            } else if (child.name() == "Event") {
                // An event without a node gets target -1, as does one whose node is not in the
                // tree.
                animation.events.push_back({frame, entry.text("name"), targetNamed(entry.text("node"))});
            } else {
                entry.complain("unknown element");
            }
        }
        // Without a `length` the animation ends at the latest frame among its children: keys at 0
        // and 30 and an event at 45 give 45.
        animation.length = attributes.number("length", 0).value_or(lastFrame_);
        animation.tracks = takeTracks();
        // The sort is stable, so events on one frame keep the order of the file. The check below
        // relies on it too, as it takes back() for the latest event.
        std::ranges::stable_sort(animation.events, {}, &TimelineData::Event::frame);
        if (!animation.events.empty() && animation.events.back().frame > animation.length) {
            attributes.complain("an event lies past the last frame");
        }
        data_.animations.push_back(std::move(animation));
    }

    void readKey(AttributeReader& attributes, float frame) {
        const auto ease = attributes.choice<Ease>(
            "ease", {"linear", "in", "out", "inOut", "backIn", "backOut", "bounceOut", "bounceInOut", "step"});
        for (const auto& [attribute, value] : attributes.element().attributes()) {
            if (attribute == "frame" || attribute == "ease" || attribute == "node") continue;
            // The last dot parts node from property, so a node's name may hold dots itself:
            // `a.b.x` is property `x` of node `a.b`. Without a dot, the key's own `node` attribute
            // says which node is meant.
            const std::size_t dot = attribute.rfind('.');
            const auto node =
                dot == std::string_view::npos ? attributes.element().text("node") : attribute.substr(0, dot);
            if (node.empty()) {
                complainOf(attributes, attribute);
            } else if (const int target = targetNamed(node); target >= 0) {
                readValue(attributes, attribute, target, {.frame = frame, .ease = ease});
            }
        }
    }

    // The key is a copy, so the ease that `visible` and `image` force on it does not reach the
    // other attributes of the same element.
    void readValue(AttributeReader& attributes, std::string_view attribute, int target, Key key) {
        const auto set = [&](Property property, float value) {
            key.value = value;
            // A later value for the same channel and frame replaces the earlier one.
            keys_[{target, property}][key.frame] = key;
        };
        // Without a dot rfind() gives npos, and npos + 1 wraps round to 0, so the whole attribute
        // is the name.
        const std::string_view name = attribute.substr(attribute.rfind('.') + 1);
        if (const auto found = kNumberProperties.find(name); found != kNumberProperties.end()) {
            if (const auto value = attributes.number(attribute)) set(found->second, *value);
        } else if (name == "dx" || name == "dy") {
            const Property axis = name == "dx" ? Property::X : Property::Y;
            // The offset is resolved here: with x at 100 at rest, a `dx` of 20 is stored as 120.
            // Tracks thus hold absolute values only, and `dx` shares its channel with `x`.
            if (const auto value = attributes.number(attribute)) set(axis, restValue({target, axis}) + *value);
        } else if (name == "scale") {
            if (const auto value = attributes.pair(attribute)) {
                set(Property::ScaleX, value->x);
                set(Property::ScaleY, value->y);
            }
        } else if (name == "visible") {
            // There is nothing between hidden and shown, so the key's own ease is overridden.
            key.ease = Ease::Step;
            if (const auto value = attributes.flag(attribute)) set(Property::Visible, *value ? 1 : 0);
        } else if (name == "image" && dynamic_cast<const Sprite*>(nodes_[target])) {
            // The value is an index into data_.images, and a blend of two indices would point at
            // unrelated pictures.
            key.ease = Ease::Step;
            set(Property::Image, imageIndex(spriteFrames().picture(attributes.text(attribute))));
        } else {
            complainOf(attributes, attribute);
        }
    }

    static void complainOf(const AttributeReader& attributes, std::string_view attribute) {
        attributes.complain(fmt::format("cannot animate {}", attribute));
    }

    std::vector<Track> takeTracks() {
        std::vector<Track> tracks;
        for (auto& [channel, keys] : keys_) {
            rest_[channel] = restValue(channel);
            // Leaves a key that the file gives at frame 0 alone, and otherwise starts the track
            // from rest: a lone key at frame 10 becomes a track of two keys.
            keys.try_emplace(0, Key{.value = rest_[channel]});
            Track& track = tracks.emplace_back(Track{channel.first, channel.second});
            for (const auto& [frame, key] : keys) track.keys.push_back(key);
        }
        // Keys left here would turn up again in the tracks of the next animation.
        keys_.clear();
        return tracks;
    }

    // -1 when the layout has no such node.
    int targetNamed(std::string_view name) {
        if (const auto known = targets_.find(name); known != targets_.end()) return known->second;
        const Node* node = name.empty() ? nullptr : tree_.find(name);
        // The index the node is about to get. nodes_ and data_.targets grow together, so the third
        // node found is number 2 in both.
        const int target = node ? static_cast<int>(nodes_.size()) : -1;
        if (node) {
            nodes_.push_back(node);
            data_.targets.emplace_back(name);
        }
        // Failures are remembered as well, so the tree is searched at most once for a name.
        targets_.emplace(name, target);
        return target;
    }

    float imageIndex(const Ref<SpriteFrame>& frame) {
        // For a picture not yet listed, find() gives the end, so the index equals the old size,
        // which is just where push_back() puts it.
        const auto index = std::ranges::find(data_.images, frame) - data_.images.begin();
        if (index == std::ssize(data_.images)) data_.images.push_back(frame);
        return static_cast<float>(index);
    }

    float restValue(Channel channel) {
        const Node& node = *nodes_[channel.first];
        switch (channel.second) {
            case Property::X:
                return node.position().x;
            case Property::Y:
                return node.position().y;
            case Property::Rotation:
                return node.rotation();
            case Property::ScaleX:
                return node.scale().x;
            case Property::ScaleY:
                return node.scale().y;
            case Property::Width:
                return node.size().width;
            case Property::Height:
                return node.size().height;
            case Property::Opacity:
                return static_cast<float>(node.opacity());
            case Property::Visible:
                return node.visible() ? 1 : 0;
            case Property::Image:
                // The cast holds because readValue() makes Image channels for sprites only. The
                // rest picture joins data_.images if no key has named it yet.
                return imageIndex(static_cast<const Sprite&>(node).frame());
        }
        return 0;
    }

    const Node& tree_;
    TimelineData data_;
    std::map<std::string, int, std::less<>> targets_;
    std::vector<const Node*> nodes_;                // beside data_.targets
    std::map<Channel, std::map<float, Key>> keys_;  // of the animation being read, by frame
    std::map<Channel, float> rest_;
    float lastFrame_ = 0;
};

}  // namespace

TimelineData readTimelines(XmlElement layout, const std::string& path, const Node& tree) {
    return TimelineReader(path, tree).read(layout);
}

}  // namespace engine
