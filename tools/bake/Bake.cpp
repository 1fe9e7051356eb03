/*
 * Hashes the content folder, stops at once if the ledger already holds that hash, and otherwise
 * plans the jobs, drops the current ones and runs the rest on several threads. Planning expands
 * the sources in parallel but adds their jobs one by one, since the job list, tables and pictures
 * are not locked. Failures are gathered as messages, and any met while planning ends the bake
 * before the ledger is changed or a job run.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "bake/Files.h"
#include "bake/Ledger.h"
#include "bake/Pictures.h"
#include "bake/Sounds.h"
#include "bake/Tables.h"
#include "bake/Templates.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<const char*, const char*> kFonts[] = {{"Lato-Bold.ttf", "fonts/default.ttf"},
                                                          {"Lato-Black.ttf", "fonts/heading.ttf"}};

// Every file of the content folder, in name order and relative to it.
std::vector<fs::path> listFiles(const fs::path& content) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(content));
    }
    // Directory iteration has no set order; sorting keeps the content hash and the order of jobs
    // the same from run to run.
    std::ranges::sort(files);
    return files;
}

bool isSource(const fs::path& file) {
    const char first = file.filename().string().front();
    return first != '_' && first != '.' && (file.extension() == ".xml" || file.extension() == ".svg");
}

class Baker {
public:
    explicit Baker(const Options& options) : options_(options), ledger_(options.assets, options.toolHash) {}

    Result run() {
        attempt([&] { bake(); });
        return {std::move(written_), {errors_.begin(), errors_.end()}};
    }

private:
    void bake() {
        std::vector<fs::path> files = listFiles(options_.content);
        const size_t contentHash = hashContent(files);
        if (ledger_.isCurrent(contentHash)) return;

        std::erase_if(files, std::not_fn(isSource));
        plan(files);
        if (!errors_.empty()) return;

        // Needs the full job list: once the current jobs are struck out below, their outputs would
        // look like leftovers.
        ledger_.removeAllBut(jobs_);
        std::erase_if(jobs_, [&](const Job& job) { return ledger_.isCurrent(job); });
        // Saved first, so that an interrupted bake leaves no half-written file that passes for finished.
        for (const Job& job : jobs_) ledger_.markPending(job);
        ledger_.save();
        runJobs();
        // After a failure 0 is stored in place of the hash, so the run is not recorded as complete
        // for this content.
        ledger_.save(errors_.empty() ? contentHash : 0);
    }

    size_t hashContent(const std::vector<fs::path>& files) const {
        size_t hash = hashOf(options_.scrambleAlphabet, hashOf(options_.fonts.string() + options_.soundFont.string()));
        for (const fs::path& file : files)
            hash = hashOf(readFile(options_.content / file), hashOf(file.string(), hash));
        return hash;
    }

    void plan(const std::vector<fs::path>& sources) {
        Templates templates(options_.content);
        std::vector<Element> expanded(sources.size());
        inParallel(sources.size(), [&](size_t i) { expanded[i] = templates.expand(options_.content / sources[i]); });
        if (!errors_.empty()) return;

        // Each source has its own attempt, so one bad file does not hide the errors of the next.
        for (size_t i = 0; i < sources.size(); ++i) attempt([&] { addSource(sources[i], std::move(expanded[i])); });
        pictures_.plan(jobs_);
        tables_.plan(options_.scrambleAlphabet, jobs_);
        if (!options_.fonts.empty()) addFonts();
        checkOutputs();
    }

    void addSource(const fs::path& path, Element root) {
        const fs::path folder = *path.begin();
        const fs::path inside = path.lexically_relative(folder);
        if (path.extension() == ".svg") {
            pictures_.add(root);
        } else if (folder == "config") {
            // Both config/items.xml and config/items/rare.xml go in under "items": the first part
            // of the path below config, without its extension.
            tables_.add(inside.begin()->stem(), std::move(root));
        } else if (folder == "sound") {
            planSounds(root, options_.soundFont, jobs_);
        } else if (folder != "layouts" && folder != "fighters") {
            throw Error(root.place, "nothing is baked from XML in this folder");
        } else if (root.name == "Layouts") {
            addLayouts(root);
        } else {
            fs::path output = folder == "layouts" ? inside : path;
            addLayout(root.get("file", output.replace_extension(".csb").string()), root);
        }
    }

    // A Sheet is copied to the front of each layout that follows it, not of those before: with
    // Sheet a, Layout x, Sheet b, Layout y, x gets a, and y gets a and b.
    void addLayouts(Element& root) {
        std::vector<Element> sheets;
        for (Element& child : root.children) {
            if (child.name == "Sheet") {
                sheets.push_back(child);
                continue;
            }
            child.children.insert(child.children.begin(), sheets.begin(), sheets.end());
            addLayout(child.require("file"), child);
        }
    }

    // `output` comes by value, since it may be the layout's own "file", which is removed here.
    void addLayout(std::string output, Element& layout) {
        if (layout.name != "Layout") throw Error(layout.place, "expected <Layout>");
        layout.remove("file");
        jobs_.push_back(fileJob(layout.place, std::move(output), layout.print()));
    }

    void addFonts() {
        for (const auto& [font, output] : kFonts) {
            jobs_.push_back(fileJob(Place::startOf(options_.fonts / font), output, readFile(options_.fonts / font)));
        }
    }

    void checkOutputs() const {
        std::map<fs::path, Place> makers;
        for (const Job& job : jobs_) {
            for (const std::string& output : job.outputs) {
                // Normalised first, so that ui/../a.png and a.png count as the same output, and
                // ui/../../a.png is caught as ../a.png.
                const fs::path path = fs::path(output).lexically_normal();
                if (!path.has_filename() || path.is_absolute() || *path.begin() == "..") {
                    throw Error(job.place, "'{}' is not a path inside the assets folder", output);
                }
                const auto [first, fresh] = makers.emplace(path, job.place);
                if (!fresh) throw Error(job.place, "'{}' is already made at {}", output, first->second.text());
            }
        }
    }

    // The steps of all jobs share one queue, and whoever finishes a job's last step writes its files.
    void runJobs() {
        std::vector<std::pair<size_t, size_t>> queue;
        std::vector<std::atomic<size_t>> stepsLeft(jobs_.size());
        for (size_t job = 0; job < jobs_.size(); ++job) {
            auto& steps = jobs_[job].steps;
            // A job is finished by its last step, so one without steps gets an empty step, or its
            // files would never be written.
            if (steps.empty()) steps.emplace_back([] {});
            stepsLeft[job] = steps.size();
            for (size_t step = 0; step < steps.size(); ++step) queue.emplace_back(job, step);
        }
        inParallel(queue.size(), [&](size_t i) {
            const auto [job, step] = queue[i];
            jobs_[job].steps[step]();
            // With three steps the count goes 3, 2, 1, 0, and only the thread that reaches 0
            // finishes the job. A step that throws skips the countdown, so its job is neither
            // written nor marked done.
            if (--stepsLeft[job] == 0) finish(jobs_[job]);
        });
    }

    void finish(const Job& job) {
        for (const std::string& output : job.outputs) create_directories((options_.assets / output).parent_path());
        job.write(options_.assets);
        const std::scoped_lock lock(mutex_);
        ledger_.markDone(job);
        written_.insert(written_.end(), job.outputs.begin(), job.outputs.end());
    }

    void inParallel(size_t count, const std::function<void(size_t)>& work) {
        // Each worker claims the next index until the count is reached. The threads join as
        // `workers` is destroyed, so the call returns with all work done; `next` is declared first
        // in order to outlive them.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i = next++; i < count; i = next++) attempt([&] { work(i); });
            });
        }
    }

    // Notes a failure and goes on, so that one run reports as many as it can.
    void attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            // By now work() has unwound and released the lock that finish() may have held; one
            // thread cannot lock this mutex twice.
            const std::scoped_lock lock(mutex_);
            errors_.insert(error.what());
        }
    }

    const Options& options_;
    Ledger ledger_;
    Tables tables_;
    Pictures pictures_;
    Jobs jobs_;
    std::mutex mutex_;
    std::vector<std::string> written_;
    // A set, so that a message met through several sources is reported once, and the order does
    // not depend on which thread failed first.
    std::set<std::string> errors_;
};

}  // namespace

Result run(const Options& options) {
    return Baker(options).run();
}

}  // namespace bake

#ifdef __SANITIZE_ADDRESS__
// The font library behind the SVG renderer never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif
