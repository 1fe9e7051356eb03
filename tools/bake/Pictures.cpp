/*
 * Gathers frames from SVG sources and plans the jobs that draw them, either as single pictures or
 * together on sheets. add() checks the sources and stores each frame as SVG text, next to the
 * definitions it shares with its file. plan() makes one job per sheet and per single picture, and
 * nothing is drawn until a job runs. The jobs refer to the stored frames, so this object must stay
 * in place and take no more sources until they have finished.
 */
#include "bake/Pictures.h"

#include <algorithm>
#include <cmath>

#include "bake/Expression.h"
#include "bake/Sheet.h"

namespace bake {
namespace {

// An SVG group with the element's presentation attributes, such as `class`, `fill` or `transform`.
Element groupLike(const Element& element, std::vector<Element> children) {
    Element group{.name = "g", .attributes = element.attributes, .children = std::move(children)};
    // These attributes steer the baking and are not meant for the drawing.
    for (const char* own : {"sheet", "density", "name", "size", "box", "trim"}) group.remove(own);
    // render() declares the namespaces on the outer <svg>.
    std::erase_if(group.attributes, [](const auto& attribute) { return attribute.first.starts_with("xmlns"); });
    return group;
}

// Returns x, y, width and height. A size starts from two zeros as its origin, so "64,48" becomes
// 0, 0, 64, 48. If both attributes are present, the box wins.
std::vector<double> readBox(const Element& frame) {
    const bool placed = frame.find("box");
    std::vector<double> box(placed ? 0 : 2);
    for (const std::string& word : splitWords(frame.require(placed ? "box" : "size"), ", ")) {
        box.push_back(Value(word).number(frame.place));
    }
    // A size of one number is a square: "32" gives 0, 0, 32 and then 0, 0, 32, 32.
    if (!placed && box.size() == 3) box.push_back(box.back());
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        throw Error(frame.place, R"(a frame needs size="width,height" or box="x,y,width,height")");
    }
    return box;
}

}  // namespace

// Covers what the frame contributes to the output; a field left out here could change without the
// picture being baked again. Chaining through `earlier` makes a sheet's hash depend on the order
// of its frames.
size_t Pictures::Frame::hash(size_t earlier) const {
    return hashOf(fmt::format("{} {} {} {} {} {}", name, x, y, width, height, trim),
                  hashOf(drawing, hashOf(*shared, earlier)));
}

// Sides are rounded to whole pixels, at least one: a width of 10.4 at density 2 is 20.8 and
// becomes 21. preserveAspectRatio="none" stretches the box over that size, where otherwise a thin
// strip could stay empty. The limit is checked before the sides are cast to int.
Bitmap Pictures::Frame::render(double density) const {
    const double across = std::max(1.0, std::round(width * density));
    const double down = std::max(1.0, std::round(height * density));
    if (std::max(across, down) > kLargestSide) throw Error(place, "a side is longer than {} pixels", kLargestSide);
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
        across, down, x, y, width, height, *shared, drawing);
    return Bitmap::render(svg, static_cast<int>(across), static_cast<int>(down), place);
}

// Within an <svgs>, styles and definitions reach only the <svg> elements that stand after them,
// since `common` is passed on as it is at that point.
void Pictures::add(const Element& source) {
    if (source.name != "svgs") return addFile(source, {});
    std::string common;
    for (const Element& child : source.children) {
        if (child.name == "style" || child.name == "defs") {
            common += child.print();
        } else {
            addFile(child, common);
        }
    }
}

void Pictures::addFile(const Element& svg, const std::string& common) {
    if (svg.name != "svg") throw Error(svg.place, "expected <svg>");
    const double density = svg.number("density", 1);
    if (density <= 0) throw Error(svg.place, "the density must be above 0");

    // The frames of one file point to this same string, which grows until the loop ends. A frame
    // therefore also sees definitions that stand below it.
    const auto shared = std::make_shared<std::string>(common);
    for (const Element& child : svg.children) {
        if (child.name != "frame") {
            *shared += child.print();
            continue;
        }
        Frame frame = readFrame(child, svg);
        frame.shared = shared;
        // emplace() leaves an existing entry alone, so `first` then tells where the name was drawn
        // before. Names are unique across sheets and single pictures alike.
        const auto [first, fresh] = frameNames_.emplace(frame.name, frame.place);
        if (!fresh) throw Error(frame.place, "the frame '{}' is already drawn at {}", frame.name, first->second.text());

        if (const std::string* name = svg.find("sheet")) {
            Sheet& sheet = sheets_[*name];
            // Several files may add to one sheet, and the highest density among them applies to
            // all its frames. A new sheet starts at 0, below any permitted density.
            sheet.density = std::max(sheet.density, density);
            sheet.frames.push_back(std::move(frame));
        } else if (frame.name.ends_with(".png") || frame.name.ends_with(".jpg")) {
            pictures_.push_back(std::move(frame));
        } else {
            throw Error(frame.place, "a picture's name ends in .png or .jpg");
        }
    }
}

// The frame's group sits inside one made from the <svg>, so attributes such as `fill` on the <svg>
// are inherited by its frames.
Pictures::Frame Pictures::readFrame(const Element& frame, const Element& svg) {
    const std::vector<double> box = readBox(frame);
    return {.name = frame.require("name"),
            .place = frame.place,
            .x = box[0],
            .y = box[1],
            .width = box[2],
            .height = box[3],
            .trim = frame.number("trim", 1) != 0,
            .drawing = groupLike(svg, {groupLike(frame, frame.children)}).print()};
}

void Pictures::plan(Jobs& jobs) const {
    for (const auto& [name, sheet] : sheets_) jobs.push_back(sheetJob(name, sheet));
    for (const Frame& frame : pictures_) jobs.push_back(pictureJob(frame));
}

// Single pictures are drawn at density 1, one pixel per unit.
Job Pictures::pictureJob(const Frame& frame) {
    return {.place = frame.place,
            .outputs = {frame.name},
            .inputHash = frame.hash(0),
            .write = [&frame](const auto& assets) { frame.render(1).save(assets / frame.name); }};
}

// A sheet has at least one frame, because addFile() creates it only when it has a frame to put in,
// so front() is valid.
Job Pictures::sheetJob(const std::string& name, const Sheet& sheet) {
    Job job{.place = sheet.frames.front().place,
            .outputs = {name + ".png", name + ".plist"},
            .inputHash = hashOf(std::to_string(sheet.density))};
    // Sized in full beforehand, so that steps running side by side each fill their own slot
    // without a lock or a reallocation. The steps and `write` own it together.
    const auto drawn = std::make_shared<std::vector<SheetFrame>>(sheet.frames.size());
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const Frame& frame = sheet.frames[i];
        job.inputHash = frame.hash(job.inputHash);
        job.steps.emplace_back([&frame, &sheet, drawn, i] {
            const Bitmap full = frame.render(sheet.density);
            // Cropping happens in the step, so the full bitmap is released early; the offset and
            // full size are stored with what is kept.
            const PixelRect kept = frame.trim ? full.visibleBounds() : PixelRect{0, 0, full.width(), full.height()};
            (*drawn)[i] = {frame.name, full.cropped(kept), kept.x, kept.y, full.width(), full.height()};
        });
    }
    job.write = [&name, &sheet, drawn](const auto& assets) {
        // Takes the bitmaps out, so the job no longer holds them after writing. The steps cannot
        // run again after this, as their slots are gone.
        writeSheet(assets / name, std::exchange(*drawn, {}), sheet.density, sheet.frames.front().place);
    };
    return job;
}

}  // namespace bake
