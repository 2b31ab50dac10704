#pragma once

#include <list>

#include "standin/contests/Tournament.h"

namespace standin {

/// Answers the tournament requests. Each row of the tournaments table has one tournament that takes entries, and
/// any number that are being played.
class Tournaments {
public:
    explicit Tournaments(World& world);

private:
    /// The one that takes entries; null for an id without a row.
    Tournament* upcoming(int id);
    void sendList(int pid, const std::string& variant);
    void sendEntrants(int pid, int id);
    void enter(Account& player, int id);
    void sendStatus(int pid);

    World& _world;
    std::list<Tournament> _tournaments;
};

}  // namespace standin
