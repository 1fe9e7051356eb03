// Three fixed moments look as they did: the crowded fight, the home screen at rest and an open panel, each played by
// its script in this folder and held to the picture of the same name beside it. A change of look that is meant is
// taken in with scripts/refresh-shots.sh.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Likeness.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScenes = SOURCE_FOLDER "/tests/shots";
const fs::path kOutput = BUILD_FOLDER "/tests/shots";
constexpr const char* kWindow = "1136x640";
// Set by the refresh script: the scenes are played twice and their pictures become the references.
constexpr const char* kRefresh = "PELMORA_REFRESH_SHOTS";

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// Plays the scene and writes what the window shows at its end. Nothing on success, or else what the driver said.
std::string takeShot(const std::string& scene, const fs::path& picture) {
    fs::create_directories(kOutput);
    const fs::path script = kOutput / (scene + ".play");
    const fs::path log = kOutput / (scene + ".log");
    std::ofstream(script) << contentsOf(kScenes / (scene + ".play")) << "shot " << picture.string() << "\n";
    const std::string command = fmt::format("'{}/pelmora-drive' --window {} '{}' >'{}' 2>&1", BUILD_FOLDER, kWindow,
                                            script.string(), log.string());
    return std::system(command.c_str()) == 0 ? "" : fmt::format("{} failed:\n{}", command, contentsOf(log));
}

std::optional<engine::Pixels> load(const fs::path& file) {
    return engine::readPicture(file.string(), engine::PixelFormat::Rgba8888);
}

// Plays the scene a second time, and keeps the picture as the reference only if both are the same.
void refresh(const std::string& scene, const fs::path& shot) {
    const fs::path again = kOutput / (scene + "-again.png");
    ASSERT_EQ(takeShot(scene, again), "");
    const auto first = load(shot);
    const auto second = load(again);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->bytes == second->bytes)
        << scene << " is not drawn the same twice: " << describe(compare(*first, *second));
    fs::copy_file(shot, kScenes / (scene + ".png"), fs::copy_options::overwrite_existing);
}

class ShotsTest : public testing::TestWithParam<const char*> {};

TEST_P(ShotsTest, LooksAsItsReferenceDoes) {
    const std::string scene = GetParam();
    const fs::path shot = kOutput / (scene + ".png");
    const fs::path difference = kOutput / (scene + "-difference.png");
    fs::remove(difference);
    ASSERT_EQ(takeShot(scene, shot), "");
    if (std::getenv(kRefresh)) return refresh(scene, shot);

    const fs::path referenceFile = kScenes / (scene + ".png");
    const auto reference = load(referenceFile);
    ASSERT_TRUE(reference) << "there is no picture at " << referenceFile << "; scripts/refresh-shots.sh takes one";
    const auto taken = load(shot);
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->size(), reference->size()) << shot << " is not the size of " << referenceFile;

    const Likeness likeness = compare(*reference, *taken);
    if (isAlike(likeness)) return;
    engine::writePng(likeness.picture, difference.string());
    ADD_FAILURE() << scene << " has changed: " << describe(likeness) << ".\n  The new picture is " << shot << "; in "
                  << difference << " the differing pixels are red and the softened ones yellow.\n"
                  << "  If the change is meant, scripts/refresh-shots.sh takes new references.";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShotsTest, testing::Values("fight", "home", "panel"),
                         [](const auto& scene) { return std::string(scene.param); });

}  // namespace
}  // namespace pelmora::test
