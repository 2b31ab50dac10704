/*
 * Builds ready-made server payloads out of TypedMap setters. The helpers in the unnamed namespace
 * start a map with its "action" text and fill in integers, and chained setters add the other kinds
 * of value. samplePlayer and sampleDetails make the nested rows that the list in sampleMessages
 * reuses. That list is built once, on the first call, and shared by reference, and sampleMessage
 * searches it by action.
 */
#include "support/SampleMessages.h"

namespace support {
namespace {

using net::TypedMap;

// Every entry of the sample list starts here, directly or through call, because the "action" text
// is what sampleMessage compares.
TypedMap action(std::string_view name) {
    return TypedMap().setString("action", name);
}

// Takes the map by value and returns it filled, so a caller can pass {} for a fresh map or hand in
// one that is to be extended. withIntegers({}, {{"id", 1}, {"count", 4}}) gives a map with just
// those two integers.
TypedMap withIntegers(TypedMap map, std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [key, value] : values) map.setInteger(key, value);
    return map;
}

TypedMap action(std::string_view name, std::initializer_list<std::pair<const char*, int>> values) {
    return withIntegers(action(name), values);
}

// Holds what gotoChallenge and gotoTournament have in common. The sample list adds the rest:
// money, time and gameType to the first, tournamentID to the second.
TypedMap call(std::string_view name) {
    return action(name, {{"remainingTime", 30}, {"gameID", 12}, {"status", 3}, {"userType", 3}})
        .setString("name", "Can")
        .setString("image", "");
}

// The entrant's pName and the list row's fID carry the same "7". Both are texts, whereas
// samplePlayer stores its pid as an integer.
TypedMap myTournament() {
    const TypedMap entrant =
        withIntegers({}, {{"clientType", 3}}).setString("pName", "7").setString("image", "").setString("name", "Can");
    return action("myTournament", {{"stage", 1},
                                   {"tournamentID", 1},
                                   {"remainingTime", 40},
                                   {"firstMoney", 900},
                                   {"secondMoney", 500},
                                   {"thirdMoney", 200}})
        .setTypedMapArray("players", {entrant})
        .setTypedMapArray("list", {TypedMap().setString("fID", "7").setString("sID", "-1")})
        .setBoolean("isRequested", true);
}

TypedMap finishTournament() {
    // A named map instead of one chain, because the loops below add seven nested maps to it: three
    // players, all with pid 7, and four prices of 500 gold and 0 zuz each.
    TypedMap message = action("finishTournament", {{"degree", 2}});
    for (const char* key : {"firstPlayer", "secondPlayer", "thirdPlayer"}) message.setTypedMap(key, samplePlayer(7));
    for (const char* key : {"firstPrice", "secondPrice", "thirdPrice", "myPrice"}) {
        message.setTypedMap(key, withIntegers({}, {{"gold", 500}, {"zuz", 0}}));
    }
    return message;
}

}  // namespace

// The pid also determines fbid, which is the text of 1000 + pid: 7 gives "1007" and 1 gives
// "1001". Two players made with different pids and no name of their own differ in these two fields
// alone.
TypedMap samplePlayer(int pid, std::string_view name) {
    const TypedMap board = withIntegers({}, {{"id", 1}, {"used", 1}}).setString("cat", "board");
    return withIntegers({}, {{"pid", pid},
                             {"userType", 3},
                             {"money", 5000},
                             {"xp", 40},
                             {"level", 2},
                             {"gamesPlayed", 9},
                             {"gamesWon", 7},
                             {"tour1", 1},
                             {"tour2", 2},
                             {"tour3", 3},
                             {"tourCount", 8},
                             {"zuz", 20},
                             {"tournamentID", -1},
                             {"status", 12},
                             {"feedType", 1}})
        .setString("fbid", std::to_string(1000 + pid))
        .setString("name", name)
        .setString("image", "")
        .setString("parameters", "Can|5")
        .setTypedMapArray("achievements", {withIntegers({}, {{"id", 1}, {"count", 4}})})
        .setTypedMapArray("inventory", {board});
}

// Only the first seat is filled: level2 is -1, and there is no name2, id2 or image2. The pid 7 and
// the id1 "1007" agree with what samplePlayer(7) produces, so change them together.
TypedMap sampleDetails(std::string_view variant) {
    return withIntegers({}, {{"id", 12},
                             {"pid", 7},
                             {"money", 500},
                             {"time", 40},
                             {"board", 1},
                             {"background", 20},
                             {"level1", 2},
                             {"userType1", 3},
                             {"level2", -1},
                             {"tournamentID", -1}})
        .setString("name1", "Can")
        .setString("id1", "1007")
        .setString("image1", "")
        .setString("gameType", variant);
}

// Both statics are made on the first call and last until the program ends, so the returned
// reference stays valid. PLAYER has to come first, because entries of SAMPLES are built from it.
const std::vector<TypedMap>& sampleMessages() {
    // Has pid 7, while updateUserVariable gets a player with pid 1. In friendRequest and
    // challengeRequest the top-level pid is 1 although the nested player is this one, so the two
    // numbers can be told apart.
    static const TypedMap PLAYER = samplePlayer(7);
    // Each action may appear once: sampleMessage stops at the first match, so a second entry of
    // the same name could not be reached through it.
    static const std::vector<TypedMap> SAMPLES = {
        action("startGame", {{"pIndx", 0}}).setBoolean("isTournament", false),
        action("opponent").setTypedMap("playeresobj", PLAYER),
        action("startRoll", {{"die", 5}, {"owner", 0}, {"index", 0}}),
        action("dice", {{"die1", 3}, {"die2", 1}, {"index", 0}}),
        action("changeChecker", {{"index", 0}, {"moveOwnerIndex", 1}})
            .setIntegerArray("checkerMove", {0, 4})
            .setIntegerArray("opponentCheckerMove", {-1, -1})
            .setBoolean("undo", false),
        action("synchronize", {{"indx", 0}, {"die1", 6}, {"die2", 2}, {"lastDiceIndx", 1}})
            .setString("state", "0.115;23.015;"),
        action("sendGift", {{"gid", 1}, {"pind", 0}}),
        action("resign", {{"type", 2}}),
        action("resignResponse", {{"response", 0}}),
        action("reconnect").setBoolean("connected", false),
        action("finish", {{"winner", 0}, {"type", 1}}),

        action("updateUserVariable").setTypedMap("playeresobj", samplePlayer(1)),
        action("addZuz", {{"zuzVal", 22}}),
        action("dailyBonus", {{"day", 2}, {"yesterday", 100}, {"today", 200}, {"tomorrow", 300}, {"coefficient", 1}}),
        action("getPromocode", {{"promoID", 1}}).setString("promocode", "FANG-1"),

        action("gameListRequest", {{"totalGameCount", 1}})
            .setTypedMapArray("list", {sampleDetails()})
            .setIntegerArray("pageInterval", {0, 9}),
        action("onlinePlayers").setTypedMapArray("players", {PLAYER}),
        action("onlinePlayerCount", {{"playerCount", 321}}),
        action("friendList").setTypedMapArray("friends", {PLAYER}),
        action("friendRequest", {{"success", 1}, {"pid", 1}}).setTypedMap("player", PLAYER),
        action("friendResponse", {{"success", 1}}).setTypedMap("player", PLAYER),
        action("sendGiftToFriend", {{"pid", 7}, {"gid", 2}}).setString("name", "Ay%C5%9Fe+Kaya"),
        action("challengeRequest", {{"success", 1}, {"pid", 1}})
            .setTypedMap("player", PLAYER)
            .setString("gametype", "long"),
        withIntegers(call("gotoChallenge"), {{"money", 500}, {"time", 40}}).setString("gameType", "long"),
        action("search").setTypedMapArray("players", {PLAYER}),
        action("feed").setTypedMapArray("feeds", {PLAYER}),

        action("tournament")
            .setTypedMapArray("tournaments", {withIntegers({}, {{"id", 1}, {"timeLeft", 90}, {"participantCount", 3}})})
            .setString("type", "classic"),
        action("tournamentDetail").setTypedMapArray("players", {PLAYER}),
        action("joinTournament", {{"response", 1}}),
        myTournament(),
        call("gotoTournament").setInteger("tournamentID", 1),
        finishTournament(),
        action("warning", {{"code", 4}}),
    };
    return SAMPLES;
}

TypedMap sampleMessage(std::string_view name) {
    for (const TypedMap& sample : sampleMessages()) {
        if (sample.getString("action") == name) return sample;
    }
    // An unknown action throws instead of giving an empty map, so a misspelt name stops the test
    // at the place where it was asked for.
    throw std::out_of_range("no sample of " + std::string(name));
}

}  // namespace support
