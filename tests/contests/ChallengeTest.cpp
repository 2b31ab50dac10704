#include "game/human/Players.h"
#include "support/ClientTest.h"
#include "support/Seating.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

using support::seating::action;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SEND = "Challenge_Create_Game_Button";
constexpr const char* JOIN = "Goto_Tournament/Orange_Button";
constexpr platform::Milliseconds SLIDE = 2100;

class ChallengeSetup : public support::ClientTest {
protected:
    // The gold has to reach the client before the dialog opens, since the opening stake is derived
    // from it; hence the edit, then the wait, then the popup.
    void openWithGold(int gold, int pid = 77) {
        control().editAccount(world().pid(), [gold](standin::Account& account) { account.gold = gold; });
        wait(100);
        server().claim("challengeRequest");
        popupManager().openPopup(ChallengeSelectionArgs{pid});
    }

    void press(const std::string& name, int times) {
        for (int done = 0; done < times; ++done) tap("Challenge_" + name);
    }

    std::string stake() const { return texts("Challenge_Money_Holder").at(0); }
    std::string turnTime() const { return texts("Challenge_Clock_Holder").at(0); }
    // There is a single tick, so a card counts as chosen when the tick's centre lies within it.
    bool isTicked(const std::string& card) const {
        return node("Challenge_Selection_" + card).bounds().contains(node("Challenge_Tick").bounds().center());
    }

    /// Each as "pid variant stake time".
    std::vector<std::string> sent() {
        std::vector<std::string> lines;
        for (const net::TypedMap& request : server().received("challengeRequest")) {
            const auto number = [&](const char* key) { return std::to_string(request.getInteger(key)); };
            lines.push_back(number("pid") + " " + request.getString("gametype") + " " + number("money") + " " +
                            number("time"));
        }
        return lines;
    }
};

TEST_F(ChallengeSetup, KeepsStakeAndTimeWithinTheirLimits) {
    logIn();
    // The results agree with a tenth of the gold, rounded down to a multiple of 50 and kept within
    // 100 and 10000: 1599 gives 159.9 and so 150, while no gold still gives 100.
    for (const auto& [gold, start] : {std::pair{0, "100"}, {1599, "150"}, {2'000'000'000, "10000"}}) {
        openWithGold(gold);
        EXPECT_EQ(stake(), start);
    }
    press("Money_Right", 1);
    EXPECT_EQ(stake(), "10000");
    press("Money_Left", 2);
    EXPECT_EQ(stake(), "100");
    // Ten presses climb from 100 to 2000, though two were enough to come down from 10000, so the
    // step can't have one size throughout.
    press("Money_Right", 10);
    EXPECT_EQ(stake(), "2000");

    // The clock starts at 60 and moves by 2, so 20 presses reach 100 and the 21st must change
    // nothing. From there 40 presses reach 20, and the 41st is again one too many.
    press("Clock_Right", 21);
    EXPECT_EQ(turnTime(), "100");
    press("Clock_Left", 41);
    EXPECT_EQ(turnTime(), "20");

    tap("Challenge_Create_Table/Close");
    EXPECT_FALSE(isOpen(PopupId::CHALLENGE_SELECTION));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ChallengeSetup, SendsWhatWasChosenAndStartsAfreshForTheNextPlayer) {
    logIn();
    // 5000 gold opens at a stake of 500; one step down gives 400 and one step up on the clock
    // gives 62. The second dialog must be back at classic and 60, with the stake worked out anew
    // from 100 gold.
    openWithGold(5000);
    tap("Challenge_Selection_Russian");
    EXPECT_TRUE(isTicked("Russian"));
    press("Money_Left", 1);
    press("Clock_Right", 1);
    tap(SEND);
    EXPECT_FALSE(isOpen(PopupId::CHALLENGE_SELECTION));

    openWithGold(100, 78);
    EXPECT_TRUE(isTicked("Classic"));
    tap(SEND);
    EXPECT_THAT(sent(), ElementsAre("77 long 400 62", "78 classic 100 60"));
}

TEST_F(ChallengeSetup, AStakeBeyondThePlayersGoldLeadsToTheMarket) {
    logIn();
    // The stake doesn't go below 100, so with 99 gold even the opening offer can't be paid.
    openWithGold(99);
    tap(SEND);
    EXPECT_EQ(warning(), text("notEnoughGold"));
    EXPECT_FALSE(isOpen(PopupId::CHALLENGE_SELECTION));
    // The lobby behind the warning must not react to touches.
    EXPECT_FALSE(canTap("Quick_Game_Button"));
    tap("Warning_Popup/Orange_Button");
    EXPECT_TRUE(isOpen(PopupId::MARKET));
    EXPECT_THAT(sent(), IsEmpty());
}

/// Everything by touches, against the stand-in and its sparring players.
class WithOthers : public support::ClientTest {
protected:
    void SetUp() override {
        prepare({.standIn = {.dailyBonus = false}});
        logIn();
    }

    const standin::Account& account() { return control().account(world().pid()); }
    std::string nameOf(int pid) { return decodedName(control().account(pid).identity.name); }

    int stranger() {
        for (const int pid : control().sparringPlayers()) {
            if (!account().friends.contains(pid)) return pid;
        }
        throw std::logic_error("everybody is a friend");
    }

    /// Waits for a slide-in panel's button to come to rest.
    void tapWhenItHasCome(const char* path) {
        // The button counts as shown while its panel is still sliding, so the tap has to wait for
        // the slide as well.
        waitUntil([&] { return isShown(path); }, path);
        wait(SLIDE);
        tap(path);
    }

    // Joins through the panel and plays the opening roll, after which the tests can read the table
    // from world().
    void followTheCall() {
        tapWhenItHasCome(JOIN);
        support::TablePlayer(platform(), control()).playStartRoll();
    }

    /// The dialog opens on the youngest beginners, of whom the stand-in has some.
    void search() {
        tap("Search_Button");
        tap("Search_Popup/Search_Button");
        waitUntil([&] { return isShown("Search_Person"); }, "the results");
    }
};

TEST_F(WithOthers, AChallengeFromASearchCardIsPlayedToItsEnd) {
    search();
    // Has to be read now, because the search dialog closes when the call is followed.
    const std::string name = texts("Search_Person/Name_Holder").at(0);
    tap("Chalenge_Button", 0);
    tap("Challenge_Selection_Russian");
    tap(SEND);
    waitUntil([&] { return shows(text("challengeSent")); }, "the receipt");

    followTheCall();
    EXPECT_FALSE(isOpen(PopupId::SEARCH));
    EXPECT_EQ(nameOf(world().table().opponent), name);
    EXPECT_EQ(world().table().variant, standin::Variant::LONG);
    // The untouched opening stake, a tenth of the 15,000 gold that the check after the game starts
    // from.
    EXPECT_EQ(world().table().stake, 1500);

    support::TablePlayer(platform(), control()).playGame();
    waitUntil([&] { return isOpen(PopupId::FINISH); }, "the result");
    EXPECT_NE(account().gold, 15'000);
    EXPECT_EQ(me().money(), account().gold);
}

TEST_F(WithOthers, AChallengeFromAFriendsMenuSeatsThatFriend) {
    tap("Friends_Panel/Title_Holder");
    wait(1000);
    // The index 1 here and in the next tap must stay the same, or the name would belong to another
    // friend than the menu. The panel shortens names, so the opponent's name is shortened to 12
    // before the comparison.
    const std::string name = texts("Friend/Name_Holder", 1).at(0);
    tap("Friends_More", 1);
    tap("Friends_Challange");
    tap(SEND);

    followTheCall();
    EXPECT_EQ(shortName(nameOf(world().table().opponent), 12), name);
    EXPECT_EQ(world().table().variant, standin::Variant::CLASSIC);
}

TEST_F(WithOthers, AnIncomingChallengeLeadsToATableOnlyWhenAccepted) {
    const int challenger = stranger();
    net::TypedMap challenge = action("challengeRequest");
    challenge.setInteger("pid", world().pid()).setString("gametype", "long");
    challenge.setInteger("money", 700).setInteger("time", 40);

    control().request(challenger, challenge);
    tapWhenItHasCome("Reject_Notification");
    // Gives a table call ample time to arrive, so that its absence shows that the rejection was
    // respected.
    wait(10'000);
    EXPECT_FALSE(isOpen(PopupId::GOTO_CHALLENGE));

    control().request(challenger, challenge);
    tapWhenItHasCome("Accept_Notification");
    followTheCall();
    EXPECT_EQ(world().table().opponent, challenger);
    EXPECT_EQ(world().table().stake, 700);
}

TEST_F(WithOthers, FriendshipIsAskedForBothWays) {
    const int asker = stranger();
    control().request(asker, action("friendRequest").setInteger("pid", world().pid()));
    tapWhenItHasCome("Accept_Notification");
    waitUntil([&] { return root().isMyFriend(asker); }, "the new friend");

    search();
    tap("Search_Person/Picture", count("Search_Person") - 1);
    tap("Add_Friend");
    waitUntil([&] { return warning() == text("friendRequestSent"); }, "the receipt");
    // The receipt is closed first, so that the warning read at the end can be the answer.
    tap("Warning_Popup/Orange_Button");

    // The id comes from the request itself, since a result card shows just a name.
    const int asked = server().received("friendRequest").at(0).getInteger("pid");
    waitUntil([&] { return root().isMyFriend(asked); }, "the answer");
    EXPECT_EQ(warning(), Language::format("friendRequestAccepted", nameOf(asked)));
}

}  // namespace
}  // namespace game
