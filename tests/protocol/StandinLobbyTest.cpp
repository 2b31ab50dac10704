#include <algorithm>
#include <climits>

#include "StandinPeer.h"
#include "standin/server/Chance.h"

namespace standin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using StandinLobby = StandinTest;

TypedMap login(std::initializer_list<std::pair<const char*, const char*>> texts) {
    TypedMap map;
    for (const auto& [key, value] : texts) map.setString(key, value);
    return map;
}

TEST_F(StandinLobby, EachEditionLogsInToItsOwnAccountAndDisplacesItsEarlierLink) {
    // Every row uses the same "7" as its identity, so the login type has to keep the accounts
    // apart.
    const std::pair<TypedMap, UserType> logins[] = {
        {login({{"type", "guest"}, {"deviceId", "7"}}), GUEST_USER},
        {login({{"type", "fb"}, {"token", "7"}}), FB_USER},
        {login({{"type", "vk"}, {"id", "7"}, {"name", "Ivan"}}), VK_USER},
        {login({{"type", "od"}, {"id", "7"}, {"name", "Olga"}}), OD_USER},
        {login({{"type", "vant"}, {"username", "7"}, {"password", "secret"}}), VANT_USER},
        {login({{"type", "vant_auto"}, {"id", "7"}, {"username", "Can"}, {"sign", "abc"}}), VANT_USER},
    };
    std::set<int> accounts;
    for (const auto& [object, userType] : logins) {
        Peer first(server);
        Peer second(server);
        ASSERT_TRUE(first.logIn(object) && second.logIn(object));
        EXPECT_EQ(second.take("updateUserVariable")->getTypedMap("playeresobj").getInteger("userType"), userType);
        EXPECT_EQ(first.pid, second.pid);
        EXPECT_TRUE(first.take<net::ServerKickUserEvent>());
        // The token came with the first login. Once the second link has taken over it must no
        // longer resume the session, or two clients could go on displacing each other.
        EXPECT_FALSE(first.logIn({}, first.token));
        accounts.insert(first.pid);
    }
    // The set would shrink if two rows shared an account. The last two rows have the same user
    // type and the same "7", yet must count as two.
    EXPECT_THAT(accounts, SizeIs(std::size(logins)));

    // The fourth map uses a username that was accepted above, so there the password alone makes
    // the difference.
    for (const TypedMap& refused : {TypedMap(), login({{"type", "fb"}}), login({{"type", "vk"}}),
                                    login({{"type", "vant"}, {"username", "7"}, {"password", "wrong"}}),
                                    login({{"type", "vant_auto"}, {"id", "7"}, {"sign", "forged"}})}) {
        EXPECT_FALSE(Peer(server).logIn(refused));
    }
}

TEST_F(StandinLobby, AGuestFindsNewsFriendsABonusAndTablesToSitAt) {
    // The defaults replace the fixture's options, which switch off the sparring players and the
    // daily bonus this test looks for.
    server.options() = {};
    Peer guest(server);
    guest.logIn();
    EXPECT_THAT(guest.actions(), ElementsAre("updateUserVariable", "feed", "friendList", "dailyBonus"));
    // logIn() has already asked for notifications once, so a second request must not bring the
    // bonus again.
    guest.ask("notifications");
    EXPECT_FALSE(guest.take("dailyBonus"));

    guest.send(net::JoinRoomRequest{"15"});
    server.advance(30 * 60'000);  // the first sparring games are long over
    guest.send(message("gameListRequest").setIntegerArray("pageInterval", {0, 10}));
    const auto tables = guest.take("gameListRequest")->getTypedMapArray("list");
    ASSERT_THAT(tables, SizeIs(7));
    // The refusal is tried first, while the guest has no seat yet that could be the reason for it.
    EXPECT_FALSE(guest.joinGame(tables.back().getInteger("id")));
    EXPECT_TRUE(guest.joinGame(tables.front().getInteger("id")));
    EXPECT_EQ(guest.table().variant, Variant::LONG);
    EXPECT_EQ(guest.table().phase, Phase::START_ROLL);
}

TEST_F(StandinLobby, AnOpenTableIsListedAndOfferedToThoseWhoCanAffordIt) {
    ann.quickJoin({.stake = 500}, "17", true);
    bob.ask("onlinePlayers");
    // The status of a listed player is the number of the table to join, not a state code.
    EXPECT_EQ(bob.take("onlinePlayers")->getTypedMapArray("players").at(0).getInteger("status"), ann.gameId);

    // The stake of 500 is an inclusive limit: 499 gold is refused and 500 is enough. The negative
    // stake needs its own check, since a plain comparison with the balance would let it through.
    control.editAccount(bob.pid, [](Account& account) { account.gold = 499; });
    EXPECT_FALSE(bob.joinGame(ann.gameId));
    EXPECT_FALSE(bob.quickJoin({.stake = -5}));
    control.editAccount(bob.pid, [](Account& account) { account.gold = 500; });
    EXPECT_TRUE(bob.joinGame(ann.gameId));
}

TEST_F(StandinLobby, TheMarketChargesOnceAndNeverOnCredit) {
    const auto buy = [&](int id) { ann.send(message("buy").setInteger("id", id)); };
    // The account starts with 69 zuz, and the whole sequence, with its repeated item and its
    // unknown id, may spend only 21 + 7 + 21 = 49. Exactly 20 must remain.
    control.editAccount(ann.pid, [](Account& account) { account.zuz = 21 + 7 + 21 + 20; });
    const int gold = ann.account().gold;
    for (const int id : {2, 1, 2, 7, 9999}) buy(id);
    ann.send(message("sendGiftToFriend").setInteger("pid", bob.pid).setInteger("gid", 3));
    buy(4);

    EXPECT_EQ(ann.account().zuz, 20);
    EXPECT_EQ(ann.account().gold, gold + 500);
    std::vector<int> inUse;
    for (const OwnedItem& item : ann.account().inventory) {
        if (item.used) inUse.push_back(item.id);
    }
    EXPECT_THAT(inUse, ElementsAre(20, 2));
    EXPECT_THAT(bob.take("sendGiftToFriend"), Has("gid", 3));
    // New items go to the end of the inventory, so the gift is the last one.
    EXPECT_EQ(bob.account().inventory.back().id, 3);
}

TEST_F(StandinLobby, FriendshipNeedsARequestWhichWaitsForAnAbsentPlayer) {
    // The same answer is sent twice. The first time there is no request from Ann behind it, so it
    // must not make a friendship; the second time it follows her request.
    const TypedMap yes = message("friendResponse").setInteger("pid", ann.pid).setInteger("success", 1);
    bob.send(yes);
    EXPECT_THAT(ann.account().friends, IsEmpty());

    bob.drop();
    // The fixture turns the sparringPlayers option off, but this list must still have an entry,
    // because front() of an empty one is undefined.
    const int sparring = control.sparringPlayers().front();
    for (const int pid : {bob.pid, sparring}) ann.send(message("friendRequest").setInteger("pid", pid));
    bob.logIn({}, bob.token);
    // The request that waited for Bob carries the pid it was addressed to, his own, and not the
    // sender's.
    EXPECT_THAT(bob.take("friendRequest"), Has("pid", bob.pid));
    bob.send(yes);
    // Bob has answered by now; the sparring player answers by itself once its delay is over.
    server.advance(server.options().sparringDelay);

    EXPECT_THAT(ann.account().friends, ElementsAre(sparring, bob.pid));
}

TEST_F(StandinLobby, AnAcceptedChallengeIsPlayedOnItsTermsAtATableOfItsOwn) {
    const TypedMap challenge = message("challengeRequest")
                                   .setInteger("pid", bob.pid)
                                   .setString("gametype", "long")
                                   .setInteger("time", 40)
                                   .setInteger("money", 700);
    // Ann's events are dropped between the challenge and Bob's answer, so what she takes
    // afterwards comes from the answer.
    const auto reply = [&](int success) {
        ann.send(challenge);
        ann.forget();
        bob.send(message("challengeResponse").setInteger("pid", ann.pid).setInteger("success", success));
    };
    reply(0);
    EXPECT_THAT(ann.take("challengeRequest"), Has("success", 0));

    reply(1);
    server.advance(2 * server.options().callTime);
    // After an acceptance nobody follows, Bob first hears 2 and, once the call has run out, -1.
    // Taking goes from old to new, so the loop checks that order too.
    for (const int status : {2, -1}) EXPECT_THAT(bob.take("gotoChallenge"), Has("status", status));
    EXPECT_FALSE(ann.follow(ann.take("gotoChallenge").value()));

    reply(1);
    // Bob's earlier call is dropped, so the one he follows below is the one sent after Ann has
    // taken her seat.
    bob.forget();
    ASSERT_TRUE(ann.follow(ann.take("gotoChallenge").value()));
    Peer stranger(server);
    stranger.logIn();
    EXPECT_FALSE(stranger.joinGame(ann.gameId));
    ASSERT_TRUE(bob.follow(bob.take("gotoChallenge").value()));
    // follow() puts only a tournament id into its terms, so the stake and the variant here must
    // come from the accepted challenge.
    EXPECT_EQ(bob.table().stake, 700);
    EXPECT_EQ(bob.table().variant, Variant::LONG);
    EXPECT_EQ(bob.table().phase, Phase::START_ROLL);
}

// Adds what a tournament entrant does again and again: entering, answering the calls and winning
// the games.
class StandinTournament : public StandinTest {
protected:
    static void enter(Peer& player, int id) { player.send(message("joinTournament").setInteger("id", id)); }

    /// Follows every call and makes every opponent resign, until the result comes.
    std::optional<TypedMap> winThrough(Peer& player) {
        // At one second a step this gives up after ten minutes of server time. The empty result
        // then fails the caller's matcher instead of hanging the test.
        for (int second = 0; second < 600; ++second) {
            server.advance(1000);
            const auto call = player.take("gotoTournament");
            // Status 2 offers no seat yet. It must be skipped, because follow() takes any status
            // but 3 as a call to create the table.
            if (call && call->getInteger("status") != 2) {
                EXPECT_TRUE(player.follow(*call));
            }
            // While the table is still WAITING there is no game to resign. Afterwards the
            // opponent's resignation is sent on its behalf, the player accepts it, and leaving the
            // table frees the player for the next call.
            if (const auto table = control.table(player.pid); table && table->phase != Phase::WAITING) {
                control.request(table->opponent, message("resign").setInteger("type", 1));
                player.send(message("resignResponse").setInteger("response", 1));
                player.leaveTable();
            }
            if (auto result = player.take("finishTournament")) return result;
        }
        return std::nullopt;
    }
};

TEST_F(StandinTournament, SparringPlayersFillItAndItRunsToThePodium) {
    server.options().sparringPlayers = true;
    const int zuz = ann.account().zuz;
    enter(ann, 2);
    enter(ann, 1);
    enter(bob, 4);  // and never turns up
    // The first entry is accepted and the second refused, since Ann is already in a tournament.
    for (const int response : {1, 0}) EXPECT_THAT(ann.take("joinTournament"), Has("response", response));
    ann.ask("myTournament");
    EXPECT_THAT(ann.take("myTournament"), AllOf(Has("stage", -1), Has("firstMoney", 20), Has("remainingTime", 20)));

    const auto result = winThrough(ann);
    ASSERT_THAT(result, Has("degree", 1));
    // Gives Bob's unanswered call the time to run out, which brings him a warning but no result.
    server.advance(server.options().callTime);
    EXPECT_EQ(result->getTypedMap("firstPlayer").getInteger("pid"), ann.pid);
    // The entry fee of 5 is gone and the first prize of 20 has been added, a gain of 15.
    EXPECT_EQ(ann.account().zuz, zuz - 5 + 20);
    // Eight players are halved to four, two and one, which makes three games for the winner.
    EXPECT_EQ(ann.account().gamesWon, 3);
    EXPECT_EQ(ann.account().tournamentId, -1);
    EXPECT_THAT(bob.take("warning"), Has("code", 4));
    EXPECT_FALSE(bob.take("finishTournament"));
}

TEST_F(StandinTournament, TheBracketListsRoundAfterRoundAndALoserLearnsTheRound) {
    server.options().sparringPlayers = true;
    enter(ann, 1);
    server.advance(server.options().tournamentDelay);
    ASSERT_TRUE(ann.follow(ann.take("gotoTournament").value()));
    server.advance(server.options().sparringDelay);
    // Read before leaving, because table() throws for a player without a seat.
    const std::string winner = std::to_string(ann.table().opponent);
    ann.leaveTable();
    ann.forget();

    ann.ask("myTournament");
    std::vector<std::string> places;
    const TypedMap status = ann.take("myTournament").value();
    for (const TypedMap& pair : status.getTypedMapArray("list")) {
        places.insert(places.end(), {pair.getString("fID"), pair.getString("sID")});
    }
    ASSERT_THAT(places, SizeIs(16));
    // The first eight places are the first round, two to a pair, and the next four are its
    // winners. A player at place 5 is in pair 2, so the winner of that pair stands at 8 + 5 / 2 =
    // 10. Place 12 opens the following round, which is undecided and holds "-1".
    const auto own = std::find(places.begin(), places.end(), std::to_string(ann.pid)) - places.begin();
    EXPECT_EQ(places.at(8 + own / 2), winner);
    EXPECT_EQ(places[12], "-1");

    server.advance(3 * server.options().roundDelay);
    EXPECT_THAT(ann.take("finishTournament"), Has("degree", 12));
}

TEST_F(StandinTournament, ReservesFillAFieldOfSixteenWhoseFirstRoundLosersLearnIt) {
    server.options().sparringPlayers = true;
    server.options().tournamentPlaces = 16;
    enter(ann, 1);
    server.advance(server.options().tournamentDelay);
    ASSERT_TRUE(ann.follow(ann.take("gotoTournament").value()));
    server.advance(server.options().sparringDelay);
    ann.leaveTable();
    ann.forget();

    ann.ask("myTournament");
    const TypedMap status = ann.take("myTournament").value();
    EXPECT_THAT(status.getTypedMapArray("players"), SizeIs(16));
    EXPECT_THAT(status.getTypedMapArray("list"), SizeIs(16));
    server.advance(4 * server.options().roundDelay);
    // A first-round loss gives 11 here but 12 in the field of eight, so the number depends on the
    // field's size and not on the round's number alone.
    EXPECT_THAT(ann.take("finishTournament"), Has("degree", 11));
}

TEST_F(StandinTournament, AFreshLoginBeforeTheGameBringsTheCallBack) {
    server.options().sparringPlayers = true;
    // Keeps the sparring opponents away for the whole test, so no game begins before the player
    // logs in again.
    server.options().sparringDelay = 1e9;
    std::set<int> statuses;
    for (int id = 1; id <= 8; ++id) {
        const TypedMap device = login({{"type", "guest"}, {"deviceId", std::to_string(id).c_str()}});
        Peer player(server);
        player.logIn(device);
        enter(player, id);
        server.advance(server.options().tournamentDelay);
        const TypedMap call = player.take("gotoTournament").value();
        statuses.insert(call.getInteger("status"));
        // Takes the seat without getting ready, which leaves the player called but not playing.
        ASSERT_TRUE(player.follow(call, false));

        player.drop();
        // Logs in by device and not by token, so this is a fresh login, and the call has to be
        // sent once more.
        player.logIn(device);
        EXPECT_TRUE(player.follow(player.take("gotoTournament").value()));
    }
    // Eight tournaments are run so that both kinds of call turn up: 1 to create the table and 3 to
    // join one.
    EXPECT_THAT(statuses, ElementsAre(1, 3)) << "as host and as guest";
}

TEST_F(StandinTournament, TooFewEntrantsGetTheirFeeBack) {
    const int gold = ann.account().gold;
    enter(ann, 3);
    // The fee is taken on entry, not at the start, so a tournament that is called off has to
    // return it.
    EXPECT_EQ(ann.account().gold, gold - 10'000);
    server.advance(server.options().tournamentDelay);
    EXPECT_THAT(ann.take("warning"), Has("code", 2));
    EXPECT_EQ(ann.account().gold, gold);
}

/// Three clients ask for anything at any time, with values that are often right and sometimes wild, and now and
/// then garble a frame. The fixture fails on any exception.
TEST_F(StandinLobby, SurvivesAnyRequestsAndAnyBytes) {
    // Options not named here fall back to their defaults, not to the fixture's values, so sparring
    // players are on again. The short delays let calls and kept seats run out within a few steps.
    server.options() = {
        .sparringDelay = 500, .rejoinTime = 3000, .callTime = 3000, .tournamentDelay = 2000, .roundDelay = 500};
    const std::vector<std::string> actions{"startGame",         "opponent",      "startRoll",        "dice",
                                           "changeChecker",     "undo",          "resign",           "resignResponse",
                                           "sendGift",          "buy",           "notifications",    "getPromocode",
                                           "gameListRequest",   "onlinePlayers", "friendList",       "friendRequest",
                                           "friendResponse",    "inviteFriend",  "sendGiftToFriend", "challengeRequest",
                                           "challengeResponse", "search",        "tournament",       "tournamentDetail",
                                           "joinTournament",    "myTournament",  "nonsense"};
    Chance chance(11);
    Peer cem(server);
    cem.logIn();
    const std::array peers{&ann, &bob, &cem};
    const auto number = [&] { return chance.pick(std::array{0, 1, 1, 1, 2, 5, 23, 26, -1, INT_MAX, INT_MIN}); };

    for (int step = 0; step < 8000; ++step) {
        Peer& peer = *chance.pick(peers);
        TypedMap payload = message(chance.pick(actions)).setString("gametype", "long");
        for (const char* key :
             {"id", "gid", "pind", "type", "response", "success", "time", "money", "age", "level", "gender"}) {
            if (chance.below(30) > 0) payload.setInteger(key, number());
        }
        payload.setInteger("pid", chance.pick(std::array{ann.pid, bob.pid, cem.pid, 101, number()}));
        for (const char* key : {"checkerMove", "pageInterval"}) payload.setIntegerArray(key, {number(), number()});

        // Ten of the 24 cases do something special; the other fourteen send the random payload.
        switch (chance.below(24)) {
            case 0: peer.quickJoin({static_cast<Variant>(chance.below(3)), number(), 5}); break;
            case 1: peer.joinGame(chance.pick(peers)->gameId); break;
            case 2: peer.leaveTable(); break;
            // The remainder is taken before the addition, since INT_MAX + 12 would overflow.
            // INT_MAX gives 7 + 12 = 19 and INT_MIN gives -8 + 12 = 4.
            case 3: peer.send(net::JoinRoomRequest{std::to_string(number() % 20 + 12)}); break;
            case 4: peer.getReady(); break;
            case 5: peer.playStep(); break;
            case 6: server.advance(chance.below(1500)); break;
            case 7:
                if (const auto call = peer.take(chance.below(2) ? "gotoTournament" : "gotoChallenge"))
                    peer.follow(*call);
                break;
            case 8:
                peer.drop();
                // One time in four the absence lasts as long as rejoinTime, so a return is tried
                // both with the seat kept and with it given up.
                server.advance(chance.below(4) == 0 ? 3000 : 0);
                chance.below(2) ? peer.rejoin() : peer.logIn({}, peer.token);
                break;
            case 9: {
                // The damaged bytes go over a link of their own, so the three peers keep theirs.
                const auto link = server.connect();
                std::string bytes = net::encode(net::LoginRequest{login({{"type", "guest"}, {"deviceId", "x"}})}) +
                                    net::encode(net::PluginRequest{.payload = payload});
                bytes[chance.below(static_cast<int>(bytes.size()))] = static_cast<char>(chance.next());
                link->write(bytes);
                break;
            }
            default: peer.send(payload);
        }
        // Old events are cleared only now and then, which leaves calls lying around for case 7 to
        // follow late.
        if (step % 50 == 0) peer.forget();
    }

    // Whatever they began comes to an end by itself.
    for (Peer* peer : peers) peer->drop();
    // Far longer than every delay set above, so open games and tournaments can run out with nobody
    // connected.
    server.advance(60'000);
    for (const Peer* peer : peers) {
        EXPECT_FALSE(control.table(peer->pid));
        EXPECT_EQ(peer->account().tournamentId, -1);
        // Shows that the random steps really led to games for each peer. This rests on the drawn
        // sequence, so a change to the seed or the actions can upset it.
        EXPECT_GT(peer->account().gamesPlayed, 0);
    }
}

}  // namespace
}  // namespace standin
