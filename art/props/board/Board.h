#pragma once

#include "packer/Files.h"
#include "props/board/Skin.h"

namespace art::props {

/// The pictures of one skin.
class Board {
public:
    /// `root` is the art folder.
    Board(const Skin& skin, const Path& root);

    /// The empty case in perspective, with its shadow.
    Sketch drawCase() const;
    Sketch drawChecker(bool mine, double zoom = 1) const;
    /// A checker standing on its edge in a tray, placed within its box so that the stack fills the tray.
    Sketch drawCollected(bool mine) const;

    /// `emptyCase` with a game in progress on it.
    Sketch setUp(Sketch emptyCase) const;

private:
    const Skin& _skin;
    Sketch _emblem;
};

}  // namespace art::props
