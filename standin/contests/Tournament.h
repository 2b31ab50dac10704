#pragma once

#include <set>

#include "platform/Handle.h"
#include "standin/Options.h"
#include "standin/server/Catalog.h"
#include "standin/server/Payloads.h"

namespace standin {

struct World;

/// One knock-out tournament, from its first entry to its podium. The losers of the semi-finals play for third
/// place while the final is played.
class Tournament {
public:
    /// Codes of the "warning" message.
    enum Warning { CANCELLED = 2, NOT_ENTERED = 3, DISQUALIFIED = 4, OPPONENT_DISQUALIFIED = 6 };

    /// `id` names its row of the tournaments table.
    Tournament(World& world, int id);

    int id() const { return _id; }
    const std::vector<int>& entrants() const { return _entrants; }
    int secondsToStart() const;
    /// One that no person has entered just lapses at its starting time.
    bool takesEntries() const;
    bool isOver() const;
    bool includes(int pid) const;

    /// Takes the fee. False when the player can't pay it or people hold all the places.
    bool enter(Account& player);
    /// The "myTournament" message.
    TypedMap status(bool requested) const;

private:
    struct Pairing {
        int first = 0;
        int second = 0;
        int winner = 0;
        int loser() const { return winner == first ? second : first; }
    };

    void addSparringPlayer();
    void keepFilling();
    void start();
    void playRound();
    void play(size_t pairing);
    void decide(size_t pairing, int winner);
    void disqualify(size_t pairing, int absent);
    void finish();

    /// The player in this place of the bracket, which is numbered round by round; 0 while that is open.
    int playerInPlace(size_t place) const;
    size_t fieldSize() const;
    int degreeOf(int pid) const;
    int prize(int degree) const;
    TypedMap prizePair(int degree) const;
    int& purseOf(Account& player) const { return _rules.goldFee > 0 ? player.gold : player.zuz; }
    int fee() const { return _rules.goldFee + _rules.zuzFee; }
    std::vector<Account*> people() const;
    void release(Account& player);
    void warn(int pid, Warning warning);

    World& _world;
    const int _id;
    const Catalog::Tournament& _rules;
    const size_t _places;
    Milliseconds _startAt;
    std::vector<int> _entrants;
    std::set<int> _disqualified;
    std::vector<Pairing> _pairings;  ///< Round by round; after the final comes the game for third place.
    int _stage = 0;                  ///< The round being played, from 1.
    bool _awaited = false;           ///< A person has entered.
    bool _ended = false;
    platform::Handle _nextStep;
    platform::Handle _nextEntry;
};

}  // namespace standin
