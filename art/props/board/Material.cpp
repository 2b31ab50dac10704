/*
 * Gives a material its look by mixing a dark and a light colour through a grain. Each grain is
 * worked out once as a square tile whose alpha says how much of the light colour shows. `colourAt`
 * reads single pixels of that tile for the shaders, while `fill` uses it as a repeating cairo
 * mask, so both show the same pattern.
 */
#include "props/board/Material.h"

#include "props/draw/Noise.h"

#include <array>
#include <cmath>
#include <mutex>

namespace art::props {
namespace {

/// The side of a grain's repeating tile, in pixels.
constexpr int TILE = 1024;
// LACQUER has to stay the last grain, because the arrays of tiles are sized by it.
constexpr size_t GRAINS = static_cast<size_t>(Grain::LACQUER) + 1;

/// Growth rings: wood lightens slowly through a season and darkens at its end.
double ring(double age) {
    // Brightness climbs over the first 0.7 of a season, holds until 0.78 and drops to 0 at its
    // end.
    const double season = age - std::floor(age);
    return smoothStep(0, 0.7, season) * smoothStep(1, 0.78, season);
}

/// From 0 for the material's dark colour to 1 for its light one, over the unit square.
double lightness(Grain grain, double x, double y) {
    // Rings are counted along x, so the streaks run along y. Whole factors such as 44, 20 and 22
    // let the rings meet again at the tile's edge; a fraction would leave a seam.
    switch (grain) {
        case Grain::WOOD: {
            const double age = x * 44 + noise(x, y, 5, 2, 3) * 13 + noise(x, y, 60, 9) * 0.5;
            return 0.3 * ring(age) + 0.5 * noise(x, y, 12, 1, 3) + 0.42 * noise(x, y, 420, 22, 2) - 0.1;
        }
        case Grain::BURL: {
            const double age = x * 20 + noise(x, y, 4, 2, 4) * 17;
            const double pores = smoothStep(0.62, 0.9, noise(x, y, 640, 70));
            return 0.17 * ring(age) + 0.11 * ring(age * 5) + 0.52 * noise(x, y, 5, 3, 4) + 0.14 * noise(x, y, 380, 30) +
                   0.12 * noise(x, y, 9, 70, 2) - 0.16 * pores;
        }
        case Grain::STRIPED:
            return 0.85 * smoothStep(0.4, 0.52, ring(x * 22 + noise(x, y, 9, 6, 2) * 3.4)) +
                   0.15 * noise(x, y, 300, 40);
        case Grain::CANE: {
            const double cane = std::floor(x * 20);
            // Each cane has four joints to the tile, shifted by 0.37 from its neighbour's so that
            // they do not line up; `joint` is 0 at the joint itself.
            const double joint = std::abs(std::fmod(y * 4 + cane * 0.37, 1) - 0.5);
            return (0.35 + 0.65 * std::sqrt(std::sin((x * 20 - cane) * TURN / 2))) *
                   (0.55 + 0.45 * smoothStep(0.004, 0.03, joint)) * (0.65 + 0.45 * noise(x, y, 340, 5, 2));
        }
        case Grain::MARBLE: {
            const double vein = std::abs(std::sin((x * 2 + y + noise(x, y, 4, 4, 6) * 3) * TURN));
            return 0.5 * std::pow(vein, 0.35) + 0.55 * noise(x, y, 7, 7, 5);
        }
        case Grain::BRUSHED: return 0.45 * noise(x, y, 500, 6, 2) + 0.55 * noise(x, y, 2, 3, 2);
        case Grain::FELT: return 0.6 * noise(x, y, 400, 400, 2) + 0.4 * noise(x, y, 6, 6, 3);
        case Grain::LEATHER: return 0.4 * smoothStep(0, 0.45, pebbles(x, y, 130)) + 0.65 * noise(x, y, 5, 5, 4);
        case Grain::LACQUER: return noise(x, y, 5, 4, 4);
    }
    return 0;
}

/// The grain as the alpha of a picture, made on first use by whichever job comes first.
const Picture& tileOf(Grain grain) {
    static std::array<Picture, GRAINS> tiles;
    static std::array<std::once_flag, GRAINS> made;
    const auto index = static_cast<size_t>(grain);
    // A flag for each grain lets jobs build different tiles at once, while those that want the
    // same one wait until it is finished.
    std::call_once(made[index], [&] {
        Picture tile(TILE, TILE);
        for (int y = 0; y < TILE; ++y) {
            for (int x = 0; x < TILE; ++x) {
                tile.at(x, y) = WHITE.faded(lightness(grain, (x + 0.5) / TILE, (y + 0.5) / TILE)).toPixel();
            }
        }
        tiles[index] = std::move(tile);
    });
    return tiles[index];
}

}  // namespace

Colour Material::colourAt(Point point) const {
    // The mask works as a remainder only because TILE is a power of two. Rounding down first makes
    // negative units wrap too: pixel -1 becomes 1023.
    const auto wrap = [](double units) { return static_cast<int>(std::floor(units * Sketch::DENSITY)) & (TILE - 1); };
    return dark.mixed(light, Colour::ofPixel(tileOf(grain).at(wrap(point.x), wrap(point.y))).alpha);
}

void Material::fill(cairo_t* canvas, int cut, double degrees) const {
    props::fill(canvas, dark);
    cairo_save(canvas);
    // Preserving the path lets callers stroke, clip or fill the same shape afterwards.
    cairo_clip_preserve(canvas);
    cairo_rotate(canvas, degrees / 360 * TURN);
    cairo_scale(canvas, 1 / Sketch::DENSITY, 1 / Sketch::DENSITY);
    // Each cut shifts the tile by 137 and 311 pixels, so neighbouring pieces do not repeat the
    // same figure.
    tileOf(grain).setAsSource(canvas, cut * 137, cut * 311);
    // The canvas owns its source and drops it when `setColour` sets another, so the mask needs a
    // reference of its own, released below.
    cairo_pattern_t* mask = cairo_pattern_reference(cairo_get_source(canvas));
    cairo_pattern_set_extend(mask, CAIRO_EXTEND_REPEAT);
    setColour(canvas, light);
    cairo_mask(canvas, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(canvas);
}

}  // namespace art::props
