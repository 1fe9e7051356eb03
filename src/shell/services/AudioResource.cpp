/*
 * Plays music and effects through the engine's audio layer, with the on/off switches derived from
 * the volumes. The constructor passes both stored volumes through the setters, so the switches are
 * set before the first sound is asked for. Music keeps its last name, which lets a switch back on
 * restart it; effects keep nothing.
 */
#include "shell/services/AudioResource.h"

#include "config/tables/ResourcesConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Audio.h"

namespace pelmora {
using namespace engine;

namespace {

// Empty when there is no such sound.
std::string soundFile(const std::string& name) {
    if (name.empty()) return {};
    std::string path = name + ".mp3";
    if (files::exists(path)) return path;
    logMissing("sound", path);
    return {};
}

}  // namespace

AudioResource* AudioResource::shareAudioResource() {
    static auto* instance = new AudioResource;
    return instance;
}

AudioResource::AudioResource() {
    setVolumeBgSound(settings().getFloat(kMusicVolumeKey, 1));
    setVolumeEffect(settings().getFloat(kEffectVolumeKey, 1));
}

bool AudioResource::playBgSound(const std::string& name) {
    setBgMusicFile(name);
    if (!musicOn_) return false;
    // A missing file leaves the music as it was, and the result is still true.
    if (const auto path = soundFile(name); !path.empty()) audio::playMusic(path);
    return true;
}

void AudioResource::stopBgSound() {
    audio::stopMusic();
}

int AudioResource::playEffect(const std::string& name, bool loop) {
    // Effects that are off skip the file lookup, so they log no missing file either.
    const auto path = effectsOn_ ? soundFile(name) : "";
    return path.empty() ? -1 : audio::playEffect(path, loop);
}

void AudioResource::setVolumeBgSound(float volume) {
    audio::setMusicVolume(volume);
    setIsBgMusicOpen(volume > 0);
}

void AudioResource::setVolumeEffect(float volume) {
    audio::setEffectsVolume(volume);
    setIsSoundEffectOpen(volume > 0);
}

void AudioResource::setIsBgMusicOpen(bool on) {
    // A change from 0.4 to 0.7 ends here, so the music plays on without a restart.
    if (on == musicOn_) return;
    // Set before playBgSound, which refuses to play while this is false.
    musicOn_ = on;
    if (on && !musicFile_.empty()) {
        playBgSound(musicFile_);
    } else {
        stopBgSound();
    }
}

void playSound(std::string_view key) {
    AudioResource::shareAudioResource()->playEffect(resource(key));
}

}  // namespace pelmora
