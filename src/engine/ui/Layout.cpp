#include "engine/ui/Layout.h"

#include <array>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sheet.h"
#include "engine/scene/Stage.h"
#include "engine/ui/loader/NodePlan.h"
#include "engine/ui/loader/TimelineReader.h"

namespace engine {
namespace {

struct LayoutFile {
    Size window;  // what its docked and stretched nodes were placed for
    NodePlan tree;
    TimelineData timelines;
};

using LayoutCache = std::map<std::string, Ref<const LayoutFile>>;

LayoutCache& cache() {
    static LayoutCache files;
    return files;
}

// Attributes that name a picture, by frame name or by path.
constexpr std::array kPictureAttributes{"image", "pressed", "disabled", "fill", "knob"};

// A layout's pictures that are files rather than frames of a sheet: their names hold a folder.
void collectPicturePaths(XmlElement element, std::vector<std::string>& paths) {
    for (const char* attribute : kPictureAttributes) {
        const std::string_view name = element.text(attribute);
        if (name.find('/') != std::string_view::npos && !spriteFrames().find(name)) paths.emplace_back(name);
    }
    for (const XmlElement child : element.children()) collectPicturePaths(child, paths);
}

// Decodes all the pictures of the layout's sheets and files at once, rather than one after another as its nodes
// are made.
void prefetchPictures(XmlElement root) {
    std::vector<std::string> paths;
    for (const XmlElement sheet : root.children("Sheet")) {
        const std::string file = sheet.get<std::string>("file");
        if (!spriteFrames().hasSheet(file)) paths.push_back(readSheetPicture(file));
    }
    collectPicturePaths(root, paths);
    std::erase(paths, std::string());
    textures().prefetch(paths);
}

LayoutFile parse(const std::string& path) {
    LayoutFile file{.window = windowSize(), .timelines = {.path = path}};
    if (path.empty()) return file;

    const XmlDocument document(files::read(path).value_or(""));
    const XmlElement root = document.root();
    if (root.name() != "Layout") {
        logMissing("layout", path);
        return file;
    }
    prefetchPictures(root);
    for (const XmlElement sheet : root.children("Sheet")) spriteFrames().addSheet(sheet.get<std::string>("file"));
    file.tree = NodePlan(root, path);
    if (root.child("Animation")) {
        const auto atRest = make<Node>();
        file.tree.fill(*atRest);
        file.timelines = readTimelines(root, path, *atRest);
    }
    return file;
}

Ref<const LayoutFile> load(const std::string& path) {
    Ref<const LayoutFile>& file = cache()[path];
    if (!file || file->window != windowSize()) file = std::make_shared<LayoutFile>(parse(path));
    return file;
}

}  // namespace

bool Layout::init() {
    const Ref<const LayoutFile> file = load(path_);
    file->tree.fill(*this);
    timeline_.emplace(*this, Ref<const TimelineData>(file, &file->timelines));
    startAnimating();
    return true;
}

void layouts::preload(const std::string& path) {
    load(path);
}

void layouts::purge() {
    cache().clear();
}

void layouts::setWordLookup(std::function<std::string(const std::string&)> lookup) {
    wordLookup() = std::move(lookup);
}

}  // namespace engine
