#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "game/human/Rows.h"

namespace game {

/// The lobby: the top menu of zones, and the table list of the zone joined. Built once a process.
class ZoneScreen : public engine::Node {
public:
    enum Mode { ZONE = 1, GAME = 2 };

    /// Lends its part "Header" to `Game::setHeader`.
    ZoneScreen();

    /// Writes the greeting.
    void setMessage();
    /// The lobby has become the current screen.
    void reset();
    void swithTo(Mode mode);
    void backToTop();
    /// Empties the screen for the next login.
    void destroy();

    /// One page of the table list, from position `first` on.
    void updateGames(const std::vector<TableRow>& list, int first, int totalGameCount);
    void updateOnlineUser(const std::string& zoneName, int count);
    void updateTournament(bool inTournament);
    void setFriends(const std::vector<FriendRow>& friends);
    void updateFeeds(const std::vector<FeedRow>& feeds);
    void clearFriends();
};

}  // namespace game
