/*
 * Keeps a text file with one hash for the whole bake on its first line, then a line with hash and
 * path for each output. Hashes are combined with the tool's own by XOR before they are stored or
 * compared, so a change of tool makes them differ. The constructor loads the record, the marks
 * change it in memory, and only save() writes it.
 */
#include "bake/Ledger.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "bake/Files.h"

namespace bake {
namespace {

constexpr const char* kFileName = ".baked";

}  // namespace

// Without a file the reads fail and the record stays empty. A path runs to the end of its line, so
// it may contain spaces.
Ledger::Ledger(std::filesystem::path assets, size_t toolHash) : assets_(std::move(assets)), toolHash_(toolHash) {
    std::ifstream file(assets_ / kFileName);
    file >> contentHash_;
    size_t hash = 0;
    for (std::string output; std::getline(file >> hash >> std::ws, output);) inputHashes_[output] = hash;
}

bool Ledger::isCurrent(size_t contentHash) const {
    return contentHash_ == (contentHash ^ toolHash_) &&
           std::ranges::all_of(inputHashes_, [&](const auto& entry) { return exists(assets_ / entry.first); });
}

bool Ledger::isCurrent(const Job& job) const {
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto entry = inputHashes_.find(output);
        return entry != inputHashes_.end() && entry->second == (job.inputHash ^ toolHash_) && exists(assets_ / output);
    });
}

// The entry is kept, not erased, so that removeAllBut() still knows the file if the bake stops
// before markDone().
void Ledger::markPending(const Job& job) {
    for (const std::string& output : job.outputs) inputHashes_[output] = 0;
}

void Ledger::markDone(const Job& job) {
    for (const std::string& output : job.outputs) inputHashes_[output] = job.inputHash ^ toolHash_;
}

void Ledger::removeAllBut(const Jobs& jobs) {
    std::set<std::string> wanted;
    for (const Job& job : jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
    std::erase_if(inputHashes_, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        // The file, then each folder that this leaves empty.
        std::error_code notEmpty;
        // The path is relative, so "a/b.png" leads to "a" and then to nothing, and the assets
        // folder itself stays. remove() fails on a folder that still holds something, which ends
        // the climb.
        std::filesystem::path path = entry.first;
        while (!path.empty() && remove(assets_ / path, notEmpty)) path = path.parent_path();
        return true;
    });
}

void Ledger::save(size_t contentHash) const {
    std::string text = fmt::format("{}\n", contentHash ^ toolHash_);
    for (const auto& [output, hash] : inputHashes_) text += fmt::format("{} {}\n", hash, output);
    // writeFile() does not create folders.
    create_directories(assets_);
    writeFile(assets_ / kFileName, text);
}

}  // namespace bake
