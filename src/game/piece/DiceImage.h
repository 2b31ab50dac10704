#pragma once

#include "engine/MovieClip.h"
#include "engine/Timers.h"

namespace game {

/// One die: it leaves its face, spins until its value is known, and lands on it.
class DiceImage : public engine::Node {
public:
    /// An opponent's die plays its whole roll when the value arrives.
    DiceImage(engine::Point corner, bool opponent);

    /// Starts a spin that lasts until `setDice`.
    void roll();
    /// A spinning die lands on the value; an own one at rest shows it at once. Other values than 1 to 6 are ignored.
    void setDice(int value);
    /// Takes the die off the board, ending its roll.
    void hide();

    /// The face on which it rests, or 0 while it rolls.
    int face() const { return _phase == Phase::RESTING ? _value : 0; }

private:
    enum class Phase { RESTING, LEAVING, SPINNING, LANDING };

    void advance(engine::Milliseconds elapsed);
    void nextFrame();
    void enter(Phase phase);

    engine::MovieClip& _clip;
    bool _opponent;
    Phase _phase = Phase::RESTING;
    int _value = 6;
    bool _valueKnown = true;
    int _framesLeft = 0;  ///< Of this phase, after the one shown.
    double _partOfFrame = 0;
    engine::Handle _ticker;
};

}  // namespace game
