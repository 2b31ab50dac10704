/*
 * Turns an Account into the rows and records that plug-in messages carry. The builders are
 * layered: opponentRecord adds the inventory to playerRow, and ownRecord adds the owner's fields
 * to that, so a key set in playerRow reaches all three.
 */
#include "standin/server/Payloads.h"

namespace standin {

TypedMap message(std::string_view action) {
    return TypedMap().setString("action", action);
}

TypedMap playerRow(const Account& account) {
    return TypedMap()
        .setInteger("pid", account.pid)
        .setString("fbid", account.identity.networkId)
        .setString("name", account.identity.name)
        .setString("image", account.identity.image)
        .setInteger("userType", account.identity.userType)
        .setInteger("money", account.gold)
        .setInteger("xp", account.xp)
        .setInteger("level", account.level)
        .setIntegerArray("achievements", {})
        .setInteger("gamesPlayed", account.gamesPlayed)
        .setInteger("gamesWon", account.gamesWon)
        .setInteger("tour1", account.podiums[0])
        .setInteger("tour2", account.podiums[1])
        .setInteger("tour3", account.podiums[2])
        .setInteger("tourCount", account.tournamentsPlayed);
}

TypedMap opponentRecord(const Account& account) {
    std::vector<TypedMap> inventory;
    for (const OwnedItem& item : account.inventory) {
        inventory.push_back(
            TypedMap().setInteger("id", item.id).setInteger("used", item.used).setString("cat", item.category));
    }
    return playerRow(account).setTypedMapArray("inventory", std::move(inventory));
}

TypedMap ownRecord(const Account& account) {
    // Achievements go out here as an array of maps, where playerRow sets an integer array under
    // the same key, so this has to come after the row is built.
    return opponentRecord(account)
        .setTypedMapArray("achievements", {})
        .setInteger("zuz", account.zuz)
        .setInteger("tournamentID", account.tournamentId);
}

}  // namespace standin
