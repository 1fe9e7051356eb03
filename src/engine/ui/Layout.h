// A tree of nodes made from a layout file, with the timeline that animates it. See docs/layout-format.md.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Timeline.h"

namespace engine {

class Layout : public Node {
public:
    // A file that is missing or malformed is logged and gives an empty layout.
    explicit Layout(std::string path = {}) : path_(std::move(path)) {}
    bool init() override;

    // Nothing plays until asked.
    Timeline& timeline() { return *timeline_; }

protected:
    void animate(float dt) override { timeline_->advance(dt); }

private:
    std::string path_;
    std::optional<Timeline> timeline_;
};

// Each file is parsed once and kept, with its timelines and the frames it shows, until the cache is purged.
namespace layouts {

void preload(const std::string& path);
void purge();

// How the `word` attribute becomes text.
void setWordLookup(std::function<std::string(const std::string& key)> lookup);

}  // namespace layouts
}  // namespace engine
