#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// Asks whether the opponent's resignation is accepted.
class ResignAnswerPopup : public Dialog<ResignAnswerArgs> {
public:
    ResignAnswerPopup();

    void update(const ResignAnswerArgs& args) override;

private:
    void answer(bool accepted);

    engine::TextField& _offerText;
};

}  // namespace game
