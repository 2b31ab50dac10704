#include "game/screen/GameScreen.h"

#include "engine/Armature.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Surface.h"
#include "engine/TextField.h"
#include "engine/TextureStore.h"
#include "game/connection/ServerController.h"
#include "game/connection/message/MyTournament.h"
#include "support/Sight.h"
#include "table/TableTest.h"

namespace game {
namespace {

using support::TablePlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Screen = TableTest;

TEST_F(Screen, ATiedStartRollIsThrownAgainAndAutoDiceTakesOverAfterTheFirstThrow) {
    // The outcome goes into the index field: either one of the two constants for a pending or tied
    // roll, or the seat that won.
    const auto startDie = [&](int die, int owner, int outcome) {
        server().send(
            action("startRoll").setInteger("die", die).setInteger("owner", owner).setInteger("index", outcome));
    };
    sitDown();
    server().takeOver();
    tap("Auto_Dice");
    EXPECT_TRUE(shows(text("autoDiceDeactivate")));
    wait(2000);
    // Automatic dice are on, yet the first throw waits for the player.
    EXPECT_EQ(sent("startRoll"), 0U);

    player().roll();
    // Own die first, still pending; the opponent's equal die then makes the tie. After that the
    // repeat throw is sent without the player, who cannot roll by hand meanwhile.
    startDie(4, mySeat(), Backgammon::START_ROLL_PENDING);
    startDie(4, otherSeat(mySeat()), Backgammon::START_ROLL_TIE);
    EXPECT_FALSE(TablePlayer::canRoll());
    wait(550);
    EXPECT_EQ(sent("startRoll"), 2U);

    startDie(5, mySeat(), mySeat());
    wait(950);
    // The two waits bracket the delay before the automatic throw: nothing after 950 ms, one
    // request after 1050 ms.
    EXPECT_EQ(sent("dice"), 0U);
    wait(100);
    EXPECT_EQ(sent("dice"), 1U);
    // Three throws were made: two for the start and one for the turn.
    EXPECT_EQ(heard("DiceRoll"), 3);
}

TEST_F(Screen, TheClockWarnsAndATimeOutIsExplained) {
    sitDown();
    setPosition(CLASSIC_START, false);
    wait(55'000);
    // A turn lasts 60 seconds, so after 55 the clock reads 5. The opponent's shortage of time
    // sounds the alarm but brings no toast to the player.
    EXPECT_EQ(clockOf("Opponent_Profile"), "5");
    EXPECT_EQ(heard("Alarm"), 1);
    EXPECT_THAT(toasts(), IsEmpty());

    setPosition(CLASSIC_START);
    EXPECT_EQ(clockOf("Opponent_Profile"), "");
    wait(54'000);
    // The alarm has sounded by 54 seconds, and the last-second toast follows within the next one.
    // The toast belongs to the player's own turn.
    EXPECT_EQ(heard("Alarm"), 2);
    wait(1000);
    EXPECT_THAT(toasts(), ElementsAre(text("lastSecond")));

    waitUntil([&] { return isOpen(PopupId::FINISH); });
    EXPECT_EQ(warning(), Language::format("turnTimePassed", "60"));
    // The explanation lies over the result and has to be closed before the lost game is read.
    tap("Warning_Popup/Orange_Button");
    EXPECT_TRUE(shows(text("gameLost")));
}

TEST_F(Screen, ABlankThrowPassesTheTurn) {
    // The checker on the bar would enter on 24 - 6 = 18 or 24 - 4 = 20. The opponent holds both,
    // so nothing can be played, and the dice stay readable all the same.
    stage("24.01;5.014;18.113;20.12", 6, 4);
    EXPECT_THAT(toasts(), ElementsAre(text("blankThrow")));
    EXPECT_TRUE(shows(text("opponentTurn")));
    EXPECT_EQ(board().view().dice(Side::MY_CHECKER).second.face(), 4);
}

TEST_F(Screen, TheLeaderOfTheRaceHasTheLongerBarAndLaughs) {
    sitDown(Kind::CLASSIC, {.edit = [](standin::Account& account) { account.inventory = {{70, true, "avatar"}}; }});
    wait(100);
    auto& avatar = dynamic_cast<engine::Armature&>(*node("My_Profile/Avatar").children().back());
    EXPECT_THAT(texts("Pip_Bar"), ElementsAre("%50", "%50"));
    EXPECT_EQ(avatar.animation(), "idle");

    setPosition("3.01;18.11");
    // The player has 4 pips to go from slot 3 and the opponent 24 - 18 = 6. Each bar shows the
    // other side's share of the ten, so the leader gets 60.
    EXPECT_THAT(texts("Pip_Bar"), ElementsAre("%60", "%40"));
    EXPECT_EQ(avatar.animation(), "laugh");
    wait(5000);
    EXPECT_EQ(avatar.animation(), "idle");

    // The second avatar is a picture instead of an armature. The old node is replaced, so the
    // reference taken above must not be used from here on.
    control().editAccount(world().pid(), [](standin::Account& account) { account.inventory = {{74, true, "avatar"}}; });
    wait(100);
    ASSERT_EQ(node("My_Profile/Avatar").children().size(), 1U);
    EXPECT_TRUE(dynamic_cast<PictureSlot&>(*node("My_Profile/Avatar").children().back()).hasPicture());
}

TEST_F(Screen, APanelShortensTheNameAndItsCardHasItWhole) {
    // Each Cyrillic letter takes two bytes. The shortened name has 16 characters in 31 bytes, so a
    // cut by bytes could split a letter.
    const std::string name = "Александра-Виктория Петрова";
    sitDown(Kind::CLASSIC, {.edit = [&](standin::Account& account) {
                account.identity.userType = standin::FB_USER;
                account.identity.name = name;
            }});
    EXPECT_THAT(texts("My_Profile/Name_Holder"), ElementsAre("Александра-Викто"));
    tap("My_Profile/Avatar");
    EXPECT_THAT(texts("Profile_Popup"), Contains(name));
}

/// The table in a page, with its chat panel.
class PageScreen : public TableTest {
protected:
    // The page parameters have to be in place before the player sits down, because they decide
    // which layout the screen is built with.
    void SetUp() override {
        prepare({.page = support::PageParameters{{"fb", "1"}}});
        sitDown();
    }

    // Goes through the input field and the Enter key, so the line is registered as sent, unlike
    // one that arrives through opponentSays().
    void say(std::string_view line) {
        tap("Chat_Input");
        platform().type(line);
        platform().press(support::FakePlatform::Key::ENTER);
    }

    // The event names no sender. If the same text is still awaited as an echo, the screen takes
    // this line for the player's own.
    void opponentSays(const std::string& line) { server().send(net::PublicMessageEvent{line}); }

    /// Newest first.
    std::vector<std::string> lines() const {
        std::vector<engine::Node*> fields = support::sight::shownBelow(node("Chat_List"));
        // Sorts by height on the screen, since the order of the nodes need not be the order of the
        // lines.
        std::sort(fields.begin(), fields.end(), [](auto* first, auto* second) { return first->y() < second->y(); });
        return support::sight::textsOf(fields);
    }

    static std::string mine(const std::string& line) { return me().name() + ": " + line; }
    static std::string theirs(const std::string& line) { return root().opponentPlayer()->name() + ": " + line; }

    /// The fields of the lines in sight.
    std::vector<engine::Node*> lineFields() const {
        std::vector<engine::Node*> fields = support::sight::shownBelow(node("Chat_List"));
        // Keeps text fields and drops other nodes, whose heights would spoil the row measured from
        // the smallest one.
        std::erase_if(fields, [](engine::Node* field) { return !dynamic_cast<engine::TextField*>(field); });
        return fields;
    }

    /// Each line shows whole rows between the list's edges, none cut through its letters.
    void expectWholeRows(const std::string& when) const {
        const engine::Rect list = node("Chat_List").globalBounds();
        const std::vector<engine::Node*> fields = lineFields();
        float row = list.height;
        // The lowest field stands for one row, so at least one single-row line must be in sight
        // for the measure to hold.
        for (const engine::Node* field : fields) row = std::min(row, field->globalBounds().height);
        for (const engine::Node* field : fields) {
            const engine::Rect box = field->globalBounds();
            // The part of the field between the list's edges. With rows of 20, a line showing 40
            // gives 2 and passes, while one showing 30 gives 1.5 and fails.
            const float inSight = std::min(box.bottom(), list.bottom()) - std::max(box.y, list.y);
            EXPECT_NEAR(inSight / row, std::round(inSight / row), 0.05) << when;
        }
    }

    static constexpr const char* LONG_LINE =
        "That was a very lucky double, but the race is long and my tea is still hot.";
};

TEST_F(PageScreen, EachLineSentBeforeTheFirstEchoIsMatchedOnce) {
    // The delay lets all the lines go out before the first echo returns. The empty one is not
    // sent, so three lines appear.
    platform().network().lastLink().latency = 300;
    for (const char* line : {"hi", "hi", "", "ready?"}) say(line);
    wait(1000);
    EXPECT_THAT(lines(), ElementsAre(mine("ready?"), mine("hi"), mine("hi")));
    EXPECT_THAT(texts("My_Profile/Balloon"), ElementsAre("ready?"));
    EXPECT_FALSE(isShown("Opponent_Profile/Balloon"));

    // Both earlier echoes have used up their claims, so a third "hi" is the opponent's.
    opponentSays("hi");
    wait(3000);
    EXPECT_EQ(lines().at(0), theirs("hi"));
    EXPECT_TRUE(isShown("Opponent_Profile/Balloon"));
    wait(1500);
    EXPECT_FALSE(isShown("Opponent_Profile/Balloon"));
}

TEST_F(PageScreen, ALineThatNeverCameBackStopsClaimingTheOpponentsWords) {
    server().takeOver();
    say("gg");
    // Eight more lines push "gg" out of the echoes awaited, while "7", the latest, is still among
    // them. Own lines appear on their echo, which is why just two are shown.
    for (int line = 0; line < 8; ++line) say(std::to_string(line));
    opponentSays("gg");
    opponentSays("7");
    EXPECT_THAT(lines(), ElementsAre(mine("7"), theirs("gg")));
}

TEST_F(PageScreen, ALineWhoseEchoFollowsTheGamesEndIsStillThePlayersUntilTheTableIsLeft) {
    // The lines go nowhere, so that each echo comes when the test says.
    server().intercept(
        [](const net::Request& request) { return std::holds_alternative<net::PublicMessageRequest>(request); });
    say("bye");
    say("gg");
    server().send(action("finish").setInteger("winner", mySeat()).setInteger("type", 1));
    // The echo of "gg" comes although "bye", sent earlier, has had none: a match does not depend
    // on the order of sending.
    opponentSays("gg");
    EXPECT_EQ(lines().at(0), mine("gg"));
    EXPECT_FALSE(isShown("Opponent_Profile/Balloon"));

    tap("Orange_Button");
    waitUntil([] { return root().currentScreenID() == Game::ZONE_SCREEN; }, "the lobby");
    support::seating::sitDown(*this);
    // "bye" was still unanswered when the table was left. At the new table that claim no longer
    // counts.
    opponentSays("bye");
    EXPECT_EQ(lines().at(0), theirs("bye"));
}

TEST_F(PageScreen, AFloodOfChatCostsNoNodesAndStaysInItsPanel) {
    opponentSays("first");
    EXPECT_FALSE(isShown("Chat_Scroll_Down"));
    auto& list = dynamic_cast<engine::ScrollView&>(node("Chat_List"));
    // Taken before the flood; the same nodes must serve the 3000 lines that follow.
    const size_t fields = list.content().children().size();
    const engine::Rect box = list.globalBounds();

    for (int line = 0; line < 3000; ++line) root().getGameScreen()->setChatMessage(std::to_string(line));
    // Index 0 holds "2999", so the line before it is "2998".
    EXPECT_EQ(lines().at(1), theirs("2998"));
    opponentSays(std::string(50'000, 'W'));
    EXPECT_LT(lines().at(0).size(), 500U);
    EXPECT_EQ(list.content().children().size(), fields);
    EXPECT_EQ(list.globalBounds(), box);

    tap("Chat_Scroll_Down");
    wait(600);
    // One tap scrolls by a small fixed step, while the jump to the end shows that even the very
    // first line has been kept.
    EXPECT_FLOAT_EQ(list.scrollPosition().y, 10);
    list.scrollTo(list.maxScroll());
    EXPECT_EQ(lines().back(), theirs("first"));
}

TEST_F(PageScreen, AFullPanelCutsNoLineThroughItsLetters) {
    for (int line = 0; line < 8; ++line) {
        // Mixes long lines among the short ones and checks after each arrival, because a cut may
        // show at one fill level and not at the next.
        opponentSays(line % 3 == 1 ? LONG_LINE : "gg");
        expectWholeRows("after " + std::to_string(line + 1) + " lines");
    }
}

TEST_F(PageScreen, AScrolledChatComesToRestAtAWholeRow) {
    for (int line = 0; line < 12; ++line) opponentSays(line % 3 == 1 ? LONG_LINE : "gg " + std::to_string(line));
    const auto& list = dynamic_cast<engine::ScrollView&>(node("Chat_List"));
    float row = list.size().height;
    for (const engine::Node* field : lineFields()) row = std::min(row, field->height());
    const engine::Point wheelAt = support::sight::reach(list).value();

    // A drag that ends between two rows, then turns of the wheel short of a row and past one, both ways.
    const auto dragBetweenRows = [&] { drag("Chat_List", {0, -2.4F * row}); };
    // Captures the notches by value, because the parameter is gone by the time the returned
    // function runs.
    const auto turn = [&](float notches) { return [&, notches] { platform().wheel(wheelAt.x, wheelAt.y, notches); }; };
    const struct {
        const char* name;
        std::function<void()> scroll;
    } cases[] = {
        {"a drag", dragBetweenRows},
        {"a small turn of the wheel", turn(0.3F * row / 60)},
        {"a turn of the wheel", turn(1)},
        {"a turn back", turn(-0.7F)},
    };
    // The cases run on from one another, each starting where the last came to rest. Comparing with
    // that position catches a small turn that merely snaps back.
    float before = list.scrollPosition().y;
    for (const auto& [name, scroll] : cases) {
        scroll();
        wait(1000);
        EXPECT_NE(list.scrollPosition().y, before) << name;
        before = list.scrollPosition().y;
        expectWholeRows(std::string("after ") + name);
    }
}

TEST_F(PageScreen, AGiftFliesOverFromTheOtherPanelAndReplacesTheLast) {
    const auto middleOf = [&](const char* path) { return node(path).globalBounds().center().x; };
    // Both spots are measured first, since the player's own icon is hidden once a gift has taken
    // its place.
    const float mySpot = middleOf("My_Profile/Present_Icon");
    const float theirSpot = middleOf("Opponent_Profile/Present_Icon");
    for (const int gift : {1, 15}) {
        opponentSends(action("sendGift").setInteger("gid", gift).setInteger("pind", mySeat()));
        // The gift starts at the sender's panel and must have reached the receiver's after 4.1
        // seconds. The single child afterwards means the second gift has not piled up on the
        // first.
        EXPECT_NEAR(middleOf("My_Profile/Gift"), theirSpot, 5);
        wait(4100);
        EXPECT_NEAR(middleOf("My_Profile/Gift"), mySpot, 0.1);
        EXPECT_EQ(node("My_Profile/Gift").children().size(), 1U);
    }
    EXPECT_FALSE(isShown("My_Profile/Present_Icon"));
    EXPECT_EQ(lines().at(0), Language::format("iSendYouGift", root().opponentPlayer()->name(), me().name()));

    tap("Opponent_Profile/Send_Gift_Button");
    // The button records which seat the gift is for before the market opens.
    EXPECT_EQ(GameScreen::giftIndex, otherSeat(mySeat()));
    EXPECT_TRUE(isOpen(PopupId::MARKET));
}

TEST_F(PageScreen, ATournamentTableShowsItsPrizesAndCannotBeLeft) {
    EXPECT_THAT(texts("Chat"), IsSupersetOf({"225", "300"}));
    EXPECT_FALSE(isShown("Tournament_Table"));

    server().takeOver();
    // The stake and the prizes are set before the game starts. With a stake of 75 the panel shows
    // 112.5 and 150, one and a half times and twice as much.
    root().setGameDetails({.money = 75, .time = 30, .type = "long", .tournamentID = 3});
    message::MyTournament::TournamentMoneys = {{70, 35, 14}, "zuz"};
    server().send(action("startGame").setInteger("pIndx", 0).setBoolean("isTournament", true));
    EXPECT_THAT(texts("Chat"), IsSupersetOf({"112.5", "150", "70", "35", "14"}));
    EXPECT_EQ(count("Tournament_Zuz_Small"), 3U);
    EXPECT_FALSE(isShown("Quit_Button") || isShown("Orange_Button_Big"));
    EXPECT_TRUE(shows(text("tournamentWaitingOpponent")));

    server().send(action("finish").setInteger("winner", 0).setInteger("type", 1));
    // With no button to leave by, the screen leaves the room itself about five seconds after the
    // end.
    EXPECT_FALSE(isShown("Green_Button"));
    wait(5100);
    EXPECT_EQ(server().received<net::LeaveRoomRequest>().size(), 1U);
}

TEST_F(Screen, ATableWithoutAnyBoardToDrawIsLeftWithAWord) {
    logIn();
    // Fails the requests for the board's pictures before joining, so the table has nothing to
    // draw.
    platform().http().fail("/backgammon/");
    ServerController::getInstance().joinGame(control().openTable("1", Kind::CLASSIC));
    wait(500);
    EXPECT_THAT(toasts(), Contains(text("skinFailed")));
    EXPECT_EQ(server().received<net::LeaveRoomRequest>().size(), 1U);
    // The screen may be missing altogether or exist without being on stage; both count as left.
    EXPECT_FALSE(root().getGameScreen() && root().getGameScreen()->isOnStage());
}

TEST_F(Screen, TheMobileChatLetsAGuestOnlyReadAndGivesWayToDialogs) {
    sitDown();
    control().chat(world().table().opponent, "merhaba");
    wait(100);
    tap("Chat_Button");
    tap("Chat_Input");
    platform().type("hello");
    tap("Chat_Mobile_Send_Button");
    // The guest's own text is replaced by the notice in the list, and no message goes to the
    // server.
    EXPECT_THAT(texts("Chat_List"), ElementsAre(testing::EndsWith(": merhaba"), text("noGuestAccess")));
    EXPECT_THAT(server().received<net::PublicMessageRequest>(), IsEmpty());

    tap("Quit_Button");
    EXPECT_FALSE(isShown("Chat_List"));
}

}  // namespace
}  // namespace game
