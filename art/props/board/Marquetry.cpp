/*
 * Paints the skin's surfaces with cairo on a flat plan whose origin is moved to the sketch's
 * centre. The work goes from the bottom up: frame, then fields, trays and trim for each half, then
 * points, medallions and hinges, so that each layer may cover the edges of those beneath. Most
 * pieces trace a path and then stroke and fill it, relying on those helpers to leave the path in
 * place. Clips, dashes and transforms are held between a save and a restore so that they do not
 * leak into the next piece.
 */
#include "props/board/Marquetry.h"

#include "props/board/Perspective.h"
#include "props/draw/Noise.h"

#include <cmath>

namespace art::props {
namespace {

using namespace perspective;

constexpr double FIELD_WIDTH = FIELD_END - BAR;
constexpr double FIELD_MIDDLE = (FIELD_END + BAR) / 2;
constexpr double TRAY_MIDDLE = (TRAY_START + TRAY_END) / 2;

constexpr double POINT_HALF_WIDTH = 25;

class Workbench {
public:
    Workbench(Sketch& plan, const Skin& skin, const Sketch& emblem)
        : _context(plan.canvas()), _canvas(_context.get()), _skin(skin), _emblem(emblem) {
        cairo_translate(_canvas, plan.centre().x, plan.centre().y);
    }

    void build() {
        layFrame();
        // The two halves are book-matched, as veneer is.
        for (int half = 0; half < 2; ++half) {
            layField();
            layTray();
            layTrim();
            // The second flip undoes the first, so what follows the loop is laid unmirrored.
            cairo_scale(_canvas, -1, 1);
        }
        for (size_t i = 0; i < NEAR_POINTS.size(); ++i) {
            // Each point stops 62 units short of the midline. The far points' numbers are shifted
            // by 13, an odd number, so a point faces one of the other veneer; the number also
            // picks the cut of the grain.
            layPoint({toPlan({NEAR_POINTS[i], NEAR_Y}).x, HALF_DEPTH}, -1, HALF_DEPTH - MIDLINE - 62, i);
            layPoint({toPlan({FAR_POINTS[i], FAR_Y}).x, -HALF_DEPTH}, 1, HALF_DEPTH + MIDLINE - 62, i + 13);
        }
        layMedallion({-FIELD_MIDDLE, MIDLINE});
        layMedallion({FIELD_MIDDLE, MIDLINE});
        layHinges();
    }

private:
    /// A metal line let into the wood along the current path.
    void string(double width) {
        // The shadow is 1.1 wider than the metal, which leaves 0.55 of it showing on either side.
        stroke(_canvas, SHADOW.faded(0.5), width + 1.1);
        stroke(_canvas, _skin.metal, width);
    }

    // Paints `colour` through the emblem's alpha, scaled to a square of side 2 * `radius`. The
    // caller's path is lost, because cairo's saved state does not include it.
    void stencil(Point centre, double radius, Colour colour) {
        cairo_save(_canvas);
        traceBox(_canvas, {centre.x - radius, centre.y - radius}, 2 * radius, 2 * radius);
        cairo_clip(_canvas);
        cairo_translate(_canvas, centre.x - radius, centre.y - radius);
        cairo_scale(_canvas, 2 * radius / _emblem.width(), 2 * radius / _emblem.height());
        // The emblem is drawn into a group of its own, so that it serves as a mask and its own
        // colours never reach the plan. The popped pattern belongs to this method and has to be
        // destroyed.
        cairo_push_group(_canvas);
        _emblem.paintOn(_canvas);
        cairo_pattern_t* mask = cairo_pop_group(_canvas);
        setColour(_canvas, colour);
        cairo_mask(_canvas, mask);
        cairo_pattern_destroy(mask);
        cairo_restore(_canvas);
    }

    void traceDiamond(Point centre, double halfWidth, double halfHeight) {
        const auto [x, y] = centre;
        traceLines(_canvas, {{x - halfWidth, y}, {x, y - halfHeight}, {x + halfWidth, y}, {x, y + halfHeight}});
        cairo_close_path(_canvas);
    }

    void stud(Point centre, double radius) {
        traceCircle(_canvas, centre, radius);
        stroke(_canvas, SHADOW.faded(0.5), 1.2);
        fill(_canvas, _skin.metal.lit(0.7));
        // The lit disc sits a quarter radius higher and reaches 0.25 + 0.55 = 0.8 of the radius
        // upwards, so it stays within the stud.
        traceCircle(_canvas, {centre.x, centre.y - radius * 0.25}, radius * 0.55);
        fill(_canvas, _skin.metal.lit(1, 0.15));
    }

    void layFrame() {
        traceBox(_canvas, {-CASE_X - 8, -CASE_Y - 8}, 2 * CASE_X + 16, 2 * CASE_Y + 16);
        _skin.frame.fill(_canvas);
        for (const double side : {-1, 1}) {
            const double outer = side * (CASE_Y + 8);
            const double inner = side * HALF_DEPTH;
            // The long rails are laid over the frame with their grain turned by 90 degrees. Their
            // slanting ends run from the outer corners to the trays' corners, like a mitre.
            traceLines(_canvas, {{-CASE_X - 8, outer}, {-TRAY_END, inner}, {TRAY_END, inner}, {CASE_X + 8, outer}});
            _skin.frame.fill(_canvas, 3, 90);
        }
    }

    void layField() {
        traceBox(_canvas, {BAR, -HALF_DEPTH}, FIELD_WIDTH, 2 * HALF_DEPTH, 4);
        string(4);
        _skin.field.fill(_canvas, 1);
        // A weave of 0 means a plain field.
        if (_skin.weave == 0) return;
        cairo_save(_canvas);
        cairo_clip(_canvas);
        // A pale field takes a dark thread from the points, any other the metal.
        const Colour thread = _skin.field.light.green > 0.7 ? _skin.points[0].dark : _skin.metal;
        for (int row = -7; row <= 7; ++row) {
            // Odd rows start one column later, which staggers the emblems: row -7 has columns -3,
            // -1, 1, 3 and row -6 has -4, -2, 0, 2, 4.
            for (int column = -4 + (row & 1); column <= 4; column += 2) {
                stencil({FIELD_MIDDLE + column * 41, MIDLINE + row * 41}, 27, thread.faded(_skin.weave));
            }
        }
        cairo_restore(_canvas);
    }

    void layTray() {
        // The gap of 6 units on either side of MIDLINE must agree with the bar in
        // `distanceToWalls` of Board.cpp, or the walls would be shaded beside the linings.
        for (const double top : {-HALF_DEPTH, MIDLINE + 6}) {
            // The far tray is told by its negative top, and it ends at MIDLINE - 6.
            const double depth = top < 0 ? HALF_DEPTH + MIDLINE - 6 : HALF_DEPTH - top;
            traceBox(_canvas, {TRAY_START, top}, TRAY_END - TRAY_START, depth, 4);
            string(3);
            _skin.lining.fill(_canvas);
            stencil({TRAY_MIDDLE, top + depth / 2}, 19, _skin.metal.faded(0.25));
        }
    }

    void layTrim() {
        const double rim = HALF_DEPTH + RIM / 2;
        layBand({8, -rim}, {TRAY_END, -rim});
        layBand({8, rim}, {TRAY_END, rim});
        layBand({(FIELD_END + TRAY_START) / 2, -HALF_DEPTH + 4}, {(FIELD_END + TRAY_START) / 2, HALF_DEPTH - 4});
        for (const double side : {-1, 1}) {
            const double y = side * CASE_Y;
            // An angled plate round the case's corner. Multiplying by `side` mirrors it in y, and
            // the flip in `build` gives the other half its pair.
            traceLines(_canvas, {{CASE_X + 4, y + side * 4},
                                 {CASE_X - 40, y + side * 4},
                                 {CASE_X - 34, y - side * 15},
                                 {CASE_X - 13, y - side * 15},
                                 {CASE_X - 13, y - side * 38},
                                 {CASE_X + 4, y - side * 44}});
            plate();
            stud({CASE_X - 27, y - side * 8}, 2);
            stud({CASE_X - 7, y - side * 29}, 2);
        }
    }

    // Finishes the path that the caller has just traced as a brushed metal plate.
    void plate() {
        stroke(_canvas, SHADOW.faded(0.6), 1.6);
        Material{Grain::BRUSHED, _skin.metal.mixed(0x502408, 0.45), _skin.metal.lit(1.1, 0.08)}.fill(_canvas);
    }

    void layBand(Point from, Point to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        cairo_save(_canvas);
        // From here x runs along the band from 0 to `length` and y across it, so the trims need
        // not know its direction.
        cairo_translate(_canvas, from.x, from.y);
        cairo_rotate(_canvas, std::atan2(to.y - from.y, to.x - from.x));
        const auto repeat = [&](double pitch, const std::function<void(double)>& piece) {
            // The count is rounded and the spacing stretched to suit, so the band ends evenly: a
            // length of 100 at a pitch of 15 gives 7 pieces 14.3 apart, the first at 7.1. A band
            // shorter than half a pitch gets none.
            const double count = std::round(length / pitch);
            for (int i = 0; i < count; ++i) piece((i + 0.5) * length / count);
        };
        switch (_skin.trim) {
            case Trim::MOSAIC:
                traceBox(_canvas, {0, -4}, length, 8);
                fill(_canvas, _skin.lining.dark.lit(0.6));
                stroke(_canvas, _skin.metal.lit(0.8), 0.7);
                repeat(15, [&](double x) {
                    traceDiamond({x - 2.5, 0}, 4.6, 3.2);
                    // The sine varies the tiles' brightness from 0.84 to 1 in the same way on
                    // every run.
                    fill(_canvas, Colour(0xf4ead2).lit(0.92 + 0.08 * std::sin(x * 7)));
                    traceDiamond({x + 5, 0}, 2.2, 2.2);
                    fill(_canvas, _skin.points[0].light.lit(1.2));
                });
                break;
            case Trim::STITCHES:
                traceBox(_canvas, {0, -4}, length, 8, 3);
                fill(_canvas, _skin.lining.dark.faded(0.6));
                repeat(9, [&](double x) {
                    traceLines(_canvas, {{x - 3, 0.7}, {x + 3, -0.7}});
                    string(1.4);
                });
                break;
            case Trim::RIVETS: repeat(27, [&](double x) { stud({x, 0}, 2.8); }); break;
            case Trim::STRIPE:
                traceBox(_canvas, {0, -1.2}, length, 2.4, 1.2);
                fill(_canvas, _skin.metal);
                break;
        }
        cairo_restore(_canvas);
    }

    /// A point that stands on the origin and reaches down to y = `length`.
    void tracePoint(double half, double length) {
        // The control points of one flank, as shares of the half width and the length.
        const std::array<Point, 2> bend =
            _skin.shape == PointShape::OGEE     ? std::array<Point, 2>{{{1.05, 0.42}, {0.12, 0.6}}}
            : _skin.shape == PointShape::LANCET ? std::array<Point, 2>{{{0.95, 0.45}, {0.6, 0.8}}}
                                                : std::array<Point, 2>{{{0.7, 0.3}, {0.3, 0.7}}};
        // For an ogee 25 wide by half and 100 long, the flank's controls are (26.25, 42) and (3,
        // 60): it swells past its base and then draws in sharply to the tip.
        const Point low{bend[0].x * half, bend[0].y * length};
        const Point high{bend[1].x * half, bend[1].y * length};
        traceLines(_canvas, {{-half, 0}});
        cairo_curve_to(_canvas, -low.x, low.y, -high.x, high.y, 0, length);
        cairo_curve_to(_canvas, high.x, high.y, low.x, low.y, half, 0);
    }

    void layPoint(Point base, double direction, double length, size_t number) {
        const Material& veneer = _skin.points[number % 2];
        cairo_save(_canvas);
        // Keeps the point within the field of its own half, chosen by the sign of `base.x`, even
        // where its outline is wider than the space.
        traceBox(_canvas, {base.x < 0 ? -FIELD_END : BAR, -HALF_DEPTH}, FIELD_WIDTH, 2 * HALF_DEPTH);
        cairo_clip(_canvas);
        cairo_translate(_canvas, base.x, base.y);
        // A `direction` of -1 turns the near points over, so both rows are drawn downwards from
        // their base.
        cairo_scale(_canvas, 1, direction);

        tracePoint(POINT_HALF_WIDTH, length);
        stroke(_canvas, SHADOW.faded(0.55), 1.6);
        veneer.fill(_canvas, static_cast<int>(number));
        cairo_save(_canvas);
        // The veneer's fill has left the point as the current path, which now becomes the clip.
        // The box then darkens the half to the right of the axis, as if the point had a ridge.
        cairo_clip(_canvas);
        traceBox(_canvas, {0, 0}, POINT_HALF_WIDTH + 2, length);
        fill(_canvas, SHADOW.faded(0.13));
        cairo_restore(_canvas);

        tracePoint(POINT_HALF_WIDTH - 4, length * 0.84);
        if (_skin.trim == Trim::STITCHES) {
            const double stitch = 3;
            // The dash lasts until the restore at the end of this method.
            cairo_set_dash(_canvas, &stitch, 1, 0);
        }
        stroke(_canvas, _skin.metal.faded(0.7), 0.8);
        if (_skin.trim == Trim::MOSAIC) {
            stencil({0, 32}, 12, _skin.metal.faded(0.75));
            traceDiamond({0, length + 4}, 3.6, 7);
            stroke(_canvas, SHADOW.faded(0.55), 1.4);
            fill(_canvas, veneer.light);
        }
        cairo_restore(_canvas);
    }

    void layMedallion(Point centre) {
        for (const double side : {-1, 1}) {
            // On a pale field the inlay is the lining's light colour alone; otherwise it is four
            // fifths metal.
            const Colour inlay = _skin.lining.light.mixed(_skin.metal, _skin.field.light.green > 0.5 ? 0 : 0.8);
            traceDiamond({centre.x + side * 84, centre.y}, 40, 1.6);
            fill(_canvas, inlay.faded(0.7));
            traceDiamond({centre.x + side * 132, centre.y}, 6, 4);
            fill(_canvas, inlay.faded(0.7));
        }
        // An eight-pointed star: two squares, edged first so that only their common outline shows.
        for (const bool edge : {true, false}) {
            traceDiamond(centre, 46, 46);
            // A square of side 65 has a half diagonal of 65 / 1.414 = 46, so this is the diamond's
            // square turned by 45 degrees. Both run the same way round and are filled as one path,
            // which leaves no hole where they overlap.
            cairo_rectangle(_canvas, centre.x - 32.5, centre.y - 32.5, 65, 65);
            edge ? string(3) : _skin.lining.fill(_canvas);
        }
        stencil(centre, 31, _skin.metal);
    }

    void layHinges() {
        traceLines(_canvas, {{0, -CASE_Y}, {0, CASE_Y}});
        stroke(_canvas, WHITE.faded(0.1), 3.6);
        stroke(_canvas, SHADOW.faded(0.9), 1.6);
        for (const double y : {-170, 185}) {
            traceBox(_canvas, {-14, y - 24}, 28, 48, 6);
            plate();
            // Three knuckles of 16 units fill the plate's height of 48 exactly.
            for (const double knuckle : {-24, -8, 8}) {
                traceBox(_canvas, {-3, y + knuckle}, 6, 16, 1.5);
                fill(_canvas, _skin.metal.lit(0.75));
                stroke(_canvas, SHADOW.faded(0.6), 0.8);
                traceLines(_canvas, {{-0.8, y + knuckle + 1.5}, {-0.8, y + knuckle + 14.5}});
                stroke(_canvas, WHITE.faded(0.7), 1.3);
                stud({-8.5, y + knuckle + 8}, 1.6);
                stud({8.5, y + knuckle + 8}, 1.6);
            }
        }
    }

    // Must stay ahead of `_canvas`, which is taken from it, since members are initialised in the
    // order of declaration.
    Canvas _context;
    cairo_t* _canvas;
    const Skin& _skin;
    const Sketch& _emblem;
};

}  // namespace

Sketch drawMarquetry(const Skin& skin, const Sketch& emblem) {
    // The 8 extra units leave 4 beyond the case on each side, so that samples at its edge still
    // find wood; `layFrame` paints past them.
    Sketch plan(2 * CASE_X + 8, 2 * CASE_Y + 8);
    // The temporary workbench, with its cairo context, is gone before the plan is returned.
    Workbench(plan, skin, emblem).build();
    return plan;
}

}  // namespace art::props
