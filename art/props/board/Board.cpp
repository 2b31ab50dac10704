/*
 * Draws the pictures of one skin and sets checkers out on them. The case starts as a flat, unlit
 * plan from `drawMarquetry`; a shader then takes a point of the picture, projects it back onto the
 * plan at the heights of frame, floor and base, and blends what it finds there. Signed distances
 * to the case and its walls decide which surface is seen and soften the edges. The checker methods
 * pair the skin's two styles with one emblem, and the set-up methods place those sketches from
 * back to front.
 */
#include "props/board/Board.h"

#include "props/board/Checker.h"
#include "props/board/Marquetry.h"
#include "props/board/Perspective.h"
#include "props/draw/Noise.h"
#include "props/draw/Space.h"
#include "props/draw/SvgSheet.h"

namespace art::props {
namespace {

using namespace perspective;

/// Above the field and below it.
constexpr double FRAME_HEIGHT = 13;
constexpr double BASE_HEIGHT = -6;
constexpr double BEVEL = 3.5;

// Negative inside the case.
double distanceToCase(Point plan) {
    return distanceToBox(plan, CASE_X, CASE_Y, 11);
}

/// Positive inside the fields and the trays.
double distanceToWalls(Point plan) {
    // Folding x onto one side lets a single field and tray stand for both halves.
    const double x = std::abs(plan.x);
    const double field = distanceToBox({x - (BAR + FIELD_END) / 2, plan.y}, (FIELD_END - BAR) / 2, HALF_DEPTH, 4);
    const double trays =
        distanceToBox({x - (TRAY_START + TRAY_END) / 2, plan.y}, (TRAY_END - TRAY_START) / 2, HALF_DEPTH, 4);
    // The inner maximum cuts the trays apart with a bar 12 units deep round MIDLINE, the minimum
    // joins them to the field, and the minus sign turns the result positive inside.
    return -std::min(field, std::max(trays, 6 - std::abs(plan.y - MIDLINE)));
}

// Negative on the top of the frame, that is inside the case but outside the fields and trays.
double distanceToFrame(Point plan) {
    return std::max(distanceToCase(plan), distanceToWalls(plan));
}

/// Lights the plan's surfaces and finds which of them is seen at a point of the picture.
class CaseShader {
public:
    explicit CaseShader(const Sketch& plan, const Skin& skin) : _plan(plan), _skin(skin) {}

    Colour operator()(Point screen) const {
        const Point top = toPlan(screen, FRAME_HEIGHT);
        const double toFrame = distanceToFrame(top);
        const double toOutside = distanceToCase(top);
        // The tests overlap the edges by one unit, so that a colour lies ready beneath the frame
        // where `coverage` makes its edge partly transparent.
        Colour colour = toOutside > -1 ? outside(screen, toOutside) : Colour();
        if (toFrame > -1 && toOutside < -1) colour = inside(screen, toFrame);
        if (toFrame < 1) colour = colour.mixed(frame(top, toFrame), coverage(toFrame));

        // The lamp's pool of light.
        const double x = (screen.x - 430) / 520;
        const double y = (screen.y - 230) / 380;
        const double fall = x * x + y * y;
        // At the pool's centre, (430, 230), the light is 1.07 with the full gleam; 520 units to
        // the right `fall` is 1, the light is 0.85 and the gleam is gone.
        return colour.lit(1.07 - 0.22 * fall, 0.035 * smoothStep(0.6, 0, fall));
    }

private:
    // The plan counts from its centre and the sketch from its corner, hence the shift.
    Colour surfaceAt(Point plan) const {
        return _plan.colourAt({plan.x + _plan.centre().x, plan.y + _plan.centre().y});
    }

    /// The shadow on the table and the front of the case.
    Colour outside(Point screen, double toTopEdge) const {
        const double toShadow = distanceToCase(toPlan({screen.x - 2, screen.y - 4}));
        const Point base = toPlan(screen, BASE_HEIGHT);
        const double down = std::clamp(toTopEdge / 11, 0.0, 1.0);
        // Swapping the coordinates lays the grain along the front. It darkens from 0.72 at the top
        // edge to 0.32 at 11 units below.
        const Colour front = _skin.frame.colourAt({screen.y, base.x}).lit(0.72 - 0.4 * down);
        return SHADOW.faded(0.62 * smoothStep(20, -8, toShadow))
            .mixed(front, coverage(std::min(distanceToCase(base), toTopEdge - 1)));
    }

    /// The floor of a field or tray, shaded by its walls, and those walls.
    Colour inside(Point screen, double toTopEdge) const {
        const Point floor = toPlan(screen);
        const double toWall = distanceToWalls(floor);
        const double corner = 0.3 * smoothStep(9, -2, toWall) + 0.13 * smoothStep(46, 0, toWall);
        // Looking at the walls from 5 units left and 8 up makes their shadow fall to the right and
        // down.
        const double cast = 0.3 * smoothStep(6, -5, distanceToWalls({floor.x - 5, floor.y - 8}));
        // The share of the wall passed on the way down: 3 units from the top edge and 1 short of
        // the floor give 3 / (3 + 1) = 0.75. The 0.01 prevents a division by zero.
        const double down = toTopEdge / std::max(toTopEdge - toWall, 0.01);
        const Colour wall = _skin.frame.colourAt({screen.y, floor.x}).lit(0.8 - 0.35 * std::clamp(down, 0.0, 1.0));
        return surfaceAt(floor).lit((1 - corner) * (1 - cast)).mixed(wall, coverage(toWall));
    }

    /// The top of the frame, whose edges are rounded over.
    Colour frame(Point plan, double toEdge) const {
        // The tilt is 0 from BEVEL units inside the edge and grows to 1.3 at the edge itself.
        const double tilt = 1.3 * std::pow(std::clamp(1 + toEdge / BEVEL, 0.0, 1.0), 1.5);
        const Vector normal = Vector{(distanceToFrame({plan.x + 0.1, plan.y}) - toEdge) * 10 * tilt,
                                     (distanceToFrame({plan.x, plan.y + 0.1}) - toEdge) * 10 * tilt, 1}
                                  .unit();
        const double facing = normal.dot(LAMP);
        const double gleam = 0.3 * smoothStep(0.8, 1, facing) + 0.16 * smoothStep(0.25, 0.6, normal.y);
        return surfaceAt(plan).lit(0.55 + 0.6 * facing, gleam);
    }

    const Sketch& _plan;
    const Skin& _skin;
};

}  // namespace

// The skin is kept by reference, so it must outlive the board.
Board::Board(const Skin& skin, const Path& root)
    : _skin(skin), _emblem(SvgSheet(root / "props/board/emblems.svg").draw(skin.emblem, 100, 100, 0.64)) {}

Sketch Board::drawCase() const {
    const Sketch plan = drawMarquetry(_skin, _emblem);
    return Sketch(PICTURE_WIDTH, PICTURE_HEIGHT, 20).shade(CaseShader(plan, _skin));
}

Sketch Board::drawChecker(bool mine, double zoom) const {
    return props::drawChecker(mine ? _skin.mine : _skin.opponents, _emblem, zoom);
}

Sketch Board::drawCollected(bool mine) const {
    return mine ? drawCheckerOnEdge(_skin.mine, {3, 26}, 43) : drawCheckerOnEdge(_skin.opponents, {1.5, 27}, 38);
}

Sketch Board::setUp(Sketch emptyCase, const Stacks& stacks) const {
    constexpr int COLUMN = 5;
    const std::array checkers{drawChecker(false), drawChecker(true)};
    const auto stack = [&](int count, Point start, double direction) {
        for (int i = 0; i < std::abs(count); ++i) {
            // Nearer checkers cover farther ones, and a full column carries the next as a new layer.
            const int layer = i / COLUMN;
            // The index of the last checker in this layer: of seven, layer 0 ends at 4 and layer 1
            // at 1.
            const int last = std::min(COLUMN, std::abs(count) - layer * COLUMN) - 1;
            // Far columns grow towards the viewer and are placed in order; near ones grow away, so
            // they start from their far end. Each further layer is shifted by half a place.
            const double place = (direction > 0 ? i % COLUMN : last - i % COLUMN) + layer / 2.0;
            const double scale = 0.8 + 0.2 * (start.y + direction * place * 44 - 31.75) / 432;
            const double y = start.y + direction * place * 44 * scale;
            // Keeps the column on its converging point: the offset from the middle changes with
            // the perspective scale between the start and `y`.
            const double x = MIDDLE_X + (start.x - MIDDLE_X) * scaleAt(y) / scaleAt(start.y);
            emptyCase.place(checkers[count > 0], {x, y}, scale);
        }
    };
    for (size_t i = 0; i < NEAR_POINTS.size(); ++i) {
        stack(stacks.far[i], {FAR_POINTS[i], FAR_Y}, 1);
        stack(stacks.near[i], {NEAR_POINTS[i], NEAR_Y}, -1);
    }
    return emptyCase;
}

void Board::fillTray(Sketch& board, bool mine, int count) const {
    const Sketch checker = drawCollected(mine);
    const Point tray = mine ? Point{810, 240} : Point{770, 4};
    for (int k = 0; k < count; ++k) {
        // `place` wants a centre, so half the sketch is added to the corner. For the player's
        // tray, the corner of the fifteenth checker is (810 + 28, 240 + 182).
        board.place(checker, {tray.x + 2 * k + checker.centre().x, tray.y + 13 * k + checker.centre().y});
    }
}

}  // namespace art::props
