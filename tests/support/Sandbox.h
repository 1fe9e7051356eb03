// Gives a test its own asset and save folders and collects what is logged meanwhile.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace pelmora::test {

class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    // Writes a file into the asset folder, making its folders.
    void addAsset(const std::string& path, std::string_view contents) const;

    std::string assetFolder() const { return root_ + "/assets"; }
    std::string saveFolder() const { return root_ + "/save"; }

    // Every line logged so far.
    std::string log() const;

private:
    std::string root_;
    mutable std::mutex logMutex_;
    std::string log_;
};

}  // namespace pelmora::test
