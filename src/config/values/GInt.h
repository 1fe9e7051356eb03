// An integer that never lies in memory, or in the save, as its plain value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class GInt {
public:
    GInt() : GInt(0) {}
    explicit GInt(int value) { setInt(value); }

    // Takes back the two words of getSaveString() unchanged; nothing unless the text has exactly two.
    static std::optional<GInt> fromSaveString(std::string_view text);
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

    int getInt() const { return static_cast<int>(static_cast<unsigned>(key_) + static_cast<unsigned>(masked_)); }
    // Every store draws a fresh key; a copy keeps it.
    void setInt(int value);
    void setInt(const char* text);

    std::string getString() const;
    // "key,masked"
    std::string getSaveString() const;

private:
    int key_;
    int masked_;
};

void fromText(std::string_view text, GInt& value);

}  // namespace pelmora
