// The loading screen before a battle. It loads one file a frame, so that the fight never stalls on a first use.
#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

namespace pelmora {

class BattlePreLoad : public engine::Node {
public:
    static engine::Ref<BattlePreLoad> create() { return engine::make<BattlePreLoad>(); }
    bool init() override;

    // Queues resources by key or path, each file once. A sheet brings its picture.
    void setLoadStr(std::string_view key);
    void setLoadVec(const std::vector<std::string>& keys);
    const std::deque<std::string>& queue() const { return loadVec_; }

    // `loadEnd` runs once, when the bar has visibly reached its end.
    void startLoad(std::function<void()> loadEnd);
    void update(float dt) override;

private:
    void enqueue(const std::string& path);
    void advanceBar();
    void showPercent();
    void updateLoad();
    void loadCallBack();

    engine::LoadingBar* perLoadBar_ = nullptr;
    engine::Label* perLoadTxt_ = nullptr;
    Node* marker_ = nullptr;
    bool loadReady_ = true;  // the last file is in
    int loadTotal_ = 1;
    float loadShown_ = 0;  // percent
    std::deque<std::string> loadVec_;
    engine::Subscription pendingPicture_;
    std::function<void()> loadEnd_;
};

}  // namespace pelmora
