/*
 * Drives the lobby's panels against a scripted server and a fake platform: the header, the friends
 * strip, the news, the profile card and the list of online players. A typical test logs in, has
 * the server send a list or claims the request that a tap will cause, then taps, waits and reads
 * the texts and nodes on show. A claim has to be in place before the tap that needs it. Where a
 * list is sent twice, the fixture's work() is compared before and after, to show that unchanged
 * data draws no text and fetches no picture.
 */
#include "engine/ScrollView.h"
#include "engine/TextField.h"
#include "game/app/AppShell.h"
#include "game/screen/template/Header.h"
#include "lobby/Lobby.h"
#include "platform/Utf8.h"
#include "support/FakePage.h"
#include "support/Sight.h"

namespace {

using game::Language;
using game::PopupId;
using support::samplePlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

// At 41 points the bar stands at (41 - 21) / (42 - 21) = 20/21, the share of the way between two
// levels. At 60000 the points exceed the last goal of 50038, and the bar must stop at 1.
TEST_F(Lobby, TheHeaderShowsTheLevelAndTheWayToTheNext) {
    logIn();
    const struct {
        int xp;
        const char *level, *progress;
        float bar;
    } cases[] = {
        {0, "1", "0/21", 0}, {21, "2", "21/42", 0}, {41, "2", "41/42", 20.0F / 21}, {60000, "51", "60000/50038", 1}};
    for (const auto& [xp, level, progress, bar] : cases) {
        // The record says level 1 in every case, though up to 51 is expected: the header has to
        // work the level out from the points.
        const net::TypedMap record = samplePlayer(1).setInteger("xp", xp).setInteger("level", 1);
        server().send(support::sampleMessage("updateUserVariable").setTypedMap("playeresobj", record));
        EXPECT_THAT(texts("Header"), IsSupersetOf({level, progress}));
        EXPECT_FLOAT_EQ(game::root().header()->find("Experience_Bar")->scaleX(), bar);
    }
    // Only the first of those records changed the balances, and both at once.
    EXPECT_THAT(platform().audio().played, ElementsAre("Coin"));
}

TEST_F(Lobby, AfterANewLoginTheHeaderNamesTheNewPlayerAndRingsOnlyForChangedZuz) {
    logIn();
    // The account is edited between logout and login, so the new values arrive with the login
    // itself. Sounds are cleared just before it, which leaves only its own to be counted.
    const auto logInAgain = [this](const std::string& name, int gold, int zuz) {
        game::AppShell::logout();
        control().editAccount(world().pid(), [&](standin::Account& account) {
            account.identity.userType = standin::FB_USER;
            account.identity.name = name;
            account.gold = gold;
            account.zuz = zuz;
        });
        platform().audio().played.clear();
        logIn();
    };
    // Gold changes and zuz does not, so no coin may sound. The argument is read before the logout
    // inside the helper.
    logInAgain("Deniz", 9000, game::me().zuz());
    EXPECT_THAT(texts("Header"), IsSupersetOf({"Deniz", "9000"}));
    EXPECT_THAT(platform().audio().played, testing::IsEmpty());

    logInAgain("Selin", 9000, game::me().zuz() + 5);
    EXPECT_THAT(texts("Header"), Contains("Selin"));
    EXPECT_THAT(platform().audio().played, ElementsAre("Coin"));
}

TEST_F(Lobby, TheHeaderSpansTheScreenAndHidesWhollyAtEverySize) {
    for (const platform::PixelSize size : {platform::PixelSize{1136, 640}, {1440, 960}, {2048, 1536}}) {
        prepare({.size = size});
        logIn();
        EXPECT_NEAR(node("Header_Background").globalBounds().width, size.width, 1);
        game::root().header()->hide();
        // Even the lower edge has to be above the screen, so no strip of the header stays visible.
        EXPECT_LT(game::root().header()->globalBounds().bottom(), 0);
    }
}

TEST_F(Lobby, EachFriendGetsOneTileAndArrowsComeWithTheSeventh) {
    prepare({.page = support::PageParameters{}});
    logIn();
    Maps friends = players(5);
    // The player's own record is slipped in among the friends. With the second list that makes
    // eleven records, and still only five tiles may appear.
    friends.push_back(samplePlayer(game::me().pid()));
    sendList("friendList", "friends", friends);
    sendList("friendList", "friends", players(5));
    EXPECT_EQ(count("Friends_More"), 5U);
    EXPECT_FALSE(isShown("Friends_Scroll_Right"));

    sendList("friendList", "friends", players(1000));
    // A thousand friends must not mean a thousand nodes: only about as many tiles as fit may exist
    // at a time.
    EXPECT_LE(count("Friends_More"), 7U);
    tap("Friends_Scroll_Right");
    wait(1100);
    EXPECT_FALSE(canTap("Invite_Button"));
    EXPECT_TRUE(shows("P506"));

    // Lets the pictures and the sliding finish first, or work() would count leftovers of the
    // earlier steps.
    wait(2000);
    const auto before = work();
    sendList("friendList", "friends", players(1000));
    wait(2000);
    EXPECT_EQ(work(), before);
}

TEST_F(Lobby, OnADeviceTheStripSlidesUpToItsMenuAndBack) {
    logIn();
    sendList("friendList", "friends", players(2));
    // Kept to check at the end that the strip returns to exactly this place.
    const float resting = node("Friends_Panel").y();
    EXPECT_FALSE(canTap("Friends_More"));
    tap("Friends_Panel/Title_Holder");
    wait(600);

    tap("Friends_More", 0);
    tap("Friends_More", 1);
    // With the menu of the first tile open, a tap on the second only closes it. The next tap opens
    // the second one's menu.
    EXPECT_FALSE(isShown("Friends_Challange"));
    tap("Friends_More", 1);
    tap("Friends_Challange");
    EXPECT_TRUE(isOpen(PopupId::CHALLENGE_SELECTION));
    EXPECT_FALSE(isShown("Friends_Challange"));

    // The open popup has to go before the strip can be tapped again.
    game::popupManager().clear();
    tap("Friends_Panel/Title_Holder");
    wait(600);
    EXPECT_EQ(node("Friends_Panel").y(), resting);
}

TEST_F(Lobby, OnePressOpensOneInvitationAndThePortalHasNone) {
    prepare({.page = support::PageParameters{}});
    logIn();
    tap("Invite_Button");
    tap("Friends_Panel/Invitation");
    // Two buttons were pressed once each, so two calls mean one invitation per press.
    EXPECT_THAT(platform().page()->callsOf("sendRequestToRecipients"), SizeIs(2));

    prepare({.page = support::PageParameters{{"vt", "true"}}});
    logIn();
    EXPECT_FALSE(isShown("Invite_Button"));
}

TEST_F(Lobby, NewsFillsFourPlacesInARingAndFollowsTheLanguage) {
    logIn();
    // The unknown feed type 99 is skipped, which leaves five items for four places. P501, P503,
    // P504 and P505 fill places 0 to 3, and P506 wraps round to place 0 and replaces P501.
    Maps news = players(6);
    news[1].setInteger("feedType", 99);
    news[2].setInteger("feedType", 8).setString("parameters", "z11");
    // Decoded, this reads "%y 7". The percent sign in it must come out as text and not be taken
    // for a placeholder of the message. No sum of gold is given, hence the two spaces in the
    // expected text.
    news[3].setInteger("feedType", 9).setString("parameters", "%25y+7");
    news[4].setString("name", "");
    sendList("feed", "feeds", news);

    EXPECT_EQ(count("Feed"), 4U);
    EXPECT_THAT(texts("Feed", 0), Contains("P506"));
    EXPECT_THAT(texts("Feed", 1), ElementsAre("P503", "Unlocked the room “High Rollers”"));
    EXPECT_THAT(texts("Feed", 2), Contains("Reached level %y 7 and won  gold"));
    EXPECT_THAT(texts("Feed", 3), Contains("Guest"));

    // The same news again, in the same places, costs nothing.
    wait(2000);
    const auto before = work();
    // The ring goes on at place 1, so P503, P504 and P505 meet themselves at 1 to 3, and P506 does
    // so at 0.
    sendList("feed", "feeds", {news[2], news[3], news[4], news[5]});
    wait(2000);
    EXPECT_EQ(work(), before);

    // The news is not sent again: the entries on show must translate themselves.
    Language::changeLanguage(Language::RUSSIAN);
    EXPECT_THAT(texts("Feed", 1), Contains("Открывает зал «Высокие ставки»"));
}

TEST_F(Lobby, TheCardOffersFriendshipToStrangersOnlyAndEscapesThePageAddress) {
    logIn();
    tap("Header/Image_Holder");
    EXPECT_FALSE(isShown("Add_Friend"));
    // On the player's own card this button opens nothing, as the single address expected further
    // down confirms.
    tap("Profile_Button");
    tap("Close");

    // Slashes and the question mark in the id could change the path of the address, so they have
    // to arrive as %2F and %3F.
    sendList("feed", "feeds", {samplePlayer(77).setString("fbid", "1/../x?y")});
    tap("Feed");
    EXPECT_THAT(texts("Profile_Popup"), IsSupersetOf({"Ayşe Kaya", "5000", "Win rate : %77", "x 3"}));
    tap("Profile_Button");
    EXPECT_THAT(platform().device().opened, ElementsAre(testing::EndsWith("/vk/id1%2F..%2Fx%3Fy")));
    tap("Add_Friend");
    EXPECT_EQ(server().received("friendRequest").at(0).getInteger("pid"), 77);
}

TEST_F(Lobby, OnlinePlayersAreListedLastFirstAndPolledWhileOpen) {
    logIn();
    Maps online = players(1000);
    online[999].setInteger("status", -1);
    online[998].setInteger("status", 42).setString("name", "");
    server().claim("onlinePlayers", [&](const net::TypedMap&) { sendList("onlinePlayers", "players", online); });
    tap("Online_People");
    wait(1500);
    // Seven lines for a thousand players: only the visible part of the list is built.
    EXPECT_EQ(count("Line"), 7U);
    EXPECT_THAT(texts("Line", 0), ElementsAre("P1500", "2", "5000"));
    // A player without a name is shown under one made from the pid.
    EXPECT_THAT(texts("Line", 1), Contains("Guest_1499"));
    const auto before = work();
    wait(2000);
    EXPECT_EQ(work(), before);

    tap("Play_Button");
    EXPECT_FALSE(isOpen(PopupId::ONLINE_PLAYERS));
    EXPECT_THAT(server().received<net::QuickJoinRequest>(), SizeIs(1));
    wait(3000);
    // All four requests belong to the time the list was open. The wait before this gives a poll
    // that wrongly went on the time to show itself.
    EXPECT_THAT(server().received("onlinePlayers"), SizeIs(4));
}

TEST_F(Lobby, TheOnlinePlayersArrowsStepFiftyUnitsUpToTheEnds) {
    logIn();
    server().claim("onlinePlayers", [&](const net::TypedMap&) { sendList("onlinePlayers", "players", players(10)); });
    tap("Online_People");
    wait(1100);
    const engine::ScrollView* list = nullptr;
    // The list is found by its type: the first ScrollView among the nodes on show below the panel.
    for (engine::Node* shown : support::sight::shownBelow(node("Online_Players"))) {
        if (!list) list = dynamic_cast<const engine::ScrollView*>(shown);
    }
    ASSERT_TRUE(list);
    // Waits for the movement to end before reading, as a value taken on the way would not be a
    // multiple of the step.
    const auto scrolled = [&] {
        wait(300);
        return list->scrollPosition().y;
    };
    tap("Scroll_Right");
    EXPECT_FLOAT_EQ(scrolled(), 50);
    tap("Scroll_Right");
    EXPECT_FLOAT_EQ(scrolled(), 100);
    // Seven presses in all reach at most 350, which must be enough to come to the end of ten
    // players.
    for (int press = 0; press < 5; ++press) {
        tap("Scroll_Right");
        scrolled();
    }
    EXPECT_TRUE(shows("P501"));
    const float bottom = scrolled();
    tap("Scroll_Right");
    EXPECT_FLOAT_EQ(scrolled(), bottom);
    tap("Scroll_Left");
    EXPECT_FLOAT_EQ(scrolled(), bottom - 50);
    // With the press before them these make seven steps back, up to 350 units, so they lead to the
    // top from any end reached above.
    for (int press = 0; press < 6; ++press) {
        tap("Scroll_Left");
        scrolled();
    }
    EXPECT_FLOAT_EQ(scrolled(), 0);
    EXPECT_TRUE(shows("P510"));
}

TEST_F(Lobby, AnOnlinePlayersPictureOpensTheirCardInPlaceOfTheList) {
    logIn();
    server().claim("onlinePlayers", [&](const net::TypedMap&) { sendList("onlinePlayers", "players", players(3)); });
    tap("Online_People");
    tap("Line/Image_Holder");
    EXPECT_THAT(texts("Profile_Popup"), Contains("P503"));
    EXPECT_FALSE(isOpen(PopupId::ONLINE_PLAYERS));
    EXPECT_FALSE(canTap("Search_Button"));
}

}  // namespace

namespace {

/// Every text below each shown `row` is valid UTF-8, readable whole, and within the row's background.
void expectNamesInside(const std::string& row, const std::string& background) {
    for (engine::Node* shown : support::sight::named(row)) {
        // The row may itself be the background, as with the profile popup, which is passed under
        // both names.
        const engine::Node* plate = shown->name() == background ? shown : shown->find(background);
        // A failed ASSERT leaves only this helper, not the test that called it, and needs the
        // helper to return void.
        ASSERT_TRUE(plate) << row << " has no " << background;
        const engine::Rect frame = engine::inflated(plate->globalBounds(), 1);
        for (const engine::Node* node : support::sight::shownBelow(*shown)) {
            const auto* field = dynamic_cast<const engine::TextField*>(node);
            if (!field || field->text().empty()) continue;
            // Repairing changes nothing exactly when the text is valid already.
            EXPECT_EQ(platform::utf8::repaired(field->text()), field->text()) << row;
            EXPECT_FALSE(field->isCutOff()) << row << ": " << field->text();
            // Long names may be shrunk to fit, but not below 70 percent, where they would become
            // hard to read.
            EXPECT_GE(field->shrinkFactor(), 0.7F) << row << ": " << field->text();
            EXPECT_TRUE(frame.contains(field->globalBounds())) << row << ": " << field->text();
        }
    }
}

TEST_F(Lobby, EmptyLongBadlyEncodedAndMixedNamesStayInsideTheirBoxes) {
    const std::string names[] = {
        "",
        "Wolfeschlegelsteinhausenbergerdorffvoralternwarengewissenhaftschaferswessenschafewarenwohlgepflegt",
        "%FF%FE%C3+%ZZ%E2%82",
        "\xC3\x28\xE2\x28\xA1+bad",
        "%D8%B9%D8%A8%D8%AF+John+%D8%A7%D9%84%D8%B4%D9%85%D8%B1%D9%8A+Smith",
        "WWWWWWWWWWWWWWWWWWWWWWWW",
    };
    logIn();
    Maps odd = players(static_cast<int>(std::size(names)));
    Maps listed;
    for (size_t i = 0; i < odd.size(); ++i) {
        odd[i].setString("name", names[i]);
        net::TypedMap table = openTable(static_cast<int>(i)).setString("name1", names[i]);
        // Tables 1, 3 and 5 get a second player, named after the next entry; for 5 that wraps
        // round to the empty name at 0. Table 3 has a guest there.
        if (i % 2 == 1) {
            table.setString("name2", names[(i + 1) % std::size(names)]).setInteger("level2", 7);
            table.setString("id2", "").setString("image2", "");
            table.setInteger("userType2", i == 3 ? game::GUEST_USER : game::FB_USER);
        }
        listed.push_back(table);
    }
    sendList("friendList", "friends", odd);
    // The news has only four places, so more items would push out the first ones.
    sendList("feed", "feeds", Maps(odd.begin(), odd.begin() + 4));
    server().claim("onlinePlayers", [&](const net::TypedMap&) { sendList("onlinePlayers", "players", odd); });
    enterZone("Classic", listed);
    wait(1500);

    EXPECT_EQ(count("Game_Line"), std::size(names));
    expectNamesInside("Game_Line", "Table_Background");
    expectNamesInside("Feed", "Feed_Background");
    tap("Online_People");
    wait(1500);
    EXPECT_EQ(count("Line"), std::size(names));
    expectNamesInside("Line", "Online_Background");
    for (size_t card = 0; card < 3; ++card) {
        tap("Line/Image_Holder", card);
        expectNamesInside("Profile_Popup", "Profile_Popup");
        tap("Profile_Popup/Close");
        // Opening a card closes the list, so it is opened again for the next line.
        tap("Online_People");
    }
    game::popupManager().clear();
    platform().settle();
    EXPECT_EQ(count("Friends_More"), std::size(names) > 6 ? 6U : std::size(names));
    expectNamesInside("Friend", "Friend_Background");
}

}  // namespace
