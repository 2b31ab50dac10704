/*
 * Answers requests about friends, online players and searches, and hands out the news. The
 * constructor registers the handlers with the gateway, and most of them just unpack the payload
 * for a private method. Friendship takes two steps: askFriendship notes the pair of asker and
 * asked, and answerFriendship uses up that note before it links the accounts. News sits in a short
 * queue that is sent whole at login and item by item afterwards.
 */
#include "standin/server/Social.h"

#include <algorithm>

#include "standin/server/World.h"

namespace standin {
namespace {

constexpr size_t KEPT_NEWS = 16;
constexpr size_t MAX_ROWS = 50;

struct Band {
    int low;
    int high;
};
using Bands = std::array<Band, 5>;
constexpr Bands AGE_BANDS{{{0, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 99}}};
constexpr Bands LEVEL_BANDS{{{0, 5}, {5, 14}, {15, 29}, {30, 39}, {40, 99}}};

/// What a player has not told us fits every band.
bool fits(int value, const Bands& bands, int index) {
    // The index comes from the client, so one outside the five bands matches nobody, not even a
    // player whose value is unknown. Bounds are inclusive: age band 1 takes 20 to 29.
    if (index < 0 || index >= static_cast<int>(bands.size())) return false;
    return value == UNKNOWN || (value >= bands[index].low && value <= bands[index].high);
}

}  // namespace

Social::Social(World& world) : _world(world) {
    // The OK edition shows only the news of its own players, and the others only the rest.
    const auto regular = [&](int index) { return world.accounts.sparringPlayers().at(index); };
    // Gives the first players to log in something to read. It needs at least 11 sparring players,
    // as at() throws on a missing index.
    _news = {{regular(0), BEST_OF_WEEK, "12|5000"}, {regular(10), MOST_GAMES, "41"},  {regular(5), NEW_LEVEL, "11|270"},
             {regular(3), MOST_FRIENDS, "64"},      {regular(2), WEEK_CANDIDATE, ""}, {regular(7), NEWCOMER, ""}};

    Gateway& gateway = world.gateway;
    gateway.on("friendList", [this](Account& sender, const TypedMap& payload) {
        sendFriends(sender, payload.getStringArray("fpids"));
    });
    gateway.on("friendRequest",
               [this](Account& sender, const TypedMap& payload) { askFriendship(sender, payload.getInteger("pid")); });
    gateway.on("friendResponse", [this](Account& sender, const TypedMap& payload) {
        // Just the value 1 accepts; anything else is a refusal.
        answerFriendship(sender, payload.getInteger("pid"), payload.getInteger("success") == 1);
    });
    gateway.on("onlinePlayers", [this](Account& sender, const TypedMap&) { sendOnlinePlayers(sender); });
    gateway.on("onlinePlayerCount", [&world](Account& sender, const TypedMap&) {
        const int count = static_cast<int>(world.accounts.online().size());
        world.gateway.send(sender.pid, message("onlinePlayerCount").setInteger("playerCount", count));
    });
    gateway.on("search", [this](Account& sender, const TypedMap& payload) {
        search(sender, payload.getInteger("age"), payload.getInteger("level"), payload.getInteger("gender"));
    });
}

void Social::welcome(const Account& account) {
    sendNews(account.pid, _news);
    // A guest has no network whose answer would make the client ask.
    if (!account.friends.empty()) sendFriends(account, {});
}

void Social::announce(const Account& subject, NewsType type, std::string parameters) {
    // Drops the oldest item first, so the queue never holds more than 16.
    if (_news.size() == KEPT_NEWS) _news.pop_front();
    _news.push_back({subject.pid, type, std::move(parameters)});
    for (const int reader : _world.gateway.onlinePeople()) sendNews(reader, {_news.back()});
}

void Social::sendNews(int reader, const std::deque<News>& news) {
    std::vector<TypedMap> rows;
    for (const News& item : news) {
        const Account& subject = _world.accounts.at(item.pid);
        // Nobody gets news of themselves, which is also what keeps announce() from telling its own
        // subject. The row is built at sending, so old news shows the subject's present level and
        // gold.
        if (item.pid == reader || (subject.sparring && !_world.options.sparringPlayers)) continue;
        rows.push_back(playerRow(subject).setInteger("feedType", item.type).setString("parameters", item.parameters));
    }
    if (!rows.empty()) _world.gateway.send(reader, message("feed").setTypedMapArray("feeds", std::move(rows)));
}

void Social::sendFriends(const Account& account, const std::vector<std::string>& networkIds) {
    const std::set<std::string> onNetwork(networkIds.begin(), networkIds.end());
    std::vector<TypedMap> rows;
    for (const auto& [pid, player] : _world.accounts.all()) {
        // One pass over the accounts joins both sources, so a friend who is also named by the
        // network gets a single row. An empty list is still sent.
        const bool isFriend = account.friends.contains(pid) || onNetwork.contains(player.identity.networkId);
        if (isFriend && pid != account.pid && rows.size() < MAX_ROWS) rows.push_back(playerRow(player));
    }
    _world.gateway.send(account.pid, message("friendList").setTypedMapArray("friends", std::move(rows)));
}

void Social::askFriendship(const Account& asker, int askedPid) {
    if (askedPid == asker.pid) return;  // any answer would read as a request
    Account* asked = _world.accounts.find(askedPid);
    const bool possible = asked && !asker.friends.contains(askedPid);
    // The asker gets this as a receipt, with success 0 for an unknown player or an existing
    // friend. The asked player gets the same message, but only when success is 1.
    const TypedMap request = message("friendRequest")
                                 .setTypedMap("player", playerRow(asker))
                                 .setInteger("success", possible)
                                 .setInteger("pid", askedPid);
    _world.gateway.send(asker.pid, request);
    if (!possible) return;

    _friendRequests.emplace(asker.pid, askedPid);
    _world.gateway.deliver(askedPid, request);
    if (asked->sparring) {
        // Asking twice leaves one pair in the set but posts two answers; the second finds the pair
        // gone and does nothing.
        _world.scheduler.post(_world.options.sparringDelay,
                              [this, asked, askerPid = asker.pid] { answerFriendship(*asked, askerPid, true); });
    }
}

void Social::answerFriendship(Account& asked, int askerPid, bool accepted) {
    // Erasing doubles as the check: an answer counts once, and only if that player was asked by
    // this asker.
    if (_friendRequests.erase({askerPid, asked.pid}) == 0) return;
    if (accepted) {
        // Friendship is kept on both accounts, so the two sets have to change together.
        asked.friends.insert(askerPid);
        _world.accounts.at(askerPid).friends.insert(asked.pid);
    }
    _world.gateway.deliver(
        askerPid, message("friendResponse").setTypedMap("player", playerRow(asked)).setInteger("success", accepted));
}

void Social::sendOnlinePlayers(const Account& reader) {
    _world.lobby.furnishMainZones(reader);
    std::vector<TypedMap> rows;
    for (const int pid : _world.accounts.online()) {
        if (pid == reader.pid || rows.size() == MAX_ROWS) continue;
        const Table* table = _world.tables.openTableOf(pid);
        // The status is the id of the table that openTableOf finds, or -1 for none.
        rows.push_back(playerRow(_world.accounts.at(pid)).setInteger("status", table ? table->id() : -1));
    }
    _world.gateway.send(reader.pid,
                        message("onlinePlayers").setInteger("success", 1).setTypedMapArray("players", std::move(rows)));
}

void Social::search(const Account& seeker, int ageBand, int levelBand, int gender) {
    std::vector<TypedMap> rows;
    for (const int pid : _world.accounts.online()) {
        const Account& player = _world.accounts.at(pid);
        const Identity& who = player.identity;
        // All the criteria must fit, but an unknown age fits any valid band and an unknown gender
        // fits any request.
        if (pid != seeker.pid && fits(who.age, AGE_BANDS, ageBand) && fits(player.level, LEVEL_BANDS, levelBand) &&
            (who.gender == UNKNOWN || who.gender == gender) && rows.size() < MAX_ROWS) {
            rows.push_back(playerRow(player));
        }
    }
    _world.gateway.send(seeker.pid,
                        message("search").setInteger("success", 1).setTypedMapArray("players", std::move(rows)));
}

}  // namespace standin
