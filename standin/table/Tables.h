#pragma once

#include <deque>
#include <map>
#include <set>

#include "standin/server/Chance.h"
#include "standin/table/Table.h"

namespace standin {

/// All tables, and the way from a player's table request to the right one. A table that closes is found no more,
/// but lives on until the clock next moves.
class Tables {
public:
    explicit Tables(World& world);

    Table& open(int zone, Terms terms, int opener);
    /// Opens a table at which a sparring player waits.
    Table& openForSparring(int zone, const Terms& terms);
    void discard(int id);

    Table* find(int id);
    /// A person sits at one table at most. Of a sparring player's tables, this gives one with a person if it can.
    Table* of(int pid);
    const Table* openTableOf(int pid) const;
    /// The zone's public tables, oldest first.
    std::vector<Table*> listed(int zone);
    std::set<int> playersIn(int zone);

    /// Gives up a seat that is only being kept for the player. Returns whether the player is now free to sit down.
    bool release(int pid);
    /// A sparring player who is not in this zone yet, if there is one.
    int idleSparringPlayer(int zone);

    /// Tables with a person have dice of their own, so what the sparring players do elsewhere does not change them.
    int throwDie(bool withPerson);
    std::deque<int> scriptedDice;
    std::optional<Variant> forcedVariant;

private:
    void onTable(const char* action, std::function<void(Table&, Seat, const TypedMap&)> handler);
    void onMatch(const char* action, std::function<void(Match&, Seat, const TypedMap&)> handler);

    World& _world;
    Chance _dice;
    std::map<int, Table> _tables;
    int _lastId = 0;
};

}  // namespace standin
