/*
 * Gathers runs and breaks them into lines together when first measured or drawn. Appending a run
 * or setting the wrap width drops those lines, so a reference from `lines` lasts only until then.
 */
#include "engine/ui/RichText.h"

namespace engine {

RichText::RichText(std::vector<TextRun> runs) : runs_(std::move(runs)) {
    setAnchor(kCentreAnchor);
}

void RichText::append(TextRun run) {
    runs_.push_back(std::move(run));
    lines_.reset();
}

void RichText::setWrapWidth(float width) {
    wrapWidth_ = width;
    lines_.reset();
}

std::string RichText::text() const {
    std::string joined;
    for (const TextRun& run : runs_) joined += run.text;
    return joined;
}

Size RichText::size() const {
    return lines().size();
}

const TextBlock& RichText::lines() const {
    if (!lines_) lines_.emplace(runs_, wrapWidth_, Align::Left);
    return *lines_;
}

void RichText::draw(Renderer& renderer, const Paint& paint) {
    lines().draw(renderer, paint);
}

}  // namespace engine
