// Music and sound effects by path. With no sound device every call is accepted and nothing is heard.
#pragma once

#include <string>

namespace engine::audio {

// For the host. Until a device is open, sounds are only checked for being there.
void openDevice();
void closeDevice();

// Loops until stopped, replacing what was playing.
void playMusic(const std::string& path);
void stopMusic();
void pauseMusic();
void resumeMusic();

void preloadEffect(const std::string& path);
// Returns an id for the effect, or -1 when the file is unusable. `pan` runs from -1 (left) to 1 (right).
int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);

// Volumes run from 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

}  // namespace engine::audio
