#pragma once

namespace game {

/// What is left to play of the current roll. The dice keep the order in which they were dealt.
class Dice {
public:
    void setDice(int die1, int die2);

    /// The die dealt first, whichever is smaller, or 0 once it is used. Both dice of a double stay until its last
    /// pip is played.
    int getSmallest() const { return _totalDie > 0 ? _die1 : 0; }
    /// The die dealt second, or 0 once it is used.
    int getBiggest() const { return _totalDie > 0 ? _die2 : 0; }

    bool isDouble() const { return _resetDie1 == _resetDie2; }

    /// The pips still to play.
    int totalDie() const { return _totalDie; }

    /// Uses one die, both dice, or several steps of a double.
    void removeDie(int pips);

    /// Gives back what the last move used. There is one step back only.
    void undo();

    void restart() { setDice(0, 0); }

private:
    int _die1 = 0;
    int _die2 = 0;
    int _resetDie1 = 0;  ///< As dealt.
    int _resetDie2 = 0;
    int _totalDie = 0;
    int _lastDie = 0;
};

}  // namespace game
