#include "bake/Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "bake/Element.h"
#include "bake/Files.h"

namespace bake {
namespace {

// Edge pixels are repeated into this border, so that filtering never reaches a neighbour.
constexpr int kBorder = 1;
constexpr int kWidthStep = 16;

struct Packing {
    std::vector<stbrp_rect> slots;
    int width = 0;
    int height = 0;

    // The area, with a slight preference for square pictures.
    int cost() const { return width * height + kWidthStep * std::max(width, height); }
};

std::optional<Packing> packWithin(int width, std::vector<stbrp_rect> slots) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size()))) return std::nullopt;
    Packing packing{std::move(slots)};
    for (const stbrp_rect& slot : packing.slots) {
        packing.width = std::max(packing.width, slot.x + slot.w);
        packing.height = std::max(packing.height, slot.y + slot.h);
    }
    return packing;
}

std::optional<Packing> packTightly(const std::vector<stbrp_rect>& slots) {
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        auto packing = packWithin(width, slots);
        if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
    }
    return best;
}

Element leaf(const std::string& kind, const std::string& text) {
    return {.name = kind, .children = {{.text = text}}};
}

Element dictionary(std::vector<std::pair<std::string, Element>> entries) {
    Element result{.name = "dict"};
    for (auto& [key, value] : entries) {
        result.children.push_back(leaf("key", key));
        result.children.push_back(std::move(value));
    }
    return result;
}

std::string rectangles(const std::vector<PixelRect>& rects) {
    std::string text;
    for (const PixelRect& rect : rects) {
        text += fmt::format("{}{},{},{},{}", text.empty() ? "" : " ", rect.x, rect.y, rect.width, rect.height);
    }
    return text;
}

Element describe(const SheetFrame& frame, const stbrp_rect& slot, double density) {
    const std::string rect =
        fmt::format("{},{},{},{}", slot.x + kBorder, slot.y + kBorder, frame.pixels.width(), frame.pixels.height());
    std::vector<std::pair<std::string, Element>> entries{
        {"rect", leaf("string", rect)},
        {"offset", leaf("string", fmt::format("{},{}", frame.offsetX, frame.offsetY))},
        {"size", leaf("string", fmt::format("{},{}", frame.fullWidth, frame.fullHeight))}};
    const Outline outline = outlineOf(frame.pixels, density);
    if (!outline.solid.empty() || !outline.seen.empty()) {
        entries.emplace_back("solid", leaf("string", rectangles(outline.solid)));
        entries.emplace_back("seen", leaf("string", rectangles(outline.seen)));
    }
    return dictionary(std::move(entries));
}

// Finer cells cut closer but give the rasteriser more quads; frames smaller than a few cells are not worth cutting.
constexpr int kCell = 8;
constexpr int kSmallestCut = 4 * kCell;
constexpr int kSmallestBody = 32;  // on each side, to be drawn apart as opaque

// What drawing a rectangle costs a software renderer, in pixels of the window. It shades whole blocks of 4 x 4
// pixels, so a block that an edge crosses costs as much as one inside; a quad is two triangles, which both shade the
// blocks along the diagonal between them; and every quad has a setup of its own.
constexpr double kQuadCost = 64;
double drawingCost(int width, int height, double density) {
    const auto blocks = [&](int texels) { return (texels / density + 3) / 4; };  // at any offset, on average
    const double across = blocks(width), down = blocks(height);
    return 16 * (across * down + across + down - 1) + kQuadCost;
}

// A rectangle of cells.
struct Cells {
    int column, row, columns, rows;

    Cells around(const Cells& other) const {
        const int left = std::min(column, other.column), top = std::min(row, other.row);
        return {left, top, std::max(column + columns, other.column + other.columns) - left,
                std::max(row + rows, other.row + other.rows) - top};
    }
};

// A frame's cells, each by what filtering could draw of it.
class CellGrid {
public:
    enum Kind : uint8_t { kClear, kSeen, kSolid, kBody };  // a body is solid and taken by a solid part

    // A pixel samples the four texels around its centre, so a cell shows when a texel within one of it is seen, and
    // is solid when all of those are opaque. Texels past the edge repeat the edge, as the packing extrudes it.
    explicit CellGrid(const Bitmap& pixels)
        : width(pixels.width()),
          height(pixels.height()),
          columns((width + kCell - 1) / kCell),
          rows((height + kCell - 1) / kCell),
          kinds_(static_cast<size_t>(columns) * rows) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                bool seen = false, solid = true;
                for (int y = std::max(row * kCell - 1, 0); y < std::min((row + 1) * kCell + 1, height); ++y) {
                    for (int x = std::max(column * kCell - 1, 0); x < std::min((column + 1) * kCell + 1, width); ++x) {
                        const uint8_t alpha = pixels.alphaAt(x, y);
                        seen |= alpha != 0;
                        solid &= alpha == 255;
                    }
                }
                kind(column, row) = solid ? kSolid : seen ? kSeen : kClear;
            }
        }
    }

    Kind& kind(int column, int row) { return kinds_[index(column, row)]; }
    Kind kind(int column, int row) const { return kinds_[index(column, row)]; }
    bool shows(int column, int row) const { return kind(column, row) == kSeen || kind(column, row) == kSolid; }
    size_t index(int column, int row) const { return static_cast<size_t>(row) * columns + column; }

    // The frame's pixels in those cells; the last column and row may be cut short.
    PixelRect pixelsOf(const Cells& cells) const {
        const int left = cells.column * kCell, top = cells.row * kCell;
        return PixelRect{left, top, std::min((cells.column + cells.columns) * kCell, width) - left,
                         std::min((cells.row + cells.rows) * kCell, height) - top};
    }

    const int width, height, columns, rows;

private:
    std::vector<Kind> kinds_;
};

// Opaque bodies hide what is drawn behind them, but every quad costs the rasteriser something of its own, so only
// large ones are kept apart from the rest: the largest rectangle of solid cells, again and again while one is large
// enough. Their cells become bodies.
std::vector<PixelRect> takeBodies(CellGrid& grid) {
    std::vector<PixelRect> bodies;
    for (;;) {
        Cells best{};
        long bestArea = 0;
        std::vector<int> depth(grid.columns + 1, 0);  // solid cells from this row upward; a last 0 closes every run
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                depth[column] = grid.kind(column, row) == CellGrid::kSolid ? depth[column] + 1 : 0;
            }
            // The widest span at least as deep as each column, from a stack of rising depths.
            std::vector<int> rising;
            for (int column = 0; column <= grid.columns; ++column) {
                while (!rising.empty() && depth[rising.back()] >= depth[column]) {
                    const int deep = depth[rising.back()];
                    rising.pop_back();
                    const int first = rising.empty() ? 0 : rising.back() + 1;
                    const Cells cells{first, row - deep + 1, column - first, deep};
                    const PixelRect rect = grid.pixelsOf(cells);
                    if (deep > 0 && long{rect.width} * rect.height > bestArea) {
                        best = cells;
                        bestArea = long{rect.width} * rect.height;
                    }
                }
                rising.push_back(column);
            }
        }
        const PixelRect body = grid.pixelsOf(best);
        if (bestArea == 0 || body.width < kSmallestBody || body.height < kSmallestBody) return bodies;
        bodies.push_back(body);
        for (int row = best.row; row < best.row + best.rows; ++row) {
            for (int column = best.column; column < best.column + best.columns; ++column) {
                grid.kind(column, row) = CellGrid::kBody;
            }
        }
    }
}

// The rest that shows, as runs along each row of cells, stretched downward over the rows below that repeat them.
std::vector<Cells> runsOf(const CellGrid& grid) {
    std::vector<Cells> runs, open;
    for (int row = 0; row <= grid.rows; ++row) {
        std::vector<Cells> next;
        for (int column = 0; row < grid.rows && column < grid.columns;) {
            int end = column + 1;
            if (grid.shows(column, row)) {
                while (end < grid.columns && grid.shows(end, row)) ++end;
                Cells run{column, row, end - column, 1};
                const auto above = std::ranges::find_if(open, [&](const Cells& cells) {
                    return cells.column == run.column && cells.columns == run.columns;
                });
                if (above != open.end()) {
                    run = {run.column, above->row, run.columns, run.row + 1 - above->row};
                    open.erase(above);
                }
                next.push_back(run);
            }
            column = end;
        }
        runs.insert(runs.end(), open.begin(), open.end());
        open = std::move(next);
    }
    return runs;
}

// Two runs become the rectangle around them, clear cells and all, wherever that costs less to draw than the two
// apart and covers no other part or body: the largest saving first, again and again.
std::vector<Cells> merged(const CellGrid& grid, std::vector<Cells> runs, const std::function<double(Cells)>& costOf) {
    constexpr int kNobody = -1, kBodyOwner = -2;
    std::vector<int> owner(static_cast<size_t>(grid.columns) * grid.rows, kNobody);
    const auto claim = [&](const Cells& cells, int part) {
        for (int row = cells.row; row < cells.row + cells.rows; ++row) {
            for (int column = cells.column; column < cells.column + cells.columns; ++column) {
                owner[grid.index(column, row)] = part;
            }
        }
    };
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (grid.kind(column, row) == CellGrid::kBody) owner[grid.index(column, row)] = kBodyOwner;
        }
    }
    for (int part = 0; part < std::ssize(runs); ++part) claim(runs[part], part);
    const auto onlyTheirs = [&](const Cells& cells, int first, int second) {
        for (int row = cells.row; row < cells.row + cells.rows; ++row) {
            for (int column = cells.column; column < cells.column + cells.columns; ++column) {
                const int part = owner[grid.index(column, row)];
                if (part != kNobody && part != first && part != second) return false;
            }
        }
        return true;
    };

    std::vector<double> costs;
    for (const Cells& run : runs) costs.push_back(costOf(run));
    std::vector<bool> gone(runs.size(), false);
    for (;;) {
        double bestSaving = 0;
        int first = -1, second = -1;
        for (int i = 0; i < std::ssize(runs); ++i) {
            for (int j = i + 1; !gone[i] && j < std::ssize(runs); ++j) {
                if (gone[j]) continue;
                const Cells around = runs[i].around(runs[j]);
                const double saving = costs[i] + costs[j] - costOf(around);
                if (saving > bestSaving && onlyTheirs(around, i, j)) {
                    bestSaving = saving;
                    first = i, second = j;
                }
            }
        }
        if (first < 0) break;
        runs[first] = runs[first].around(runs[second]);
        costs[first] = costOf(runs[first]);
        gone[second] = true;
        claim(runs[first], first);
    }
    std::vector<Cells> kept;
    for (int part = 0; part < std::ssize(runs); ++part) {
        if (!gone[part]) kept.push_back(runs[part]);
    }
    return kept;
}

}  // namespace

Outline outlineOf(const Bitmap& pixels, double density) {
    if (pixels.width() < kSmallestCut || pixels.height() < kSmallestCut) return {};
    CellGrid grid(pixels);
    const auto costOf = [&](const PixelRect& rect) { return drawingCost(rect.width, rect.height, density); };

    Outline outline{.solid = takeBodies(grid)};
    double cost = 0;
    for (const PixelRect& body : outline.solid) cost += costOf(body);
    const auto runCost = [&](const Cells& cells) { return costOf(grid.pixelsOf(cells)); };
    for (const Cells& part : merged(grid, runsOf(grid), runCost)) {
        outline.seen.push_back(grid.pixelsOf(part));
        cost += costOf(outline.seen.back());
    }
    // A single rectangle is better when the cells would save nothing.
    if (outline.solid.empty() && cost >= costOf({0, 0, pixels.width(), pixels.height()})) return {};
    return outline;
}

void writeSheet(const std::filesystem::path& stem, const std::vector<SheetFrame>& frames, double density,
                const Place& place) {
    // Frames with the same pixels share a slot; a slot's id is the first frame that shows them.
    std::vector<stbrp_rect> slots;
    std::vector<size_t> slotOfFrame;
    for (int i = 0; i < std::ssize(frames); ++i) {
        const Bitmap& pixels = frames[i].pixels;
        const auto twin =
            std::ranges::find_if(slots, [&](const auto& slot) { return frames[slot.id].pixels == pixels; });
        slotOfFrame.push_back(twin - slots.begin());
        if (twin != slots.end()) continue;
        slots.push_back({.id = i, .w = pixels.width() + 2 * kBorder, .h = pixels.height() + 2 * kBorder});
    }
    const auto packing = packTightly(slots);
    if (!packing) throw Error(place, "the frames of this sheet do not fit {0} x {0} pixels", kLargestSide);

    Bitmap picture(packing->width, packing->height);
    for (const stbrp_rect& slot : packing->slots) {
        picture.pasteExtruded(frames[slot.id].pixels, slot.x + kBorder, slot.y + kBorder, kBorder);
    }
    picture.save(stem.string() + ".png");

    std::vector<std::pair<std::string, Element>> entries;
    for (size_t i = 0; i < frames.size(); ++i) {
        entries.emplace_back(frames[i].name, describe(frames[i], packing->slots[slotOfFrame[i]], density));
    }
    const Element metadata = dictionary({{"texture", leaf("string", stem.filename().string() + ".png")},
                                         {"density", leaf("real", fmt::format("{:g}", density))}});
    const Element list{.name = "plist",
                       .attributes = {{"version", "1.0"}},
                       .children = {dictionary({{"metadata", metadata}, {"frames", dictionary(std::move(entries))}})}};
    writeFile(stem.string() + ".plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + list.print());
}

}  // namespace bake
