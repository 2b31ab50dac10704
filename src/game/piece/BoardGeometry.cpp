/*
 * Holds the board's coordinates and works out from them where checkers are drawn and whether a
 * spot belongs to a point. Each slot has a line, and a checker's place is a distance from that
 * line's start. Distances shrink towards the far edge to give the perspective.
 */
#include "game/piece/BoardGeometry.h"

#include <algorithm>
#include <cmath>

#include "game/app/Game.h"
#include "game/util/Line.h"

namespace game {

// axis() indexes this table by slot, so the order of the entries must match the slot numbers.
// Being `constinit`, it is ready before any dynamic initialisation.
constinit const std::array<Line, slots::COUNT> Game::lines{{
    // The near row, from right to left
    {{783.9F, 444.8F}, {751, 247.7F}},
    {{727.75F, 444.8F}, {700.9F, 247.7F}},
    {{672.45F, 444.8F}, {650.8F, 247.7F}},
    {{621.05F, 444.8F}, {603.45F, 247.7F}},
    {{566.9F, 444.8F}, {554.05F, 247.7F}},
    {{514.1F, 444.8F}, {505.95F, 247.7F}},
    {{405.8F, 444.8F}, {412.55F, 247.7F}},
    {{353.65F, 444.8F}, {367.9F, 247.7F}},
    {{300.15F, 444.8F}, {317.1F, 247.7F}},
    {{246.05F, 444.8F}, {271.1F, 247.7F}},
    {{193.9F, 444.8F}, {219.6F, 247.7F}},
    {{139.75F, 444.8F}, {171.6F, 247.7F}},
    // The far row, from left to right
    {{198.65F, 50.75F}, {179.7F, 215.2F}},
    {{242.65F, 50.75F}, {227.75F, 215.2F}},
    {{285.95F, 50.75F}, {271.1F, 215.2F}},
    {{331.3F, 50.75F}, {320.5F, 215.2F}},
    {{374.6F, 50.75F}, {368.6F, 215.2F}},
    {{419.75F, 50.75F}, {414.45F, 215.2F}},
    {{502.6F, 50.75F}, {508.75F, 215.2F}},
    {{547.25F, 50.75F}, {554.75F, 215.2F}},
    {{591.2F, 50.75F}, {602.75F, 215.2F}},
    {{635.25F, 50.75F}, {650.85F, 215.2F}},
    {{680.6F, 50.75F}, {698.1F, 215.2F}},
    {{724.55F, 50.75F}, {742.8F, 215.2F}},
    // The bars and the trays, the own one first
    {{460.6F, 398.65F}, {460.6F, 247.7F}},
    {{460.6F, 85.9F}, {460.6F, 215.2F}},
    {{864.65F, 444.8F}, {824.75F, 247.7F}},
    {{786.15F, 50.75F}, {819.35F, 215.2F}},
}};

constinit const std::array<engine::Point, 4> Game::dices{{{610, 186}, {525, 186}, {178, 186}, {271, 186}}};

}  // namespace game

namespace game::geometry {
namespace {

using engine::Point;

constexpr float STEP = Config::CHECKERS_HEIGHT;
constexpr float FAR_EDGE = 31.75F;
constexpr float NEAR_EDGE = 463.8F;
constexpr float FAR_SCALE = 0.8F;
constexpr float DROP_REACH_ACROSS = 35;
constexpr float DROP_REACH_ALONG = 300;

const Line& axis(SlotIndex slot) {
    return Game::lines[static_cast<std::size_t>(slot)];
}

Point along(SlotIndex slot, float distance) {
    const Line& line = axis(slot);
    const Point unit = line.unit();
    // Dividing by the vector's length makes `distance` count in board units, whatever length
    // unit() returns.
    const float share = distance / std::hypot(unit.x, unit.y);
    return {line.startX() + unit.x * share, line.startY() + unit.y * share};
}

}  // namespace

float perspectiveScale(float y) {
    // The scale is 0.8 at y = 31.75, 0.9 halfway at 247.775 and 1 at 463.8; the clamp keeps these
    // limits beyond the edges.
    return FAR_SCALE + (1 - FAR_SCALE) * std::clamp((y - FAR_EDGE) / (NEAR_EDGE - FAR_EDGE), 0.F, 1.F);
}

bool growsDown(SlotIndex slot) {
    return axis(slot).unit().y > 0;
}

Point checkerPlace(SlotIndex slot, int place) {
    // Each full column starts a new layer, shifted by half a step: place COLUMN + 1 lies 1 + 0.5 =
    // 1.5 steps from the start.
    const int layer = place / COLUMN;
    const float distance = static_cast<float>(place % COLUMN) * STEP + static_cast<float>(layer) * STEP / 2;
    const Point unscaled = along(slot, distance);
    if (slot == slots::MY_BAR || slot == slots::OPPONENT_BAR) return unscaled;
    // The scale is taken at the unscaled place and then applied to the whole distance. The bars
    // return before this, with even steps.
    return along(slot, distance * perspectiveScale(unscaled.y));
}

Point ghostPlace(SlotIndex slot, int count) {
    // The own tray has one fixed ghost place, whatever `count` is.
    if (slot == slots::MY_TRAY) return along(slot, COLUMN * STEP);
    float distance = 0;
    // Only the unfinished column counts, so a count of exactly COLUMN puts the ghost back at the
    // line's start. Each step is scaled at its own checker's place.
    for (int place = 0; place < count % COLUMN; ++place) {
        distance += STEP * perspectiveScale(checkerPlace(slot, place).y);
    }
    return along(slot, distance);
}

bool isCheckerInside(SlotIndex point, Point checkPoint) {
    const Line& line = axis(point);
    // The reach along the point is measured in y from the line's start, in both directions. Near
    // points accept y from 144.8 and far ones up to 350.75, so in the band between them y alone
    // does not tell the rows apart.
    return line.getDistance(checkPoint) <= DROP_REACH_ACROSS &&
           std::abs(checkPoint.y - line.startY()) <= DROP_REACH_ALONG;
}

}  // namespace game::geometry
