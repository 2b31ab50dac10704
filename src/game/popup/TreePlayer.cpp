#include "game/popup/TreePlayer.h"

#include "game/popup/TournamentParts.h"

namespace game {

TreePlayer::TreePlayer(View& holder, engine::HAlign nameAlign)
    : _holder(holder),
      _picture(holder.picture("Image_Holder")),
      _name(holder.text("Name_Holder", "", {.size = 14, .color = engine::BLACK, .align = nameAlign})) {}

void TreePlayer::show(const Contestant& contestant) {
    _picture.show(contestant.player);
    _name.setText(contestant.isVacant ? "" : contestantName(contestant.player));
}

}  // namespace game
