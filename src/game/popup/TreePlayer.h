#pragma once

#include "game/popup/Contestant.h"
#include "game/ui/View.h"

namespace game {

/// One position of the bracket, shown in its holder.
class TreePlayer {
public:
    /// A finalist's name stands on one line under the picture, and any other beside it.
    TreePlayer(View& holder, bool isFinalist);

    void show(const Contestant& contestant);
    void setVisible(bool visible) { _holder.setVisible(visible); }

private:
    View& _holder;
    PictureSlot& _picture;
    engine::TextField& _name;
};

}  // namespace game
