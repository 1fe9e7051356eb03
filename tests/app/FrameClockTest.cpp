// The frame clock times the game beside programs built elsewhere, so a fault in it would skew every comparison. It is
// preloaded here into the bare program, drawn off screen, as the side-by-side measurement preloads it.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Process.h"
#include "support/Sandbox.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

struct Stretch {
    const char* what;
    int shown;         // frames that the bare program shows
    int skip, frames;  // the clock's stretch
    bool started;      // whether the file that the clock waits for exists
    bool reported;
};

class FrameClockTest : public testing::Test {
protected:
    // Runs the bare program for `stretch.shown` frames under the clock and gives its report, or "" when it wrote none.
    std::string run(const Stretch& stretch) {
        const std::string folder = sandbox.saveFolder();
        fs::create_directories(folder);
        const std::string report = folder + "/report.txt";
        const std::string start = folder + "/start";
        fs::remove(report);
        fs::remove(start);
        if (stretch.started) std::ofstream(start) << "";
        std::ostringstream environment;
        environment << "SDL_VIDEODRIVER=offscreen FRAME_CLOCK_REPORT=" << report << " FRAME_CLOCK_SKIP=" << stretch.skip
                    << " FRAME_CLOCK_FRAMES=" << stretch.frames << " FRAME_CLOCK_START=" << start
                    << " LD_PRELOAD=" BUILD_FOLDER "/pelmora-frameclock.so";
        Process bare("pelmora-bare " + std::to_string(stretch.shown), environment.str());
        EXPECT_EQ(bare.finish(), 0) << bare.output();
        std::ifstream file(report);
        std::string line;
        std::getline(file, line);
        return line;
    }

    Sandbox sandbox;
};

TEST_F(FrameClockTest, ReportsOnlyAWholeStretchAfterItsStart) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the clock times release builds only: a sanitizer's runtime must be loaded before it";
#endif
    const Stretch stretches[] = {
        {"a stretch within the run", 40, 5, 20, true, true},
        {"a stretch that ends with the run's last frame", 26, 5, 20, true, true},
        {"a stretch one frame longer than the run", 25, 5, 20, true, false},
        {"a clock that is never started", 40, 5, 20, false, false},
    };
    for (const Stretch& stretch : stretches) {
        const std::string line = run(stretch);
        if (!stretch.reported) {
            EXPECT_EQ(line, "") << stretch.what;
            continue;
        }
        int frames = 0;
        double cpu = 0, median = 0, p95 = 0, peak = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "frames %d cpu_ms %lf median_ms %lf p95_ms %lf hwm_mib %lf", &frames, &cpu,
                              &median, &p95, &peak),
                  5)
            << stretch.what << ": " << line;
        EXPECT_EQ(frames, stretch.frames) << stretch.what;
        EXPECT_GT(cpu, 0) << stretch.what;
        EXPECT_GT(median, 0) << stretch.what;
        EXPECT_GE(p95, median) << stretch.what;
        EXPECT_GT(peak, 1) << stretch.what;
        EXPECT_THAT(line, testing::HasSubstr(" renderer ")) << stretch.what;
    }
}

}  // namespace
}  // namespace pelmora::test
