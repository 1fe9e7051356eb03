// The stage map: five chapter pages of eight stages ("points") for the chosen difficulty.
#pragma once

#include "db/records/DBPoint.h"
#include "engine/ui/PageView.h"
#include "shell/UIBase.h"

namespace pelmora {

class LayerPoint : public UIBase {
public:
    static inline LayerPoint* s_instance = nullptr;
    static engine::Ref<LayerPoint> create() { return engine::make<LayerPoint>(); }
    // Points the open map, if there is one, at a stage.
    static void tipPoint(const CopyCheckPoint_t* stage);
    static bool hasStagesLeft();

    LayerPoint();
    ~LayerPoint() override;
    bool init() override;
    void update(float dt) override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    // The units are the difficulty and the tens the chapter; 0 leaves either as last chosen.
    void openLayer(int param) override;

private:
    enum class StageState { Cleared, Next, Locked };

    void chooseDifficulty(int buttonTag);
    void openStage(int buttonTag);
    void changeDifficulty(bool scroll);
    void changePersonStandyNode(bool scroll);
    void showStage(int chapter, int point, StageState state);
    void clearMarker();
    void refreshSelectBtn();
    engine::Node* pageOf(int chapter) const;

    int difficulty_ = 1;
    int shownPage_ = 1;       // from 1
    int currentChapter_ = 1;  // holds the next stage to play; one past the last when all are cleared
    ClearedStages progress_;
    engine::PageView* pages_ = nullptr;
    engine::Node* marker_ = nullptr;
};

}  // namespace pelmora
