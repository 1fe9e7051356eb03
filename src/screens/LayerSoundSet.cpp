#include "screens/LayerSoundSet.h"

#include "engine/core/Numbers.h"
#include "engine/core/Settings.h"
#include "shell/services/AudioResource.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kMusicRowTag = 10;
constexpr int kEffectsRowTag = 11;
constexpr int kSliderTag = 6;

float volumeOf(const Slider& slider) {
    return static_cast<float>(slider.percent()) / 100;
}

}  // namespace

LayerSoundSet::LayerSoundSet() : UIBase(PanelId::SoundSet, "UINode/Community/LayerSound.csb") {}

bool LayerSoundSet::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    music_ = &setUpSlider(kMusicRowTag, kMusicVolumeKey);
    effects_ = &setUpSlider(kEffectsRowTag, kEffectVolumeKey);
    return true;
}

Slider& LayerSoundSet::setUpSlider(int rowTag, const char* settingKey) {
    Slider& volume = root().need(rowTag).need<Slider>(kSliderTag);
    volume.setName(settingKey);
    // Rounded, or a stored 0.29 would come back as 28 and sink a little with every visit.
    volume.setPercent(truncateToInt(settings().getFloat(settingKey, 1) * 100 + 0.5));
    volume.onChange(slider);
    return volume;
}

void LayerSoundSet::slider(Slider& sender) {
    auto& audio = *AudioResource::shareAudioResource();
    if (sender.name() == kMusicVolumeKey) {
        audio.setVolumeBgSound(volumeOf(sender));
    } else {
        audio.setVolumeEffect(volumeOf(sender));
    }
}

void LayerSoundSet::closeBtnClick() {
    UIBase::closeBtnClick();
    // Both in one write, so that a crash cannot keep one new volume and one old.
    settings().setFloats({{music_->name(), volumeOf(*music_)}, {effects_->name(), volumeOf(*effects_)}});
}

}  // namespace pelmora
