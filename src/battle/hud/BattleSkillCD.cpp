#include "battle/hud/BattleSkillCD.h"

#include <fmt/format.h>

#include "config/tables/ResourcesConfig.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace pelmora {

namespace {
constexpr const char* kFigureFont = "fonts/heading.ttf";
constexpr Color kFigureColor{255, 214, 94, 255};
// The kit's dark pill behind the figure, so that the icon's strokes do not run through it.
constexpr const char* kPlateImage = "ui_pill.png";
constexpr Insets kPlateSlice{18, 17, 18, 17};
constexpr Size kPlateSize{58, 34};
constexpr int kPlateOpacity = 190;
}  // namespace

void BattleSkillCD::setButton(Button& button) {
    button_ = &button;
    button.addChild(refTo(this));

    shade_ = &button.parent()->add<RadialProgress>(resource("cpp_spriteframe_battle_attack_bg_gray"));
    shade_->setZ(1);
    shade_->setScale({-0.8f, 0.8f});
    shade_->setOpacity(180);
    shade_->setPosition(button.position());

    seconds_ = &add<Label>("0.0", 22.0f);
    // Bold and gold, as the HUD's other figures, so that they stand out from the icon under the shade.
    seconds_->setStyle({.font = kFigureFont, .fontSize = 22, .color = kFigureColor});
    seconds_->setOutline(kBlack, 1);
    seconds_->setPosition({50, 50});
    plate_ = &seconds_->add<Image>(kPlateImage);
    plate_->setSlice(kPlateSlice);
    plate_->setSize(kPlateSize);
    plate_->setOpacity(kPlateOpacity);
    plate_->setZ(-1);
    setCD(0, 1);
}

void BattleSkillCD::setCD(float left, float total) {
    cooling_ = left > 0;
    button_->setEnabled(allowed_ && !cooling_);
    // The shade is not the button's child, so it must be hidden with it.
    shade_->setVisible(cooling_ && button_->visible());
    shade_->setPercent(cooling_ && total > 0 ? left * 100 / total : 0);
    seconds_->setText(cooling_ ? fmt::format("{:.1f}", left) : "");
    plate_->setPosition(seconds_->size().centre());
    plate_->setVisible(cooling_);
}

void BattleSkillCD::setAllowed(bool allowed) {
    allowed_ = allowed;
    button_->setEnabled(allowed_ && !cooling_);
}

}  // namespace pelmora
