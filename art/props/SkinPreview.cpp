/*
 * Composes a finished table for one named skin. The case with its checkers comes first, then
 * trays, dice and marks are placed over it, so a later piece covers an earlier one.
 */
#include "props/SkinPreview.h"

#include "props/board/Board.h"
#include "props/board/Checker.h"
#include "props/dice/Die.h"

#include <stdexcept>

namespace art::props {

Picture drawSkinPreview(const Path& root, const std::string& name) {
    const auto skin = std::find_if(skins().begin(), skins().end(), [&](const Skin& one) { return one.name == name; });
    if (skin == skins().end()) throw std::runtime_error("there is no skin \"" + name + '"');

    const Board board(*skin, root);
    Sketch table = board.setUp(board.drawCase());
    for (const bool mine : {false, true}) board.fillTray(table, mine, 15);
    table.place(drawDie(restingPose(5)), {585, 246}).place(drawDie(restingPose(1)), {670, 246});
    table.place(drawHint(), {672.45, 444.8}).place(drawGhost(), {621.05, 444.8});
    // The glow shares the centre (300, 350) with the checker it surrounds.
    table.place(board.drawChecker(true), {300, 350}).place(drawGlow(), {300, 350});
    return table.picture();
}

}  // namespace art::props
