/*
 * Shows one of two plates with a text, or hides the whole view when nobody is to move.
 */
#include "game/screen/TurnInd.h"

#include "game/app/Language.h"

namespace game {

TurnInd::TurnInd(engine::Image& myTurn, engine::Image& opponentTurn)
    : View("Turn_Indicator"), _myTurn(myTurn), _opponentTurn(opponentTurn) {
    // Both plates are added before the text, so the words lie on top.
    addChild(_myTurn);
    addChild(_opponentTurn);
    _text = &text(engine::inflated(_myTurn.bounds(), -4), "", {.size = 16, .oneLine = true});
    setTouchable(false);
    noBodiesTurn();
}

void TurnInd::isMyTurn(bool mine) {
    Language::registerText(mine ? "myTurn" : "opponentTurn", *_text);
    _myTurn.setVisible(mine);
    _opponentTurn.setVisible(!mine);
    setVisible(true);
}

}  // namespace game
