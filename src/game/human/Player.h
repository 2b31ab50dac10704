#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/human/PlayerRecord.h"

namespace game {

/// What the client knows of one player. Ids, names and the picture are settled by the first record.
class Player {
public:
    explicit Player(const PlayerRecord& record);
    virtual ~Player() = default;

    /// Takes everything but the identity from a later record.
    virtual void update(const PlayerRecord& record);
    void setIndex(int seat) { _index = seat; }

    /// As the server sent it last.
    const PlayerRecord& record() const { return _record; }

    int pid() const { return _record.pid; }
    /// The id at the player's network, whichever that is.
    const std::string& facebookId() const { return _record.fbid; }
    UserType userType() const { return _record.userType; }
    /// Ready to show.
    const std::string& name() const { return _name; }
    const std::string& shortName() const { return _shortName; }
    /// The picture's address; empty for a guest.
    const std::string& url() const { return _url; }

    int money() const { return _record.money; }
    int zuz() const { return _record.zuz; }
    int xp() const { return _record.xp; }
    int level() const { return _record.level; }
    int gamesPlayed() const { return _record.gamesPlayed; }
    int gamesWon() const { return _record.gamesWon; }
    /// The share of games won, in whole per cent.
    int gamesRatio() const;
    const std::vector<Achievement>& achievements() const { return _record.achievements; }
    const Inventory& inventory() const { return _record.inventory; }
    /// -1 while in no tournament.
    int tournamentID() const { return _record.tournamentID; }
    const TournamentStanding& standing() const { return _record.standing; }
    /// The seat at the current table, 0 or 1.
    int index() const { return _index; }

    /// The avatar item in use; -1 when the network picture is shown instead.
    int getMyAvatar() const { return itemInUse("avatar", -1); }

protected:
    int itemInUse(std::string_view category, int fallback) const;

private:
    PlayerRecord _record;
    std::string _name;
    std::string _shortName;
    std::string _url;
    int _index = 0;
};

}  // namespace game
