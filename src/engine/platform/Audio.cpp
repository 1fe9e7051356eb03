/*
 * Plays looping music and short effects through SDL_mixer. What is loaded belongs to `device`,
 * which exists only while the mixer is open, and the functions test it for null to stay silent
 * without sound. Effects are loaded on first use and kept until the device closes, one entry for
 * each path and pitch. The volumes live outside the device, so those set early are applied when it
 * opens.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Hush.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
// The same effect started again this soon, as when one blow lands on many, would only be louder and clip.
constexpr Uint64 kRepeatMillis = 20;
constexpr int kForever = -1;

struct StereoFrame {
    Sint16 left;
    Sint16 right;
};

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, MixerDeleter>;

// The mixer has no pitch, so another pitch is a copy that runs faster or slower.
struct Effect {
    // The chunk points into these samples and does not own them, so they must stay unchanged for
    // as long as it exists. Being declared first, they are destroyed after it.
    std::vector<StereoFrame> resampled;
    Chunk chunk;  // null when the file is unusable
    Uint64 lastStart = 0;
};

struct Device {
    // Has to be a map whose entries stay put: `loadEffect` holds a reference to one while it adds
    // another.
    std::map<std::pair<std::string, float>, Effect> effects;  // by path and pitch
    std::unique_ptr<Mix_Music, MixerDeleter> music;
};

std::unique_ptr<Device> device;
float musicVolume = 1;
float effectsVolume = 1;
int lastEffectId = 0;

int scaled(float share, int most) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(most)));
}

bool isThere(const std::string& path) {
    const bool there = files::exists(path);
    if (!there) logMissing("sound", path);
    return there;
}

bool startMixer() {
    const Hush hush;
    // No change of format is allowed, so that samples are always stereo frames.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
}

void resample(const Mix_Chunk& source, float pitch, Effect& effect) {
    const std::span frames(reinterpret_cast<const StereoFrame*>(source.abuf), source.alen / sizeof(StereoFrame));
    // Takes the frame at or before each position. At pitch 1.5 six frames give numbers 0, 1, 3 and
    // 4; at 0.5 each frame is used twice. The pitch must be above 0 or the loop would not end,
    // which `usablePitch` sees to.
    for (double at = 0; at < static_cast<double>(frames.size()); at += pitch) {
        effect.resampled.push_back(frames[static_cast<std::size_t>(at)]);
    }
    const auto bytes = static_cast<Uint32>(effect.resampled.size() * sizeof(StereoFrame));
    // Done only once the vector has its final size, as growing it would move the samples.
    effect.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.resampled.data()), bytes));
}

Effect& loadEffect(const std::string& path, float pitch) {
    const auto [entry, added] = device->effects.try_emplace({path, pitch});
    Effect& effect = entry->second;
    // This includes entries without a chunk: an unusable file is not read again while the device
    // is open.
    if (!added) return effect;
    if (pitch == 1) {
        effect.chunk.reset(Mix_LoadWAV(files::fullPath(path).c_str()));
        if (!effect.chunk) logMissing("sound", path);
    } else if (const Chunk& plain = loadEffect(path, 1).chunk) {
        resample(*plain, pitch, effect);
    }
    return effect;
}

// Within an octave and in steps, which bounds the number of copies.
float usablePitch(float pitch) {
    constexpr float kSteps = 16;
    // A pitch of 1.3 becomes 21 / 16 = 1.3125. The range holds 25 steps, and 1 is exactly one of
    // them, so the comparison in `loadEffect` is sound.
    return std::round(std::clamp(pitch, 0.5f, 2.0f) * kSteps) / kSteps;
}

}  // namespace

void openDevice() {
    if (device) return;
    if (!startMixer()) {
        logInfo("no sound: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device = std::make_unique<Device>();
    Mix_AllocateChannels(kChannelCount);
    // Brings in volumes that were set while there was no device.
    setMusicVolume(musicVolume);
    setEffectsVolume(effectsVolume);
}

void closeDevice() {
    if (!device) return;
    // Chunks and music must be freed while the mixer is still open.
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& path) {
    // The old music ends even if the new file turns out to be missing.
    stopMusic();
    // The file is checked first, so a missing one is logged on a machine without sound too.
    if (!isThere(path) || !device) return;
    device->music.reset(Mix_LoadMUS(files::fullPath(path).c_str()));
    if (!device->music || Mix_PlayMusic(device->music.get(), kForever) != 0) logMissing("sound", path);
}

void stopMusic() {
    if (device) device->music.reset();
}

void pauseMusic() {
    if (device) Mix_PauseMusic();
}

void resumeMusic() {
    if (device) Mix_ResumeMusic();
}

void preloadEffect(const std::string& path) {
    if (isThere(path) && device) loadEffect(path, 1);
}

int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Gives an id for a file that is there, so callers see much the same results with and without
    // sound.
    if (!device) return isThere(path) ? ++lastEffectId : -1;
    Effect& effect = loadEffect(path, usablePitch(pitch));
    if (!effect.chunk) return -1;

    const Uint64 now = SDL_GetTicks64();
    // A `lastStart` of 0 means that the effect has not been played yet.
    const bool repeated = effect.lastStart != 0 && now - effect.lastStart < kRepeatMillis;
    // Gives -1 when all channels are busy; the new effect is then left out and no other is cut
    // off.
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0 && (loop || !repeated)) {
        effect.lastStart = now;
        // Set before the start, since a channel keeps the volume of the effect it played last.
        Mix_Volume(channel, scaled(gain, MIX_MAX_VOLUME));
        // Panning only lowers the far side: at 0.5 the left gets 128 and the right is held at 255.
        Mix_SetPanning(channel, scaled(1 - pan, 255), scaled(1 + pan, 255));
        Mix_PlayChannel(channel, effect.chunk.get(), loop ? kForever : 0);
    }
    // An id is given even when nothing was started, so -1 is left to mean an unusable file. It is
    // a running count and not the channel's number.
    return ++lastEffectId;
}

void setMusicVolume(float volume) {
    musicVolume = volume;
    if (device) Mix_VolumeMusic(scaled(volume, MIX_MAX_VOLUME));
}

void setEffectsVolume(float volume) {
    effectsVolume = volume;
    if (device) Mix_MasterVolume(scaled(volume, MIX_MAX_VOLUME));
}

}  // namespace engine::audio
