// Music and sound effects by name, the name being a path without ".mp3". Each is on while its volume is above 0.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// Where the settings store keeps the two volumes, from 0 to 1.
inline constexpr const char* kMusicVolumeKey = "bgMusicVolume";
inline constexpr const char* kEffectVolumeKey = "effectMusicVolume";

class AudioResource {
public:
    static AudioResource* shareAudioResource();
    virtual ~AudioResource() = default;

    // Remembers the name even while music is off, so that it starts when music is switched on. True while it is on.
    bool playBgSound(const std::string& name);
    void stopBgSound();

    // The effect's id; -1 when effects are off or there is no such file.
    int playEffect(const std::string& name, bool loop = false);
    int playEffect(const std::string& /*group*/, const std::string& name, bool loop) { return playEffect(name, loop); }
    void clear() { effectGroups_.clear(); }

    void setVolumeBgSound(float volume);
    void setVolumeEffect(float volume);

    virtual const std::string& getBgMusicFile() const { return musicFile_; }
    virtual void setBgMusicFile(const std::string& name) { musicFile_ = name; }
    virtual bool getIsBgMusicOpen() const { return musicOn_; }
    virtual void setIsBgMusicOpen(bool on);
    virtual bool getIsSoundEffectOpen() const { return effectsOn_; }
    virtual void setIsSoundEffectOpen(bool on) { effectsOn_ = on; }

private:
    AudioResource();

    std::string musicFile_;
    bool musicOn_ = false;
    bool effectsOn_ = false;
    std::map<std::string, std::vector<int>> effectGroups_;
};

// Plays the effect of a resource key, or of a plain name, once. Empty text plays nothing.
void playSound(std::string_view key);

}  // namespace pelmora
