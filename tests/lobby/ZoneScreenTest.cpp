/*
 * Plays the lobby as a user would: the tests log in, usually enter a zone with a prepared list of
 * tables, tap nodes by name, and compare what is drawn with the requests the fake server has
 * recorded. The page and account are settled before the login, because the edition, stakes and
 * buttons under test follow from them. Inside a zone the client polls for its list about once a
 * second, so the waits decide how many polls a test sees. Counts of requests build up until they
 * are taken or forgotten, which is why several tests clear them just before the step they measure.
 */
#include <set>

#include "lobby/Lobby.h"
#include "support/FakePage.h"
#include "support/FakePlatform.h"
#include "support/LocalWorld.h"

namespace {

using game::Language;
using game::PopupId;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

TEST_F(Lobby, EachCardEntersItsZoneAndBackReturnsToTheTopMenu) {
    logIn();
    for (const auto& [card, zone] : {std::pair{"Classic", "17"}, {"Long", "15"}, {"Fangrun_Button", "16"}}) {
        server().claim("getPromocode");
        enterZone(card, {});
        // The second pass expects "15" at index 0, so take must leave no join of an earlier pass
        // behind.
        EXPECT_EQ(server().take<net::JoinRoomRequest>().at(0).zoneName, zone);
        // Only zone 16 asks for a promo code, and it comes last in the list, so both zeros are
        // checked before any such request exists.
        EXPECT_EQ(server().received("getPromocode").size(), zone == std::string("16") ? 1U : 0U);
        EXPECT_TRUE(shows(text("noGameTextField")));
        EXPECT_THAT(texts("Quick_Game_Button"), ElementsAre(text("createTable")));
        EXPECT_FALSE(canTap("Market"));

        tap("Close_Button");
        EXPECT_FALSE(shows(text("noGameTextField")));
        EXPECT_THAT(texts("Quick_Game_Button"), ElementsAre(text("quickGame")));
    }
    // Clearing first means that only requests made after leaving the zone count. Three seconds
    // would hold several polls, so zero shows that closing the zone ended the polling.
    server().forgetReceived();
    wait(3000);
    EXPECT_THAT(server().received("gameListRequest"), SizeIs(0));
}

TEST_F(Lobby, EachEditionHasItsOwnZonesAndCards) {
    // An empty network name stands for the page opened with "fb"; the named networks open with
    // "rs". The flag partnerRoom also drives the tournament buttons and the order of the cards, so
    // one row fixes the whole top menu.
    const struct {
        const char* network;
        const char* classicZone;
        bool partnerRoom;
    } editions[] = {{"", "17", true}, {"vk", "17", false}, {"ok", "3", false}};
    for (const auto& [network, classicZone, partnerRoom] : editions) {
        SCOPED_TRACE(network);
        prepare({.page = support::PageParameters{{std::string(network).empty() ? "fb" : "rs", "true"}}});
        // The session's parameters are added to the page that prepare has just set up, and before
        // logIn, which has to find them there.
        if (!std::string(network).empty()) platform().page()->addParameters(world().networks().session(network));
        logIn();
        EXPECT_EQ(isShown("Fangrun_Button"), partnerRoom);
        EXPECT_EQ(isShown("Tournament_Short_Button"), partnerRoom);
        // This node is the counterpart of the short tournament button: an edition shows exactly
        // one of the two.
        EXPECT_EQ(isShown("Tournament"), !partnerRoom);
        // Outside the Russian networks the classic card stands first.
        EXPECT_EQ(node("Classic").x() < node("Long").x(), partnerRoom);
        enterZone("Classic", {});
        EXPECT_EQ(server().take<net::JoinRoomRequest>().at(0).zoneName, classicZone);
    }
}

TEST_F(Lobby, TheCreateTableDialogKeepsWithinTheLimitsOfItsZone) {
    const struct {
        const char* network;
        const char* card;
        const char* variant;
        const char* startBet;
        const char* highestBet;
        int fastest, slowest;
    } zones[] = {
        {"ok", "Classic", "classic", "150", "300", 30, 80},
        {"", "Classic", "classic", "100", "400", 10, 100},
        {"", "Long", "long", "100", "400", 10, 100},
    };
    const auto seconds = [](int time) { return std::to_string(time) + " " + text("sec"); };
    const auto pressed = [this](const char* arrow, int times) {
        for (int press = 0; press < times; ++press) tap(arrow);
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE(std::string(zone.network) + " " + zone.card);
        // Looking at the first character is enough to tell an empty network name, whose first
        // character is the terminating zero.
        prepare({.page = support::PageParameters{{*zone.network ? "rs" : "fb", "true"}}});
        if (*zone.network) platform().page()->addParameters(world().networks().session(zone.network));
        // With 1000 gold the highest stake of 400 is well within reach, so the zone and not the
        // purse is what stops the stake at its top.
        logIn({.money = 1000});
        enterZone(zone.card, {});
        wait(100);
        tap("Quick_Game_Button");
        EXPECT_THAT(texts("Create_Table/Money_Holder"), ElementsAre(zone.startBet));
        // The starting stake is also the lowest one, so a press down must leave it where it is.
        tap("Money_Scroll/Down");
        EXPECT_THAT(texts("Create_Table/Money_Holder"), ElementsAre(zone.startBet));
        pressed("Money_Scroll/Up", 3);
        EXPECT_THAT(texts("Create_Table/Money_Holder"), ElementsAre(zone.highestBet));
        pressed("Time_Scroll/Up", 25);
        EXPECT_THAT(texts("Create_Table/Time_Holder"), ElementsAre(seconds(zone.slowest)));
        // Going to the top first makes this run cross the whole range: in the wider zones 50
        // presses must cover the 90 seconds from 100 to 10. It leaves the dialog at the fastest
        // time, which the request below has to carry.
        pressed("Time_Scroll/Down", 50);
        EXPECT_THAT(texts("Create_Table/Time_Holder"), ElementsAre(seconds(zone.fastest)));

        tap("Create_Table/Orange_Button");
        const auto requests = server().received<net::QuickJoinRequest>();
        // This must be an ASSERT, since the lines below read element 0 and an empty list would
        // make that undefined.
        ASSERT_THAT(requests, SizeIs(1));
        EXPECT_EQ(requests[0].gameDetails->getString("gameType"), zone.variant);
        // Creating a table travels as a quick join, and this flag is what sets it apart.
        EXPECT_EQ(requests[0].createOnly, true);
        EXPECT_EQ(requests[0].gameDetails->getInteger("money"), std::stoi(zone.highestBet));
        EXPECT_EQ(requests[0].gameDetails->getInteger("time"), zone.fastest);
    }
}

TEST_F(Lobby, ARowWithoutATableOpensOneOnTheZonesTerms) {
    logIn();
    // The id -1 marks a row with no table behind it. Its stake of 500 must not reach the request:
    // the new table takes the zone's 100 gold and 100 seconds.
    enterZone("Long", {openTable(-1, 500)});
    wait(100);
    tap("Sit_Button");
    EXPECT_THAT(server().received<net::JoinGameRequest>(), SizeIs(0));
    const auto requests = server().received<net::QuickJoinRequest>();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].gameDetails->getString("gameType"), "long");
    EXPECT_EQ(requests[0].createOnly, true);
    EXPECT_EQ(requests[0].zoneName, "15");
    EXPECT_EQ(requests[0].gameDetails->getInteger("money"), 100);
    EXPECT_EQ(requests[0].gameDetails->getInteger("time"), 100);
}

TEST_F(Lobby, TheGreetingAndTheMainButtonFollowTheLanguage) {
    logIn();
    const std::string name = game::me().shortName();
    EXPECT_THAT(texts(), Contains(name + " " + text("welcomeMessage")));
    enterZone("Long", {});
    // The switch comes while the zone is open, so the button must change in place, and the
    // greeting must be in the new language once the top menu returns. The expected words are
    // looked up after the switch.
    Language::changeLanguage(Language::RUSSIAN);
    EXPECT_THAT(texts("Quick_Game_Button"), ElementsAre(text("createTable")));
    tap("Close_Button");
    EXPECT_THAT(texts(), Contains(name + " " + text("welcomeMessage")));
}

TEST_F(Lobby, AnEntrantSeesTheTournamentIconFromTheStart) {
    logIn({.edit = [](standin::Account& account) { account.tournamentId = 3; }});
    server().claim("myTournament");
    server().forgetReceived();
    tap("Tournament_Icon");
    tap("Tournament_Short_Button");
    // One request for each of the two taps: an entrant is led to the tournament already joined,
    // and the selection dialog stays shut.
    EXPECT_THAT(server().received("myTournament"), SizeIs(2));
    EXPECT_FALSE(isOpen(PopupId::SELECTION_BACKGAMMON));
}

TEST_F(Lobby, TheCountOfPlayersIsTheServersUntilAZoneIsChosen) {
    logIn();
    const auto count = [this] { return texts("Player_Count_Holder").at(0); };
    server().send(support::sampleMessage("onlinePlayerCount").setInteger("playerCount", 321));
    EXPECT_EQ(count(), "321");

    // The predicate picks out the join alone, and the new count is sent straight after the tap.
    // From the moment of choosing, the server's 400 must be ignored and 321 must stay.
    server().intercept(
        [](const net::Request& request) { return std::holds_alternative<net::JoinRoomRequest>(request); });
    tap("Classic");
    server().send(support::sampleMessage("onlinePlayerCount").setInteger("playerCount", 400));
    EXPECT_EQ(count(), "321");
}

TEST_F(Lobby, ATableTooDearForThePlayerLeadsToTheGoldMarket) {
    logIn({.money = 500});
    // The two stakes sit on either side of the limit for a player with 500 gold: 500 is refused
    // and 499 accepted, so the player must own more than the stake.
    enterZone("Classic", {openTable(41, 500), openTable(42, 499)});

    tap("Sit_Button", 0);
    EXPECT_EQ(warning(), text("notEnoughGold"));
    tap("Orange_Button");
    EXPECT_TRUE(isOpen(PopupId::MARKET));
    EXPECT_THAT(server().received<net::JoinGameRequest>(), SizeIs(0));

    // The market opened above has to go before the second row can be tapped.
    game::popupManager().clear();
    tap("Sit_Button", 1);
    // Finding 42 at index 0 also shows that the refused table 41 never sent a join.
    EXPECT_EQ(server().received<net::JoinGameRequest>().at(0).gameId, 42);
}

TEST_F(Lobby, SittingDownAtAListedTableStartsAGame) {
    prepare({.standIn = {.dailyBonus = false}});
    logIn();
    tap("Classic");
    tap("Sit_Button");
    // Both conditions are needed: the dice must take a touch and the waiting popup must be gone
    // before the game counts as started.
    waitUntil([this] { return canTap("Dice_Button") && !isOpen(PopupId::WAITING); }, "the game's start");
    EXPECT_EQ(game::root().details().type, "classic");
}

TEST_F(Lobby, AFullTableShowsBothGuestsAlikeAndTakesNoTouch) {
    logIn();
    // A guest's stored name keeps its number and changes its prefix, so "Misafir_12" is drawn as
    // "Guest_12". The second guest has an empty id and picture, and must still be drawn.
    net::TypedMap full = openTable(1).setString("name1", "Misafir_12").setInteger("userType1", game::GUEST_USER);
    full.setString("name2", "Misafir_34").setInteger("userType2", game::GUEST_USER).setInteger("level2", 9);
    full.setString("id2", "").setString("image2", "");
    // Only the first entry is fit to draw. The second has nothing but an id and the third a level
    // of -1, so both are dropped and one row remains.
    enterZone("Classic", {full, net::TypedMap().setInteger("id", 2), openTable(3).setInteger("level1", -1)});

    EXPECT_EQ(count("Game_Line"), 1U);
    EXPECT_THAT(texts("Game_Line"), IsSupersetOf({"Guest_12", "Guest_34", "9"}));
    EXPECT_FALSE(canTap("Game_Line"));
    wait(2500);
    // Three requests fit one on entering and two more in the 2.5 seconds, so bad entries do not
    // stop the polling.
    EXPECT_THAT(server().received("gameListRequest"), SizeIs(3));
}

TEST_F(Lobby, ThePolledWindowFollowsTheScrolling) {
    logIn();
    enterZone("Classic", openTables(1000));
    const auto lastAsked = [this] {
        return server().received("gameListRequest").back().getIntegerArray("pageInterval");
    };
    EXPECT_THAT(lastAsked(), ElementsAre(0, 10));
    for (int step = 0; step < 6; ++step) {
        tap("Table_Scroll_Button");
        // The wait is longer than the gap between polls, so a poll follows every step with the
        // window of that moment.
        wait(1100);
    }
    // The window runs from five rows above the top row to ten below it, cut off at zero. At row 0
    // that gives 0 to 10; after six steps, at row 6, it gives 1 to 16.
    EXPECT_THAT(lastAsked(), ElementsAre(1, 16));
    EXPECT_THAT(texts("Game_Line"), Contains("1006"));
    EXPECT_LE(count("Game_Line"), 8U);

    // The list shrinks to two while the view stands at row 6, which no longer exists. The view
    // must come back to the rows that are left, and since both fit, a further scroll must not move
    // them.
    tables.resize(2);
    wait(3000);
    EXPECT_EQ(count("Game_Line"), 2U);
    const float top = node("Game_Line").globalBounds().y;
    tap("Table_Scroll_Button");
    EXPECT_EQ(node("Game_Line").globalBounds().y, top);
}

TEST_F(Lobby, AScrolledListKeepsNoMoreRowsThanItShowsAndFillsThemAfresh) {
    logIn();
    enterZone("Classic", openTables(1000));
    // Weak pointers record the rows without keeping them alive; shared ones would make every row
    // ever seen count as living.
    std::vector<std::weak_ptr<engine::Node>> seen;
    size_t most = 0;
    const auto shownStakes = [&] {
        std::vector<std::string> stakes;
        most = std::max(most, count("Game_Line"));
        for (size_t index = 0; index < count("Game_Line"); ++index) {
            seen.push_back(node("Game_Line", index).weak_from_this());
            const std::vector<std::string> shown = texts("Game_Line", index);
            stakes.insert(stakes.end(), shown.begin(), shown.end());
        }
        return stakes;
    };
    for (int step = 0; step < 60; ++step) {
        tap("Table_Scroll_Button");
        wait(1100);
        shownStakes();
    }
    EXPECT_THAT(shownStakes(), AllOf(Contains("1060"), Not(Contains("1000"))));
    // A row used again is recorded many times, and the set of addresses folds those records into
    // one.
    std::set<const engine::Node*> alive;
    for (const auto& row : seen) {
        if (const auto kept = row.lock()) alive.insert(kept.get());
    }
    // One living row beyond the largest number shown is allowed, so rows must be reused or freed
    // while scrolling through sixty steps.
    EXPECT_LE(alive.size(), most + 1);

    for (int step = 0; step < 60; ++step) tap("Table_Scroll_Up");
    EXPECT_THAT(shownStakes(), AllOf(Contains("1000"), Contains("1005"), Not(Contains("1060"))));
}

TEST_F(Lobby, AWildPageIntervalChangesNothingAndPollingGoesOn) {
    logIn();
    enterZone("Classic", openTables(3));
    server().forgetReceived();
    // In turn a negative start, a range that fits an int but lies far beyond the list, and a range
    // whose end comes before its start. Each arrives with five tables, so a page wrongly taken in
    // would show as a count other than 3.
    for (const auto& interval : {std::vector{-5, 4}, {2'000'000'000, 2'000'000'009}, {9, 2}}) {
        sendPage(openTables(5), interval);
        EXPECT_EQ(count("Game_Line"), 3U);
    }
    wait(1500);
    EXPECT_THAT(server().received("gameListRequest"), SizeIs(1));
}

TEST_F(Lobby, ARefreshThatChangesNothingDrawsNothing) {
    logIn();
    Maps listed = openTables(1000);
    for (net::TypedMap& table : listed) {
        table.setInteger("userType1", game::FB_USER).setString("image1", players(1)[0].getString("image"));
    }
    enterZone("Classic", listed);
    // Pictures load and the first polls pass before the baseline is taken; the five seconds after
    // it then hold several polls with the same content.
    wait(2000);
    const auto before = work();
    const int frames = platform().fakeGraphics().framesDrawn();
    wait(5000);
    EXPECT_EQ(work(), before);
    EXPECT_EQ(platform().fakeGraphics().framesDrawn(), frames);
}

}  // namespace
