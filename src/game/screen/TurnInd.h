#pragma once

#include "game/ui/View.h"

namespace game {

/// The plate that says whose turn it is.
class TurnInd : public View {
public:
    /// Takes over the two pictures, which stand at the same place.
    TurnInd(engine::Image& myTurn, engine::Image& opponentTurn);

    void isMyTurn(bool mine);
    void noBodiesTurn() { setVisible(false); }

private:
    engine::Image& _myTurn;
    engine::Image& _opponentTurn;
    engine::TextField* _text;
};

}  // namespace game
