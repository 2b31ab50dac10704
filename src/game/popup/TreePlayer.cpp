/*
 * Draws a contestant into a bracket holder, whose picture and name field are bound once by the
 * constructor and refilled by show.
 */
#include "game/popup/TreePlayer.h"

#include "game/popup/TournamentParts.h"

namespace game {

TreePlayer::TreePlayer(View& holder, bool isFinalist)
    : _holder(holder),
      _picture(holder.picture("Image_Holder")),
      _name(holder.text("Name_Holder", "",
                        {.size = 14,
                         .color = engine::BLACK,
                         .align = isFinalist ? engine::HAlign::CENTER : engine::HAlign::LEFT,
                         .oneLine = isFinalist})) {}

void TreePlayer::show(const Contestant& contestant) {
    _picture.show(contestant.player);
    // A vacant position gets a blank name, though its player record still goes to the picture.
    _name.setText(contestant.isVacant ? "" : contestantName(contestant.player));
}

}  // namespace game
