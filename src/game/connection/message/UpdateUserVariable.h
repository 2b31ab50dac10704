/*
 * Reads the player's full record and passes it to the application shell. The shared `readRecord`
 * supplies the common part, and `parse` adds what the own record has beyond it.
 */
#pragma once

#include "game/app/AppShell.h"
#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"

namespace game::message {

/// The signed-in player's record, after the login and at every change.
class UpdateUserVariable : public MessageFor<MessageFactory::UPDATE_USER_VARIABLE> {
public:
    void parse(const net::TypedMap& payload) override {
        const net::TypedMap& player = payload.getTypedMap("playeresobj");
        // Accepts just a list of maps; the plain ids that `Opponent` reads would be refused. As
        // this runs first, a refusal leaves `_record` untouched.
        if (!std::holds_alternative<std::vector<net::TypedMap>>(player.get("achievements"))) {
            throw net::PayloadError("not a list of maps: achievements");
        }
        // Replaces the whole record, so the fields below have to be set after it.
        _record = readRecord(player);
        _record.zuz = player.getInteger("zuz");
        _record.tournamentID = player.getInteger("tournamentID");
        _record.achievements = readRows(player, "achievements", readAchievement);
    }

    void apply() override { AppShell::onPlayerRecord(_record); }

private:
    static Achievement readAchievement(const net::TypedMap& map) {
        return {map.getInteger("id"), map.getInteger("count")};
    }

    PlayerRecord _record;
};

}  // namespace game::message
