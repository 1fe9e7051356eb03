/*
 * Checks that sound calls keep working when no device opens or a file can't be decoded, and that
 * the log names the file at fault. Each test chooses an SDL driver and opens the device itself,
 * while the fixture provides a short beep in the sandbox and closes the device afterwards.
 */
#include "engine/platform/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/Sandbox.h"

namespace engine::audio {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;

// Eight samples of 8-bit mono at 8000 Hz.
constexpr auto kBeep =
    "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x08\0\0\0zAzAzAzA"sv;

class AudioTest : public testing::Test {
protected:
    AudioTest() { sandbox.addAsset("beep.wav", kBeep); }
    ~AudioTest() override { closeDevice(); }

    // SDL looks at this variable when audio starts, so it has to be set before the device is
    // opened.
    static void openWith(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        openDevice();
    }

    pelmora::test::Sandbox sandbox;
};

TEST_F(AudioTest, WithNoDeviceSoundsAreAcceptedAndOnlyMissingOnesReported) {
    openWith("no-such-driver");
    setMusicVolume(0.5f);
    playMusic("beep.wav");
    pauseMusic();
    EXPECT_GE(playEffect("beep.wav"), 0);
    EXPECT_THAT(sandbox.log(), testing::Not(HasSubstr("beep.wav")));
    EXPECT_EQ(playEffect("absent.mp3"), -1);
    EXPECT_THAT(sandbox.log(), HasSubstr("absent.mp3"));
}

TEST_F(AudioTest, AMalformedSoundIsLoggedWithItsPathAndOthersPlayOn) {
    openWith("dummy");
    sandbox.addAsset("effect.mp3", "no sound at all");
    sandbox.addAsset("music.mp3", "");
    EXPECT_EQ(playEffect("effect.mp3", false, 1.5f), -1);
    playMusic("music.mp3");
    EXPECT_THAT(sandbox.log(), testing::AllOf(HasSubstr("effect.mp3"), HasSubstr("music.mp3")));

    // The device that has just refused both files must still take a good one.
    playMusic("beep.wav");
    EXPECT_GE(playEffect("beep.wav", true, 1.5f, -1, 0.5f), 0);
    EXPECT_THAT(sandbox.log(), testing::Not(HasSubstr("beep.wav")));
}

}  // namespace
}  // namespace engine::audio
