// Turns the `Animation` elements of a layout file into the tracks that a Timeline plays.
#pragma once

#include "engine/core/Xml.h"
#include "engine/scene/Timeline.h"

namespace engine {

// `tree` is a fresh instance of the file, which tells the nodes there are and how they stand at rest.
TimelineData readTimelines(XmlElement layout, const std::string& path, const Node& tree);

}  // namespace engine
