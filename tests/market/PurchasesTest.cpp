/*
 * Buys market items through the taps a player makes, then checks the balance, the tile's state,
 * the warning, the analytics events and the requests the server received. A purchase can be for
 * the player, for a friend or for a seat at the table, and the receiver is set by how the market
 * was opened. Many assertions rest on exact prices: the background and the club skin cost 21 zuz
 * each, and the small pack turns 7 zuz into 500 gold.
 */
#include "engine/Armature.h"
#include "game/helper/AnalyticsHelper.h"
#include "market/MarketTest.h"
#include "platform/DeviceServices.h"
#include "platform/services/Analytics.h"
#include "support/Sight.h"
#include "support/TablePlayer.h"

namespace {

using game::me;
using game::PopupId;
using testing::ElementsAre;
using testing::IsEmpty;

class Purchases : public MarketTest {
protected:
    // Sparring players supply the friend and the opponent. The daily bonus is off because its
    // dialog would cover the lobby buttons that sitDown() taps.
    void logInAmongOthers(const support::AccountSetup& account) {
        prepare({.standIn = {.sparringPlayers = true, .dailyBonus = false}});
        logIn(account);
    }

    // Has to start in the lobby with no dialog over it, so the market must be closed first.
    void sitDown() {
        tap("Quick_Game_Button");
        tap("Classic_Backgammon");
        support::TablePlayer(platform(), control()).playStartRoll();
    }

    // Needs a login through logInAmongOthers(); front() on an empty list is undefined.
    int someFriend() { return control().sparringPlayers().front(); }
    bool fetched(std::string_view path) { return !platform().http().requestsTo(path).empty(); }
};

TEST_F(Purchases, ABackgroundGoesBehindTheLobbyAndTheOldOneCanBePutBackForNothing) {
    // This is exactly the price of the background, so every later change in this test happens with
    // a balance of 0 and proves that owned backgrounds cost nothing.
    logIn({.zuz = 21});
    // A weak pointer tells whether the old background node was destroyed or merely hidden behind
    // the new one.
    const std::weak_ptr<const engine::Node> before = node("Background").lifetime();
    open(BACKGROUND_TYPE);
    drag(tile(DEFAULT_BACKGROUND), {-250, 0});
    tap(tile(BOSPHORUS));
    wait(500);

    EXPECT_EQ(me().zuz(), 0);
    EXPECT_TRUE(fetched("Bosphorus"));
    EXPECT_TRUE(before.expired());
    EXPECT_TRUE(isShown("Background"));
    EXPECT_EQ(stateOf(BOSPHORUS), "ticked");
    EXPECT_EQ(stateOf(DEFAULT_BACKGROUND), "Use");
    tap(tile(BOSPHORUS));
    EXPECT_EQ(server().received("buy").size(), 2U) << "the background in use is asked for again";

    tap("Market/Scroll_Left");
    wait(1000);
    tapButtonOf(DEFAULT_BACKGROUND);
    EXPECT_EQ(me().getMyBackground(), DEFAULT_BACKGROUND);
    tap(tile(BOSPHORUS));
    EXPECT_EQ(me().getMyBackground(), BOSPHORUS);
    // One event for each request in order: the purchase, the second tap on the ticked tile, the
    // return to the default, and Bosphorus once more.
    EXPECT_THAT(events("BACKGAMMON_ITEM"), ElementsAre("id=54", "id=54", "id=20", "id=54"));
}

TEST_F(Purchases, ASkinShowsAtTheNextTableAndAnAvatarInThePanelAtOnce) {
    logInAmongOthers({.zuz = 100});
    tap("Market");
    tap("Tab_2");
    tapButtonOf(CLUB_SKIN);
    EXPECT_EQ(stateOf(CLUB_SKIN), "ticked");
    tap("Market/Close");
    sitDown();
    EXPECT_EQ(game::root().details().board, CLUB_SKIN);
    EXPECT_TRUE(fetched("media/backgammon/Besiktas"));

    // Counts the armatures shown in the player's own panel; dynamic_cast gives null for other
    // nodes, which count_if then skips. A bought avatar takes the count from 0 to 1.
    const auto puppetsInMyPanel = [this] {
        const auto shown = support::sight::shownBelow(node("My_Profile"));
        return std::count_if(shown.begin(), shown.end(),
                             [](auto* part) { return dynamic_cast<engine::Armature*>(part); });
    };
    ASSERT_EQ(puppetsInMyPanel(), 0);
    tap("Market_Button");
    tapButtonOf(PASHA);
    wait(500);
    EXPECT_EQ(puppetsInMyPanel(), 1);
    EXPECT_LE(platform().fakeGraphics().drawCalls(), 40U);
    // The skin took 21 and the avatar 49, which leaves 30.
    EXPECT_EQ(me().zuz(), 100 - 21 - 49);

    tap("Market/Close");
    tap("Market_Button");
    EXPECT_EQ(stateOf(PASHA), "ticked");
    EXPECT_THAT(events("AVATAR_ITEM"), ElementsAre("id=70"));
}

TEST_F(Purchases, ClicksAreCountedForAvatarsAndGoldAlwaysForSkinsWhenShortAndForGiftsWhenSent) {
    // Records the actions of the click category and ignores the other events, so purchase events
    // do not mix into the list compared at the end.
    struct Clicks : platform::Analytics {
        void startTracker(std::string_view) override {}
        void sendEvent(std::string_view category, std::string_view action) override {
            if (category == game::AnalyticsHelper::CAT_CLICK) actions.emplace_back(action);
        }
        void sendScreenView(std::string_view) override {}
        void sendException(std::string_view, bool) override {}
        std::vector<std::string> actions;
    };
    static Clicks clicks;  // Outlives the client.
    prepare({.standIn = {.sparringPlayers = true, .dailyBonus = false}});
    // Has to come after prepare() and before logIn(), so that the recorder is in place when the
    // client starts.
    platform().services().analytics = &clicks;
    logIn({.money = 150, .zuz = 21});

    open(GOLD_TYPE);
    tapButtonOf(SMALL_PACK);
    dismissWarning();
    open(AVATAR_TYPE);
    tapButtonOf(LION);
    // The first pack left at most 14 of the 21 zuz, so the club skin at 21 is a click by a player
    // who is short, the case in which skins are counted.
    for (const auto& [tab, item] :
         {std::pair{AVATAR_TYPE, PASHA}, {GOLD_TYPE, SMALL_PACK}, {BACKGAMMON_TYPE, CLUB_SKIN}}) {
        open(tab);
        tapButtonOf(item);
        dismissWarning();
    }
    tap(tile(DEFAULT_SKIN));
    open(GIFT_TYPE);
    tap("Gift_19/Buy_Button");
    dismissWarning();
    tap("Market/Close");
    sitDown();
    for (const char* gift : {"Gift_19", "Gift_15"}) {
        tap("Market_Button");
        tap("Tab_6");
        tap(std::string(gift) + "/Buy_Button");
    }
    dismissWarning();

    // The pack, the lion, the pasha, the pack again and the skin come from the market, and Gift_19
    // from the table. The default skin, the gift tried in the lobby and Gift_15, which ends in a
    // warning, add nothing.
    EXPECT_THAT(clicks.actions, ElementsAre("GOLD_ITEM7", "AVATAR_ITEM74", "AVATAR_ITEM70", "GOLD_ITEM7",
                                            "BACKGAMMON_ITEM2", "GIFT_ITEM_19"));
}

TEST_F(Purchases, AGiftGoesToTheChosenSeatAndOtherwiseToTheOpponent) {
    logInAmongOthers({.money = 1000});
    sitDown();
    // Read after sitting down, so that anything the table itself does to the balance stays out of
    // the sums below.
    const int gold = me().money();

    // Opening the market from a profile chooses that seat, here the player's own.
    tap("My_Profile/Send_Gift_Button");
    tap("Gift_19/Buy_Button");
    EXPECT_FALSE(isOpen(PopupId::MARKET));
    EXPECT_EQ(node("My_Profile/Gift").children().size(), 1U);
    EXPECT_THAT(node("Opponent_Profile/Gift").children(), IsEmpty());

    // The general button names no seat, so the gift goes to the opponent; the seat chosen for the
    // previous gift must not linger.
    tap("Market_Button");
    tap("Tab_6");
    tap("Gift_24/Buy_Button");
    EXPECT_EQ(node("Opponent_Profile/Gift").children().size(), 1U);
    EXPECT_EQ(me().money(), gold - 200);

    tap("Opponent_Profile/Send_Gift_Button");
    tap("Gift_15/Buy_Button");
    EXPECT_EQ(warning(), text("notEnoughGold"));
    dismissWarning();
    EXPECT_EQ(marketTab(), GOLD_TYPE);
    // The refused third gift never reached the server. Its event still carries the balance of that
    // moment, the starting gold less the 200 that the first two gifts cost together.
    EXPECT_EQ(server().received("sendGift").size(), 2U);
    EXPECT_THAT(events("GIFT_ITEM"),
                ElementsAre("id=19", "id=24", "id=15 error=Not Enough gold=" + std::to_string(gold - 200)));
}

TEST_F(Purchases, AGiftAwayFromTheTableLeadsToTheGoldTabAndTheFriendIsKept) {
    logInAmongOthers({.zuz = 7});
    const int friendsGold = control().account(someFriend()).gold;
    open(GIFT_TYPE, someFriend());
    tap("Gift_19/Buy_Button");
    EXPECT_EQ(warning(), text("notInGame"));
    EXPECT_THAT(events("GIFT_ITEM"), IsEmpty());
    dismissWarning();

    // The market was opened for the friend, and that choice must survive the warning and the
    // change of tab: the player pays 7 zuz and the friend receives the 500 gold.
    tapButtonOf(SMALL_PACK);
    EXPECT_EQ(warning(), text("giftSent"));
    EXPECT_EQ(control().account(someFriend()).gold, friendsGold + 500);
    EXPECT_EQ(me().zuz(), 0);
}

TEST_F(Purchases, GoldIsAnnouncedOnlyWhenARecordShowsThePack) {
    logIn({.money = 1000, .zuz = 50});
    open(GOLD_TYPE);
    tapButtonOf(SMALL_PACK);
    EXPECT_EQ(warning(), text("goldAdded"));
    EXPECT_EQ(me().money(), 1500);
    dismissWarning();

    server().claim("buy");
    tapButtonOf(SMALL_PACK);
    wait(5000);
    EXPECT_EQ(warning(), "") << "unanswered";
    editMyAccount([](auto&) {});
    EXPECT_EQ(warning(), "") << "refused";
    // The announcement needs both changes in a single record. Gold rising by 500 alone looks like
    // a win, and zuz falling by 7 alone looks like some other purchase.
    editMyAccount([](auto& account) { account.gold += 500; });
    editMyAccount([](auto& account) { account.zuz -= 7; });
    EXPECT_EQ(warning(), "") << "a win, then another purchase";

    const auto credit = [](standin::Account& account) {
        account.gold += 500;
        account.zuz -= 7;
    };
    tap("Market/Close");
    // The order outlives the closed market. Announcing it uses it up, so the identical record that
    // follows stays silent.
    editMyAccount(credit);
    EXPECT_EQ(warning(), text("goldAdded")) << "answered late";
    dismissWarning();
    editMyAccount(credit);
    EXPECT_EQ(warning(), "") << "not ordered here";
}

TEST_F(Purchases, TooFewZuzSendNothingEvenOfAnOwnedItemForAFriend) {
    // One short of the small pack's 7.
    logIn({.zuz = 6});
    struct Case {
        game::MarketTab tab;
        int item;
        std::optional<int> friendPid;
        const char* event;
    };
    const auto expectRefusal = [this](const Case& tried) {
        SCOPED_TRACE(tried.item);
        open(tried.tab, tried.friendPid);
        tapButtonOf(tried.item);
        EXPECT_EQ(warning(), text("notEnoughZuz"));
        // Takes the latest event, because the avatar and skin categories are each tried twice in
        // this test.
        EXPECT_EQ(events(tried.event).back(), "id=" + std::to_string(tried.item) + " error=Not Enough zuz=6");
        dismissWarning();
    };
    expectRefusal({AVATAR_TYPE, LION, {}, "AVATAR_ITEM"});
    expectRefusal({BACKGAMMON_TYPE, CLUB_SKIN, {}, "BACKGAMMON_ITEM"});
    expectRefusal({GOLD_TYPE, SMALL_PACK, {}, "GOLD_ITEM"});

    // Once owned, both items would be free for the player, but as a present they must still be
    // paid for, so the refusal is the same as before.
    editMyAccount([](auto& account) { account.inventory = {{LION, false, "avatar"}, {CLUB_SKIN, false, "board"}}; });
    expectRefusal({AVATAR_TYPE, LION, 77, "AVATAR_ITEM"});
    expectRefusal({BACKGAMMON_TYPE, CLUB_SKIN, 77, "BACKGAMMON_ITEM"});
    EXPECT_THAT(server().received("buy"), IsEmpty());
    EXPECT_THAT(server().received("sendGiftToFriend"), IsEmpty());
}

TEST_F(Purchases, AnItemForAFriendGoesToTheFriendAlone) {
    logInAmongOthers({.zuz = 30});
    open(BACKGAMMON_TYPE, someFriend());
    tapButtonOf(CLUB_SKIN);

    EXPECT_EQ(warning(), text("giftSent"));
    EXPECT_EQ(control().account(someFriend()).inventory.back().id, CLUB_SKIN);
    // The skin's 21 zuz come out of 30, while the player's own board stays the default one.
    EXPECT_EQ(me().zuz(), 9);
    EXPECT_EQ(me().getMyBoard(), DEFAULT_SKIN);
}

}  // namespace
