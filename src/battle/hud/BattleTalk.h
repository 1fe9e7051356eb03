// The dialogue after a wave. Each line is typed out; a touch completes it, and the next one moves on.
#pragma once

#include "config/tables/BattleTalkConfig.h"
#include "shell/UIBase.h"

namespace pelmora {

class BattleTalk : public UIBase {
public:
    static engine::Ref<BattleTalk> create() { return engine::make<BattleTalk>(); }
    BattleTalk();
    bool init() override;

    // `lines` must not be empty. `done` runs once, after the last of them.
    void setTalkStringVec(std::vector<TalkString_t> lines, std::function<void()> done);
    void update(float dt) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void startLine(std::size_t index);

    engine::Label* talkText_ = nullptr;
    Node* goText_ = nullptr;
    std::vector<TalkString_t> lines_;
    std::size_t lineIndex_ = 0;
    std::string text_;
    std::size_t bytesShown_ = 0;
    std::function<void()> done_;
};

}  // namespace pelmora
