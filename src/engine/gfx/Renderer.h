// Draws batched quads. Only a change of texture or clip ends a batch, and what lies outside the view is skipped.
// Quads wait until the frame ends or a shape clip begins or ends, so that what a later opaque quad covers is left
// out.
#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/Paint.h"
#include "engine/gfx/SpriteFrame.h"

namespace engine {

class GlyphAtlas;
struct DrawnPixels;

// The whole pixels of a surface that show the design area: as many as fit, centred.
Rect letterbox(Size surfacePixels, Size designSize);

class Renderer {
public:
    // Needs a current graphics context.
    Renderer();
    ~Renderer();

    // Clears a surface of that many pixels and fits the design area into it, whole and centred.
    void beginFrame(Size surfacePixels, Size designSize);
    void endFrame();

    // The area in window points that drawing can still reach.
    Rect visibleArea() const;

    void fill(const Rect& target, const Paint& paint);
    // Draws the `source` part of a frame, in points of its untrimmed box, stretched over `target`. A target of
    // negative width or height mirrors it.
    void draw(const SpriteFrame& frame, const Rect& source, const Rect& target, const Paint& paint);
    // Borders that do not fit in the target shrink together.
    void drawSliced(const SpriteFrame& frame, const Insets& borders, const Rect& target, const Paint& paint);
    // The sector of the frame that sweeps clockwise from the top through `share` (0 to 1) of a turn.
    void drawSector(const SpriteFrame& frame, float share, const Paint& paint);

    // Confines what `content` draws to a box in window points. Clips nest.
    void clipToBox(const Rect& box, const std::function<void()>& content);
    // Confines it to where `stencil` draws an alpha above `threshold`, or when inverted to everywhere else.
    void clipToShape(const std::function<void()>& stencil, float threshold, bool inverted,
                     const std::function<void()>& content);

    // For text: the surface's pixels to a window point, and the glyphs drawn lately.
    Vec2 pixelsPerPoint() const;
    GlyphAtlas& glyphAtlas();

    // On, frames with outlines draw only where their pixels show, and nothing is drawn where a later opaque quad
    // covers it. Off, every quad is drawn whole, which shows the same and lets the two be compared.
    static void setDrawsOnlyWhatShows(bool on);
    static bool drawsOnlyWhatShows();

    // What the pixel code has been handed so far, a cheap count that is always kept.
    const DrawnPixels& drawnPixels() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
