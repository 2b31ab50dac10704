#pragma once

#include "packer/Files.h"
#include "props/board/Skin.h"

namespace art::props {

/// The pictures of one skin.
class Board {
public:
    /// The checkers on each row's points, from the left: positive for the player's, negative for the opponent's.
    struct Stacks {
        std::array<int, 12> near;
        std::array<int, 12> far;
    };
    static constexpr Stacks GAME_IN_PROGRESS{{-4, 0, 0, 0, 2, 0, 4, 2, 0, 1, 0, -2},
                                             {4, 0, 0, 0, -3, 0, -4, 0, -2, 0, 0, 2}};

    /// `root` is the art folder.
    Board(const Skin& skin, const Path& root);

    /// The empty case in perspective, with its shadow.
    Sketch drawCase() const;
    Sketch drawChecker(bool mine, double zoom = 1) const;
    /// A checker standing on its edge in a tray, placed within its box so that the stack fills the tray.
    Sketch drawCollected(bool mine) const;

    /// `emptyCase` with checkers on it.
    Sketch setUp(Sketch emptyCase, const Stacks& stacks = GAME_IN_PROGRESS) const;
    /// Stands borne-off checkers where the table puts them.
    void fillTray(Sketch& board, bool mine, int count) const;

private:
    const Skin& _skin;
    Sketch _emblem;
};

}  // namespace art::props
