// The record, kept in the assets folder, of what was baked there and from what.
#pragma once

#include <filesystem>
#include <map>

#include "bake/Job.h"

namespace bake {

class Ledger {
public:
    // `toolHash` stands for the tool itself: what another version of it baked is out of date.
    Ledger(std::filesystem::path assets, size_t toolHash);

    // Whether the last bake was complete, started from the same content and still has all its files.
    bool isCurrent(size_t contentHash) const;
    bool isCurrent(const Job& job) const;

    void markPending(const Job& job);
    void markDone(const Job& job);

    // Deletes the files of earlier bakes that none of the jobs makes. Files put there by others are left alone.
    void removeAllBut(const Jobs& jobs);

    // Without a content hash the bake counts as unfinished.
    void save(size_t contentHash = 0) const;

private:
    std::filesystem::path assets_;
    size_t toolHash_;
    size_t contentHash_ = 0;
    std::map<std::string, size_t> inputHashes_;  // by output
};

}  // namespace bake
