// An 8-bit colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Tints: channel by channel, with white changing nothing.
    constexpr Color operator*(Color o) const {
        constexpr auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(r, o.r), times(g, o.g), times(b, o.b), times(a, o.a)};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace engine
