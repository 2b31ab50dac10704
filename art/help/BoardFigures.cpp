/*
 * Draws the board pictures of the help pages, still without their marks. One empty case is drawn
 * once and set up in four ways; the two start positions are then shown whole by overview, the
 * other two cut out by closeUp. The names in the returned list are the keys by which publishHelp
 * finds the marks, so a name changed here must change in Marks.xml too.
 */
#include "help/BoardFigures.h"

#include "props/board/Board.h"
#include "props/board/Checker.h"
#include "props/dice/Die.h"

namespace art {
namespace {

using namespace props;

// The sign of a count tells the side, and each side has fifteen checkers over the two rows: here 3
// + 5 and 5 + 2 for the positive one.
constexpr Board::Stacks CLASSIC_START{{-5, 0, 0, 0, 3, 0, 5, 0, 0, 0, 0, -2}, {5, 0, 0, 0, -3, 0, -5, 0, 0, 0, 0, 2}};
constexpr Board::Stacks LONG_START{{-15}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}};
constexpr Board::Stacks BEFORE_A_HIT{{}, {0, 0, 0, 0, 0, 0, 0, -1, 0, 2, -3}};
constexpr Board::Stacks ALL_HOME{{0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 1}, {}};
// Makes up the full side: ALL_HOME leaves 2 + 2 + 2 + 1 + 1 = 8 checkers on the board, and 8 + 7 =
// 15.
constexpr int BORNE_OFF = 7;

/// The whole board, `top` units down the picture.
Sketch overview(const Sketch& board, double top) {
    constexpr double SCALE = 0.62;
    Sketch picture(board.width() * SCALE, top + board.height() * SCALE, 12);
    return picture.place(board, {picture.centre().x, top + board.centre().y * SCALE}, SCALE);
}

/// A piece of the board on a dark card. It fills the card from `left` on, with the board's point `corner` there.
Sketch closeUp(const Sketch& board, Point corner, double scale, Point size, double left = 0) {
    Sketch card(size.x, size.y);
    const Canvas context = card.canvas();
    cairo_t* canvas = context.get();
    traceBox(canvas, {1, 1}, size.x - 2, size.y - 2, 11);
    fill(canvas, 0x071a26);
    cairo_clip(canvas);
    traceBox(canvas, {left, 0}, size.x, size.y);
    cairo_clip(canvas);
    // Cairo applies the last transform to a point first: the corner goes to zero, is scaled, then
    // moves right by `left`. For "Collect" the glow at {669, 402} lands at 380 + 134 * 0.68 =
    // 471.12 across and 180 * 0.68 = 122.4 down.
    cairo_translate(canvas, left, 0);
    cairo_scale(canvas, scale, scale);
    cairo_translate(canvas, -corner.x, -corner.y);
    board.paintOn(canvas);
    return card;
}

}  // namespace

Sketches drawBoardFigures(const Path& root) {
    const Board board(skins().front(), root);
    const Sketch emptyCase = board.drawCase();

    Sketch hit = board.setUp(emptyCase, BEFORE_A_HIT);
    hit.place(drawGlow(), {639, 87}, 0.83).place(board.drawChecker(false), {460.6, 86}, 0.83, 0, 0.7);
    hit.place(drawDie(restingPose(2)), {672, 162}, 0.7);

    Sketch home = board.setUp(emptyCase, ALL_HOME);
    board.fillTray(home, true, BORNE_OFF);
    home.place(drawGlow(), {669, 402});

    return {{"Classic_Backgammon", overview(board.setUp(emptyCase, CLASSIC_START), 40)},
            {"Long_Backgammon", overview(board.setUp(emptyCase, LONG_START), 62)},
            {"Checker_Break", closeUp(hit, {420, 10}, 1.15, {340, 210})},
            {"Collect", closeUp(home, {535, 222}, 0.68, {630, 180}, 380)}};
}

}  // namespace art
