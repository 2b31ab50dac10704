#pragma once

namespace game {

/// What is left to play of the current roll. The dice keep the order in which they were dealt.
class Dice {
public:
    void setDice(int first, int second);

    /// The first die, or 0 once it is used. Both dice of a double stay until its last pip is played.
    int first() const { return _totalDie > 0 ? _first : 0; }
    /// The second die, or 0 once it is used.
    int second() const { return _totalDie > 0 ? _second : 0; }

    bool isDouble() const { return _dealtFirst == _dealtSecond; }

    /// The pips still to play.
    int totalDie() const { return _totalDie; }

    /// Uses one die, both dice, or several steps of a double.
    void removeDie(int pips);

    /// Gives back what the last move used. There is one step back only.
    void undo();

    void restart() { setDice(0, 0); }

private:
    int _first = 0;
    int _second = 0;
    int _dealtFirst = 0;
    int _dealtSecond = 0;
    int _totalDie = 0;
    int _lastDie = 0;
};

}  // namespace game
