/*
 * Loads the files a battle needs while a bar shows the progress. Files are queued first; startLoad
 * then fixes the total and turns on the updates, which move the bar and start the next load. One
 * load is under way at a time, guarded by loadReady_, and loadCallBack takes the finished file off
 * the queue. The bar trails behind the real share, and the end callback waits for the bar, not
 * just for the queue.
 */
#include "battle/scenes/BattlePreLoad.h"

#include <algorithm>

#include "battle/BattleUtil.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/ToolUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "shell/NodeUtil.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr int kLayoutTag = 1000;
constexpr int kMarkerTag = 1000;
constexpr float kFastestStep = 2;  // percent a frame

// Empty unless the path has exactly one dot.
std::string extensionOf(std::string_view path) {
    const std::vector<std::string> parts = ToolUtil::Split(path, ".");
    return parts.size() == 2 ? parts[1] : "";
}

}  // namespace

bool BattlePreLoad::init() {
    auto& layout = add<Layout>("UINode/Battle/BattleLoad.csb");
    layout.setTag(kLayoutTag);
    layout.setPosition(windowSize().centre());
    layout.timeline().play("run", Loop::Yes);
    layout.need<Label>("tips").setText(LanguageConfig::sharedInstance()->getTips());
    perLoadBar_ = &layout.need<LoadingBar>("perLoadBar");
    perLoadTxt_ = &layout.need<Label>("perLoadTxt");
    marker_ = &layout.need(kMarkerTag);
    showPercent();
    ToolUtil::EnableOutlineChildrens(layout);
    return true;
}

void BattlePreLoad::setLoadStr(std::string_view key) {
    const std::string path = resource(key);
    if (path.empty()) return;
    // The picture goes in front of its sheet, so that it is loaded when addSheet comes to it.
    if (extensionOf(path) == "plist") enqueue(path.substr(0, path.find('.')) + ".png");
    enqueue(path);
}

void BattlePreLoad::setLoadVec(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) setLoadStr(key);
}

void BattlePreLoad::enqueue(const std::string& path) {
    if (std::ranges::find(loadVec_, path) == loadVec_.end()) loadVec_.push_back(path);
}

void BattlePreLoad::startLoad(std::function<void()> loadEnd) {
    loadEnd_ = std::move(loadEnd);
    loadTotal_ = static_cast<int>(loadVec_.size());
    updateLoad();
    setUpdating(true);
}

void BattlePreLoad::update(float) {
    if (loadShown_ >= 100) {
        // Stopping the updates first keeps the callback to one run.
        setUpdating(false);
        loadEnd_();
        return;
    }
    advanceBar();
    updateLoad();
}

// The bar glides after the share of files loaded, and the number beside it reads what the bar shows, rounded down,
// so that it says 100 only once the bar is full.
void BattlePreLoad::advanceBar() {
    const int target = loadTotal_ == 0 ? 100 : percentOf(loadTotal_ - static_cast<int>(loadVec_.size()), loadTotal_);
    // Shown 10 with target 50 would move 4 and is held to 2; shown 40 moves 1. Below a target of
    // 100 the bar closes a tenth of the gap, and at 100 it goes by a steady 2 so that it gets
    // there.
    const float glide = (static_cast<float>(target) - loadShown_) * 0.1f;
    loadShown_ = std::min(loadShown_ + (target < 100 ? std::min(glide, kFastestStep) : kFastestStep), 100.0f);
    showPercent();
}

void BattlePreLoad::showPercent() {
    perLoadTxt_->setText(std::to_string(static_cast<int>(loadShown_)));
    perLoadBar_->setPercent(loadShown_);
    const float width = perLoadBar_->size().width;
    // Puts the marker at the filled end, taking the bar's position as its centre: x 300, width 400
    // and 25 percent give 200.
    marker_->setX(perLoadBar_->position().x - width * 0.5f + width * loadShown_ / 100);
}

void BattlePreLoad::updateLoad() {
    if (!loadReady_ || loadVec_.empty()) return;
    loadReady_ = false;
    const std::string path = loadVec_.front();
    const std::string extension = extensionOf(path);
    // Fighters' sheets are many and large, so they take half the memory. A fighter's layout brings its sheets along.
    const PixelFormat savedPixelFormat = textures().defaultFormat();
    if (path.find("UnitAction") != std::string::npos) textures().setDefaultFormat(PixelFormat::Rgba4444);
    const bool isPicture = extension == "png" || extension == "jpg";
    if (isPicture) {
        pendingPicture_ = textures().loadAsync(path, [this](const Ref<Texture>&) { loadCallBack(); });
    } else if (extension == "plist") {
        spriteFrames().addSheet(path);
    } else if (extension == "csb") {
        layouts::preload(path);
    } else {
        // An unknown kind is logged and still leaves the queue below, or the bar would wait for it
        // forever.
        logError("updateLoad: error: %s", path.c_str());
    }
    // The default is shared by other textures, so it is put back at once.
    textures().setDefaultFormat(savedPixelFormat);
    if (!isPicture) loadCallBack();
}

void BattlePreLoad::loadCallBack() {
    loadVec_.pop_front();
    loadReady_ = true;
}

}  // namespace pelmora
