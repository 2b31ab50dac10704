/*
 * Tests the notices that slide in at the stage's edge: requests from other players, which are
 * answered, and announcements for the shop and a holiday. Requests are sent as server messages and
 * the answers read from what the client sent back, while announcements are opened directly as
 * popups. Timing matters throughout, because a notice that is leaving stays on the layer until its
 * slide is over.
 */
#include "game/app/Config.h"
#include "game/popup/market/Market.h"
#include "support/ClientTest.h"
#include "support/SampleMessages.h"
#include "support/Seating.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr const char* REQUEST = "Notification_Friends";
constexpr const char* ANNOUNCEMENT = "Notification_Shop";
constexpr platform::Milliseconds SLIDE = 2100;

class Notices : public support::ClientTest {
protected:
    // The outer pid is the player who is asked, while the sender is described in the nested player
    // object. The variant is set on friend requests as well.
    void receive(const char* action, int sender, const char* name = "Mia", const char* variant = "classic") {
        net::TypedMap request = support::sampleMessage(action);
        request.setInteger("pid", me().pid()).setString("gametype", variant);
        server().send(request.setTypedMap("player", support::samplePlayer(sender, name)));
    }

    /// Each as the sender's id and the answer.
    std::vector<std::pair<int, int>> answers(const char* action) {
        std::vector<std::pair<int, int>> found;
        for (const net::TypedMap& answer : server().received(action)) {
            found.emplace_back(answer.getInteger("pid"), answer.getInteger("success"));
        }
        return found;
    }

    /// On the stage.
    engine::Rect place() const {
        // The frame is relative to the notice, so both positions are added. The cast throws if the
        // node isn't a popup.
        const auto& notice = dynamic_cast<PopupClass&>(node(REQUEST));
        const engine::Rect frame = notice.frame();
        return {notice.x() + frame.x, notice.y() + frame.y, frame.width, frame.height};
    }
};

TEST_F(Notices, NameTheSenderAndTheVariant) {
    prepare({.language = Language::ENGLISH});
    logIn();
    // Names arrive encoded, with plus and %20 both meaning a space. An empty name turns into
    // Guest_ and the sender's id. "%25y" decodes to "%y", which must not be filled in as a
    // placeholder, and a lone percent sign stays as it is. An unknown variant such as "chess"
    // reads as classic.
    const struct {
        const char *action, *name, *variant, *reads;
    } cases[] = {
        {"friendRequest", "Ay%C5%9Fe+G%C3%BCl%20Kaya", "", "Ayşe Gül Kaya wants to be your friend."},
        {"friendRequest", "", "", "Guest_41 wants to be your friend."},
        {"challengeRequest", "Mia", "long", "Mia challenges you to Long Backgammon."},
        {"challengeRequest", "%25y", "arabic", "%y challenges you to Mahbusa."},
        {"challengeRequest", "100%", "chess", "100% challenges you to Classic Backgammon."},
    };
    for (const auto& [action, name, variant, reads] : cases) {
        receive(action, 41, name, variant);
        EXPECT_TRUE(shows(reads)) << reads;
    }
}

TEST_F(Notices, EachAnswersOnceAndForItsOwnSender) {
    logIn();
    receive("friendRequest", 41);
    receive("challengeRequest", 42);
    receive("challengeRequest", 43);
    wait(SLIDE);
    EXPECT_TRUE(canTap("Quick_Game_Button"));

    tap("Accept_Notification");
    // An accepted notice is gone at once, which leaves two of the three.
    ASSERT_EQ(count(REQUEST), 2U);
    // The one on top is on its way out after the first of these.
    for (const char* button : {"Reject_Notification", "Accept_Notification", "Reject_Notification"}) {
        tap(*root().popupLayer().children().back()->find(button));
    }
    EXPECT_EQ(count(REQUEST), 2U);
    wait(SLIDE);
    EXPECT_EQ(count(REQUEST), 1U);
    // Closing a request counts as rejecting it, so 41 is answered with 0.
    tap("Close_Small");
    wait(SLIDE);

    EXPECT_FALSE(isShown(REQUEST));
    EXPECT_THAT(answers("challengeResponse"), ElementsAre(std::pair{43, 1}, std::pair{42, 0}));
    EXPECT_THAT(answers("friendResponse"), ElementsAre(std::pair{41, 0}));
}

TEST_F(Notices, StandAtTheBottomInTheLobbyAndAtTheTopOfATable) {
    prepare({.size = platform::PixelSize{1136, 640}});
    logIn();
    receive("friendRequest", 41);
    EXPECT_GE(place().x, Config::stageWidth());
    // The player sits down while the notice is still sliding. It must finish at the bottom, where
    // it started, even though a notice that arrives at a table goes to the top.
    support::seating::sitDown(*this);
    wait(SLIDE);
    EXPECT_FLOAT_EQ(place().right(), Config::stageWidth());
    EXPECT_FLOAT_EQ(place().bottom(), Config::stageHeight());
    tap("Accept_Notification");

    receive("friendRequest", 42);
    // 1.5 seconds is less than the slide takes, so the rejection catches the notice on its way in.
    // It must turn back from where it is and be gone 2.1 seconds later.
    wait(1500);
    EXPECT_FLOAT_EQ(place().y, 0);
    const float turnedAt = place().x;
    tap("Reject_Notification");
    wait(1000);
    EXPECT_GT(place().x, turnedAt);
    wait(1100);
    EXPECT_FALSE(isShown(REQUEST));
}

TEST_F(Notices, TheShopsLeavesByItselfOrOpensTheMarketAndTheHolidaysWaits) {
    logIn();
    popupManager().openPopup(NotificationArgs{NotificationArgs::RAMADAN});
    popupManager().openPopup(NotificationArgs{NotificationArgs::SHOP});
    // Stops just short of 20 seconds, when both are still there. The next wait passes that mark
    // and adds a full slide, after which the shop's notice has left and the holiday's remains.
    wait(19'900);
    EXPECT_EQ(count(ANNOUNCEMENT), 2U);
    wait(300 + SLIDE);
    EXPECT_FALSE(shows(text("notificationShop")));
    EXPECT_TRUE(shows(text("ramadanNotification")));
    tap("Shop_Notification");
    EXPECT_FALSE(isOpen(PopupId::MARKET));

    popupManager().openPopup(NotificationArgs{NotificationArgs::SHOP});
    wait(SLIDE);
    tap("Shop_Notification");
    EXPECT_FALSE(isShown(ANNOUNCEMENT));
    EXPECT_EQ(dynamic_cast<Market&>(node("Market")).tab(), AVATAR_TYPE);
    // Outlasts the 20 seconds after which the tapped notice would have left by itself. The market
    // must still cover the lobby then.
    wait(25'000);
    EXPECT_FALSE(node("Quick_Game_Button").isWithinReach());
}

}  // namespace
}  // namespace game
