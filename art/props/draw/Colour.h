#pragma once

#include <algorithm>
#include <cstdint>

namespace art::props {

/// A colour with premultiplied alpha, each channel from 0 to 1. The default is transparent.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    constexpr Colour() = default;
    /// An opaque colour written as 0xRRGGBB; implicit, so that palettes read as tables of numbers.
    constexpr Colour(uint32_t rgb)
        : Colour((rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1) {}
    constexpr Colour(double r, double g, double b, double a) : red(r), green(g), blue(b), alpha(a) {}

    static Colour ofPixel(uint32_t argb) {
        Colour colour(argb);
        colour.alpha = (argb >> 24) / 255.0;
        return colour;
    }
    uint32_t toPixel() const {
        const auto byte = [&](double channel) {
            return static_cast<uint32_t>(std::clamp(std::min(channel, alpha), 0.0, 1.0) * 255 + 0.5);
        };
        return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
    }

    constexpr Colour operator+(const Colour& c) const {
        return {red + c.red, green + c.green, blue + c.blue, alpha + c.alpha};
    }
    constexpr Colour faded(double opacity) const {
        return {red * opacity, green * opacity, blue * opacity, alpha * opacity};
    }
    constexpr Colour mixed(const Colour& other, double share) const { return faded(1 - share) + other.faded(share); }
    constexpr Colour over(const Colour& below) const { return *this + below.faded(1 - alpha); }

    /// As seen under `light` (1 leaves it as it is), with a warm highlight of strength `gleam` on top.
    constexpr Colour lit(double light, double gleam = 0) const {
        const double shine = gleam * alpha;
        return {red * light + shine, green * light + shine * 0.95, blue * light + shine * 0.85, alpha};
    }
};

inline constexpr Colour WHITE = 0xffffff;
inline constexpr Colour SHADOW = 0x140802;

}  // namespace art::props
