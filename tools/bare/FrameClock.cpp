// A frame clock preloaded into a program under measurement (LD_PRELOAD), so that every program is timed by the same
// instrument, whoever wrote it. It counts the frames that the program shows, one for each buffer swap of its SDL
// window, and over a stretch of them after the start-up it measures:
//   cpu_ms   the processor time of the whole process, every thread and the system's share, over the frames shown;
//   median_ms  the median time from one shown frame to the next, and p95_ms its 95th percentile;
//   hwm_mib  the peak resident memory of the process so far;
//   renderer what the program's graphics context says it is drawn by.
// At the end of the stretch it writes one line to the report file and leaves the program running.
//
// FRAME_CLOCK_REPORT  the file to write (nothing is measured without it)
// FRAME_CLOCK_SKIP    frames shown before the stretch starts (default 100)
// FRAME_CLOCK_FRAMES  frames in the stretch (default 400)
// FRAME_CLOCK_START   a file: no frame counts until it exists, for a program that must first be brought to what is
//                     to be measured, past a title card for instance
//
// The script that uses it takes it from a release build, with no sanitizers, since it is loaded into programs that
// were not built here.
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
constexpr unsigned kVersionName = 0x1F02;   // GL_VERSION

double secondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

double nowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

long numberFrom(const char* name, long fallback, long least) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    return *end == '\0' && number >= least ? number : fallback;
}

double peakResidentMib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kib = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtod(line + 6, nullptr);
    }
    std::fclose(status);
    return kib / 1024;
}

// What the current context says of itself; asked while a frame is shown, when there is surely a current context.
std::string rendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(dlsym(RTLD_DEFAULT, "glGetString"));
    if (!getString) return "unknown";
    const auto* renderer = getString(kRendererName);
    const auto* version = getString(kVersionName);
    std::string name = renderer ? reinterpret_cast<const char*>(renderer) : "unknown";
    if (version) name += std::string("; ") + reinterpret_cast<const char*>(version);
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

class FrameClock {
public:
    FrameClock()
        : report_(std::getenv("FRAME_CLOCK_REPORT") ? std::getenv("FRAME_CLOCK_REPORT") : ""),
          skip_(numberFrom("FRAME_CLOCK_SKIP", 100, 0)),
          start_(std::getenv("FRAME_CLOCK_START") ? std::getenv("FRAME_CLOCK_START") : ""),
          frames_(numberFrom("FRAME_CLOCK_FRAMES", 400, 1)) {
        intervals_.reserve(static_cast<std::size_t>(frames_));
    }

    void frameShown() {
        if (report_.empty() || shown_ > skip_ + frames_) return;
        if (!started_) {
            started_ = start_.empty() || access(start_.c_str(), F_OK) == 0;
            if (!started_) return;
        }
        const double now = nowSeconds();
        if (shown_ == 0) renderer_ = rendererName();
        if (shown_ == skip_) startProcessor_ = processorSeconds();
        if (shown_ > skip_) intervals_.push_back(now - lastShown_);
        if (shown_ == skip_ + frames_) write(processorSeconds() - startProcessor_);
        lastShown_ = now;
        ++shown_;
    }

private:
    void write(double processor) {
        std::vector<double> sorted = intervals_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t count = sorted.size();
        const double median = count % 2 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
        // The nearest rank: the least interval that at least 95 in 100 do not exceed.
        const double p95 = sorted[(count * 95 + 99) / 100 - 1];
        // Written whole under another name first, so that a reader never sees half a line.
        const std::string partial = report_ + ".partial";
        std::FILE* file = std::fopen(partial.c_str(), "w");
        if (!file) return;
        std::fprintf(file, "frames %zu cpu_ms %.2f median_ms %.2f p95_ms %.2f hwm_mib %.1f renderer %s\n", count,
                     processor * 1000 / static_cast<double>(count), median * 1000, p95 * 1000, peakResidentMib(),
                     renderer_.c_str());
        std::fclose(file);
        std::rename(partial.c_str(), report_.c_str());
    }

    const std::string report_;
    const long skip_;
    const std::string start_;
    const long frames_;
    bool started_ = false;
    long shown_ = 0;
    double startProcessor_ = 0;
    double lastShown_ = 0;
    std::vector<double> intervals_;
    std::string renderer_;
};

FrameClock& frameClock() {
    static FrameClock clock;
    return clock;
}

std::mutex clockMutex;

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const std::lock_guard lock(clockMutex);
    frameClock().frameShown();
}
