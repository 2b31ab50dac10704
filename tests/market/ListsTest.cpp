/*
 * Exercises the lists of the market: their layout, what each tile offers, how touches are told
 * apart, and what is loaded or animated. The tests open the market on a tab, move to others by
 * tapping, and read a tile as one line of sorted words. Touches that need exact movement are sent
 * as raw pointer events, while purchases are judged by the "buy" requests the fake server
 * received.
 */
#include "game/app/AppShell.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"
#include "game/popup/market/MultiScrollContainer.h"
#include "game/popup/market/SingleContainer.h"
#include "market/MarketTest.h"
#include "support/Sight.h"

namespace {

using Phase = platform::PointerEvent::Phase;
using testing::IsEmpty;

class MarketLists : public MarketTest {
protected:
    // The order matters to the animation test, which matches its records to these tabs by index
    // and needs the gifts to be the last list shown.
    static constexpr game::MarketTab TABS[] = {AVATAR_TYPE, BACKGAMMON_TYPE, BACKGROUND_TYPE, GOLD_TYPE, GIFT_TYPE};

    // Tapping a tab keeps the market as it was opened, including the friend it is opened for,
    // whereas open passes new arguments.
    void showTab(game::MarketTab tab) {
        tap("Tab_" + std::to_string(tab));
        wait(200);
    }

    /// Where a tile stands in the dialog.
    engine::Point placeOf(const std::string& path) const {
        // Going through global coordinates and back into the market's own makes tiles of different
        // parents comparable.
        return node("Market").globalToLocal(node(path).localToGlobal({}));
    }

    /// A touch on the node that passes through the offsets, in design units, and ends at the last.
    void stroke(const std::string& path, std::initializer_list<engine::Point> offsets) {
        const engine::Point start = support::sight::reach(node(path)).value();
        engine::Point at = start;
        platform().pointer(Phase::DOWN, at.x, at.y);
        for (const engine::Point offset : offsets) {
            // Offsets count from the first point and not from the previous one, so {-30, 0}
            // followed by {0, 0} ends where the touch began.
            at = start + offset * game::Config::pixelsPerUnit();
            platform().pointer(Phase::MOVE, at.x, at.y);
        }
        wait(200);
        platform().pointer(Phase::UP, at.x, at.y);
    }
};

TEST_F(MarketLists, ATabShowsItsListAsTheTouchBeginsAndOnlyGoldHasNoArrows) {
    logIn();
    open(AVATAR_TYPE);
    for (const game::MarketTab tab : TABS) {
        const std::string name = "Tab_" + std::to_string(tab);
        const engine::Point middle = node(name).globalBounds().center();
        platform().pointer(Phase::DOWN, middle.x, middle.y);
        // Checked between DOWN and UP, so the tab must change on the press and not wait for the
        // release.
        EXPECT_EQ(marketTab(), tab);
        EXPECT_EQ(count("Market/List"), 1U);
        EXPECT_EQ(count("Tab_Inactive"), 4U);
        EXPECT_FALSE(isShown(name + "/Tab_Inactive"));
        EXPECT_EQ(canTap("Market/Scroll_Right"), tab != GOLD_TYPE);
        platform().pointer(Phase::UP, middle.x, middle.y);
    }

    // The value 5 belongs to no tab: all five stay inactive, yet the gifts are listed.
    game::popupManager().openMarket(static_cast<game::MarketTab>(5));
    EXPECT_EQ(count("Tab_Inactive"), 5U);
    EXPECT_TRUE(isShown("Gift_19"));
}

TEST_F(MarketLists, ScrollersFillColumnsAndReachTheirLastTileAndGoldFillsRows) {
    logIn();
    open(GOLD_TYPE);
    // Gold fills rows: 7 and 9 stand level, and 10 begins the next row under 7.
    EXPECT_EQ(placeOf(tile(9)).y, placeOf(tile(7)).y);
    EXPECT_EQ(placeOf(tile(10)).x, placeOf(tile(7)).x);
    EXPECT_GT(placeOf(tile(10)).y, placeOf(tile(7)).y);

    showTab(BACKGAMMON_TYPE);
    const engine::Point first = placeOf(tile(DEFAULT_SKIN));
    // The other lists fill columns of two: the partner's skin stands under the default one, and
    // the club skin opens the next column.
    EXPECT_EQ(placeOf(tile(PARTNER_SKIN)).x, first.x);
    EXPECT_EQ(placeOf(tile(CLUB_SKIN)).y, first.y);
    EXPECT_FALSE(canTap(tile(19)));
    for (int step = 0; step < 8; ++step) {
        tap("Market/Scroll_Right");
        wait(1000);
    }
    EXPECT_TRUE(canTap(tile(19) + "/Buy_Button"));
    EXPECT_EQ(placeOf(tile(19)).y, first.y) << "the odd one stands at the top";
}

TEST_F(MarketLists, EveryListFollowsTheInventoryInAnyModeAndOnAnyTab) {
    logIn();
    // The lists are opened before the inventory changes, so they must follow the change and not
    // only read it when built.
    open(BACKGAMMON_TYPE);
    open(GOLD_TYPE, 77);
    editMyAccount([](auto& account) {
        // The flag tells whether an owned item is in use. The last two rows have ids or types that
        // fit no tile, and the gold pack is listed as a board; none of them may disturb the lists.
        account.inventory = {{CLUB_SKIN, true, "board"},  {BOSPHORUS, false, "bck"}, {LION, true, "avatar"},
                             {SMALL_PACK, true, "board"}, {987'654, true, "hat"},    {-3, false, "board"}};
    });
    struct Case {
        game::MarketTab tab;
        int item;
        const char* forFriend;
        const char* forMe;
    };
    // For a friend, ownership does not count and the price stays. For oneself, an item in use is
    // ticked, an owned one offers "Use" and the rest "Buy". The default skin reads "0 Buy" because
    // the new inventory lacks it.
    const Case cases[] = {
        {AVATAR_TYPE, LION, "14 Send", "ticked"},          {AVATAR_TYPE, PASHA, "49 Send", "49 Buy"},
        {BACKGAMMON_TYPE, CLUB_SKIN, "21 Send", "ticked"}, {BACKGAMMON_TYPE, DEFAULT_SKIN, "0 Send", "0 Buy"},
        {BACKGROUND_TYPE, BOSPHORUS, "21 Send", "Use"},    {GOLD_TYPE, SMALL_PACK, "500 Gold 7 Send", "500 Gold 7 Buy"},
    };
    for (const Case& shown : cases) {
        showTab(shown.tab);
        EXPECT_EQ(stateOf(shown.item), shown.forFriend);
    }
    tap("Market/Close");
    // Opening without a friend returns the lists to the player's own mode, though gifts still read
    // "Send".
    game::popupManager().openMarket(GIFT_TYPE);
    EXPECT_THAT(texts("Gift_19"), testing::UnorderedElementsAre("100", "Send"));
    for (const Case& shown : cases) {
        showTab(shown.tab);
        EXPECT_EQ(stateOf(shown.item), shown.forMe);
    }

    game::Language::changeLanguage(game::Language::RUSSIAN);
    EXPECT_EQ(stateOf(SMALL_PACK), "500 " + text("goldInMarket") + " 7 " + text("buy"));
}

TEST_F(MarketLists, TheNextPlayerOnTheDeviceOwnsNothingOfTheLastOnes) {
    logIn({.money = 1000, .zuz = 100});
    open(AVATAR_TYPE);
    tapButtonOf(LION);
    server().claim("buy");
    showTab(GOLD_TYPE);
    // The pack is ordered just before the logout, with no wait between them. Its 500 gold must not
    // turn up in the next account, which has to hold exactly 5000.
    tapButtonOf(SMALL_PACK);

    game::AppShell::logout();
    // The new device id comes before the login, so that the login leads to another account.
    platform().device().facts().deviceId = "another";
    logIn({.money = 5000, .zuz = 20});
    ASSERT_EQ(game::me().money(), 5000);
    EXPECT_EQ(warning(), "");
    open(AVATAR_TYPE);
    EXPECT_EQ(stateOf(LION), "14 Buy");
}

TEST_F(MarketLists, ADragBuysNothingWhileAWobblingTapDoes) {
    logIn({.zuz = 1000});
    server().claim("buy");
    const std::pair<game::MarketTab, std::string> targets[] = {
        {AVATAR_TYPE, tile(72) + "/Buy_Button"},
        {BACKGAMMON_TYPE, tile(CLUB_SKIN) + "/Buy_Button"},
        {BACKGAMMON_TYPE, tile(CLUB_SKIN)},
        {GOLD_TYPE, tile(SMALL_PACK) + "/Buy_Button"},
    };
    for (const auto& [tab, path] : targets) {
        SCOPED_TRACE(path);
        open(tab);
        server().forgetReceived();
        const float x = placeOf(path).x;
        stroke(path, {{-15, 0}, {-30, 0}});
        // The same drag has to move a scrolling list by more than 10 units to the left and leave
        // the gold tab still.
        EXPECT_EQ(placeOf(path).x < x - 10, tab != GOLD_TYPE);
        stroke(path, {{0, 40}});
        // This touch ends exactly where it began, so the distance at release cannot decide: having
        // moved away once is enough to make it a drag.
        stroke(path, {{-30, 0}, {0, 0}});
        EXPECT_THAT(server().received("buy"), IsEmpty());

        // A wobble of two units is still a tap and must buy exactly once.
        stroke(path, {{2, -1}, {-1, 2}});
        EXPECT_EQ(server().received("buy").size(), 1U);
    }

    open(AVATAR_TYPE);
    tap(tile(72) + "/Picture");
    // The one request is left from the gold pack, the last target of the loop; the tap on the
    // picture must add none.
    EXPECT_EQ(server().received("buy").size(), 1U) << "a narrow tile acts by its button only";
}

TEST_F(MarketLists, TheRussianNetworksLackThePartnersItems) {
    logIn();
    // The flag is static and shared by the whole process, so it is set only around the opening,
    // which is where the list leaves out the partner's items.
    game::Config::IS_RUSSIA = true;
    open(BACKGAMMON_TYPE);
    game::Config::IS_RUSSIA = false;
    EXPECT_FALSE(isShown(tile(PARTNER_SKIN)));
    // With the partner's skin gone, the club skin moves up into its place under the default one.
    EXPECT_EQ(placeOf(tile(CLUB_SKIN)).x, placeOf(tile(DEFAULT_SKIN)).x);
}

TEST_F(MarketLists, PicturesThatAreMissingOrBrokenLeaveUsableTiles) {
    logIn({.zuz = 100});
    platform().http().fail("avatar/Pasha");
    platform().http().answer("avatar/Lion", "no picture");
    open(AVATAR_TYPE);
    wait(1000);

    EXPECT_FALSE(isShown(tile(PASHA) + "/Picture"));
    // A picture that arrives but cannot be read is replaced by the "Profile" texture, while one
    // that fails to arrive leaves no picture at all.
    EXPECT_EQ(dynamic_cast<engine::Image&>(node(tile(LION) + "/Picture")).texture(),
              game::Assets::getTexture("Profile"));
    tapButtonOf(PASHA);
    EXPECT_EQ(stateOf(PASHA), "ticked");
}

TEST_F(MarketLists, ARowWithoutAPictureIsComingSoonAndNeverChanges) {
    logIn();
    game::View layout("Popup2", "Market");
    // The rows below carry only an id and a type, so they lack a picture. Both kinds of list are
    // then driven through their common base.
    const game::ListPatterns patterns{layout.group("Orange_List_Item"), layout.group("Green_List_Item")};
    const game::ItemRow avatar{.id = 901, .type = game::ItemRow::Type::AVATAR};
    const game::ItemRow pack{.id = 902, .type = game::ItemRow::Type::GOLD};
    game::Checkout checkout;
    auto& avatars = game::root().add<game::MultiScrollContainer>(patterns);
    auto& packs = game::root().add<game::SingleContainer>(patterns);
    avatars.addAvatar(checkout, avatar);
    packs.addPack(checkout, pack);

    const std::pair<game::ItemContainer*, int> lists[] = {{&avatars, avatar.id}, {&packs, pack.id}};
    for (const auto& [list, id] : lists) {
        list->show();
        // The item is reported as owned and in use, then the list is set to sending. Either step
        // would change an ordinary tile, but this one must go on reading "coming soon".
        list->update({{id, true, "avatar"}});
        list->arrangeToSend();
        EXPECT_EQ(stateOf(id), text("comingSoon"));
        EXPECT_FALSE(isShown(tile(id) + "/Buy_Button"));
        tap(tile(id));
        list->removeFromParent();
    }
    EXPECT_THAT(server().received("buy"), IsEmpty());
}

TEST_F(MarketLists, NothingIsLoadedEarlyOrTwiceAndHiddenAnimationsRest) {
    logIn();
    const auto downloads = [this] { return platform().http().requestsTo("/content/").size(); };
    const auto framesInASecond = [this] {
        wait(300);
        const int before = platform().fakeGraphics().framesDrawn();
        wait(1000);
        return platform().fakeGraphics().framesDrawn() - before;
    };
    const size_t atStart = downloads();
    open(GOLD_TYPE);
    EXPECT_EQ(downloads(), atStart);
    // Frames drawn on the quiet gold tab serve as the measure for the later counts, so no fixed
    // frame rate is assumed.
    const int framesAtRest = framesInASecond();

    std::vector<std::vector<engine::Node*>> built;
    for (const game::MarketTab tab : TABS) {
        showTab(tab);
        // Recorded before the drag, as addresses of nodes: the comparison after reopening holds
        // only if the very same nodes are shown again, not rebuilt copies.
        built.push_back(support::sight::shownBelow(node("Market")));
        drag("Market/List", {-100, 0});
        EXPECT_LE(platform().fakeGraphics().drawCalls(), 40U) << tab;
    }
    const size_t loaded = downloads();
    EXPECT_GT(framesInASecond(), framesAtRest + 5) << "the animated gifts are in view";
    drag("Market/List", {-900, 0});
    EXPECT_LE(framesInASecond(), framesAtRest + 1) << "they are scrolled away";
    drag("Market/List", {900, 0});
    // The animations must be running again here, or the quiet after closing the market would prove
    // nothing.
    ASSERT_GT(framesInASecond(), framesAtRest + 5);

    tap("Market/Close");
    EXPECT_LE(framesInASecond(), framesAtRest + 1) << "the market is closed";
    for (size_t index = 0; index < built.size(); ++index) {
        open(TABS[index]);
        EXPECT_EQ(support::sight::shownBelow(node("Market")), built[index]);
    }
    EXPECT_EQ(downloads(), loaded);
}

}  // namespace
