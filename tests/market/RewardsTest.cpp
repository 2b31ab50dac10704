#include <climits>

#include "engine/TextureStore.h"
#include "support/ClientTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class Rewards : public support::ClientTest {
protected:
    // Raises the level on the server's side and gives the client a second to receive the record
    // and open the dialog.
    void reach(int level) {
        control().editAccount(world().pid(), [=](standin::Account& account) { account.level = level; });
        wait(1000);
    }
};

TEST_F(Rewards, ANewPlayerIsGreetedWithTheDailyBonus) {
    prepare({.standIn = {.sparringPlayers = false, .dailyBonus = true}});
    logIn();
    waitUntil([&] { return isOpen(PopupId::DAILY_BONUS); });
    EXPECT_THAT(texts("Daily_Bonus"), IsSupersetOf({text("day") + " 0", text("day") + " 1", text("day") + " 2"}));
    EXPECT_FALSE(canTap("Classic"));

    tap("Daily_Button");
    EXPECT_FALSE(isOpen(PopupId::DAILY_BONUS));
    EXPECT_TRUE(canTap("Classic"));
}

TEST_F(Rewards, ALaterBonusReplacesEveryFigureAndNoDayOverflows) {
    prepare({.language = Language::ENGLISH});
    logIn();
    // Leaves figures behind that the second opening has to replace; the exact comparison below
    // fails if any of them survives.
    popupManager().openPopup(DailyBonusArgs{1, 0, 100, 200, 100});
    // The dialog shows the given day and its neighbours, so INT_MAX, 2147483647, also needs
    // 2147483648, which does not fit in an int. The amount 400 appears twice, once on its own and
    // once for the middle day, and the last argument, 77, is not shown.
    popupManager().openPopup(DailyBonusArgs{INT_MAX, 300, 400, 500, 77});
    EXPECT_THAT(texts("Daily_Bonus"),
                UnorderedElementsAre(text("dailyBonus"), text("dailyTomorrow"), text("ok"), "400", "Day 2147483646",
                                     "300", "Day 2147483647", "400", "Day 2147483648", "500"));
}

TEST_F(Rewards, TheRewardsAlwaysFollowTheLevelShown) {
    logIn();
    popupManager().openPopup(LevelUpArgs{5});
    // Measured at level 5, whose reward includes zuz. Without zuz the coin stands 70 further along
    // x.
    const float base = node("Level_Coin").x();
    struct Case {
        int level;
        std::string gold;
        bool zuz;
    };
    // The levels jump about, so a reward left over from the previous opening would show. Levels 52
    // and INT_MIN have no reward, and just the captions and the number remain.
    for (const auto& [level, gold, zuz] : {Case{6, "80", false}, Case{3, "40", false}, Case{5, "60", true},
                                           Case{51, "2500", false}, Case{52, "", false}, Case{INT_MIN, "", false}}) {
        SCOPED_TRACE(level);
        popupManager().openPopup(LevelUpArgs{level});
        std::vector<std::string> expected{text("levelUp"), text("rewards"), text("ok"), std::to_string(level)};
        if (!gold.empty()) expected.push_back(gold);
        if (zuz) expected.emplace_back("2");
        std::vector<std::string> shown = texts("Level_Up");
        // Labels without text are dropped, since a level without gold or zuz may leave its label
        // empty.
        std::erase(shown, "");
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
        EXPECT_EQ(isShown("Level_Zuz"), zuz);
        EXPECT_EQ(node("Level_Coin").x(), base + (zuz ? 0 : 70));
    }
    tap("Yellow_Button");
    EXPECT_FALSE(isOpen(PopupId::LEVEL_UP));
}

TEST_F(Rewards, ADialogWhosePicturesComeBackFromTheirFilesIsFirstSeenAtTheStartOfItsEntrance) {
    logIn();
    // Waits beyond the time after which unseen textures leave video memory, so that opening the
    // dialog has to decode its pictures again, at 60 ms as set below.
    wait(engine::TextureStore::UNSEEN_MS + 500);
    support::FakePlatform& device = platform();
    const std::size_t lobbyBytes = device.fakeGraphics().textureBytes();
    device.fakeImages().decodeTime = 60;

    popupManager().openPopup(LevelUpArgs{5});
    const double opened = device.clock().now();
    // Stepping by one millisecond until this count changes stops at the very first frame after the
    // opening; a coarser wait would let the medal grow past the value checked below.
    const int frames = device.fakeGraphics().framesDrawn();
    while (device.fakeGraphics().framesDrawn() == frames) wait(1);

    ASSERT_GT(device.fakeGraphics().textureBytes(), lobbyBytes) << "the dialog's atlas had left video memory";
    EXPECT_GE(device.clock().now() - opened, 60) << "the first frame did not wait for it";
    // The medal springs up from 0.3 of its size over 550 ms; a frame of motion takes it to about 0.45.
    EXPECT_LT(node("Level_Medal").scaleX(), 0.5F) << "the entrance's first frames are lost";
}

TEST_F(Rewards, OnlyFacebookPlayersAboveLevelThreeAreOfferedAPost) {
    struct Case {
        standin::UserType user;
        int level;
        bool offered;
    };
    for (const Case& one :
         {Case{standin::FB_USER, 4, true}, Case{standin::FB_USER, 3, false}, Case{standin::VK_USER, 9, false}}) {
        prepare();
        // Logs in one level lower so that reach() causes a real level-up: for level 4 the account
        // starts at 3.
        logIn(
            {.level = one.level - 1, .edit = [&](standin::Account& account) { account.identity.userType = one.user; }});
        reach(one.level);
        EXPECT_THAT(texts("Level_Up"), Contains(std::to_string(one.level)));
        tap("Yellow_Button");
        EXPECT_EQ(warning(), one.offered ? text("postThisLevelUp") : "") << one.level;
    }
}

TEST_F(Rewards, AScreenSwitchClosesTheBonusAndKeepsTheLevel) {
    logIn();
    popupManager().openPopup(DailyBonusArgs{3, 10, 20, 30, 1});
    popupManager().openPopup(LevelUpArgs{7});
    root().switchScreen(Game::ZONE_SCREEN);

    EXPECT_FALSE(isOpen(PopupId::DAILY_BONUS));
    // The bonus was covering or competing with this dialog; with it closed, the level-up must
    // still answer taps.
    EXPECT_TRUE(canTap("Yellow_Button"));
    tap("Yellow_Button");
    EXPECT_FALSE(isOpen(PopupId::LEVEL_UP));
}

TEST_F(Rewards, ALanguageSwitchRetextsTheLevelAtOnceAndTheBonusDaysAtTheNextOpening) {
    prepare({.language = Language::ENGLISH});
    logIn();
    const DailyBonusArgs bonus{2, 10, 20, 30, 1};
    popupManager().openPopup(LevelUpArgs{4});
    popupManager().openPopup(bonus);
    const std::string tomorrow = text("dailyTomorrow");
    const std::string day = text("day");

    Language::changeLanguage(Language::TURKISH);
    // If both languages used the same word, the checks below could not tell old labels from new
    // ones.
    ASSERT_NE(text("day"), day);
    EXPECT_THAT(texts("Level_Up"), IsSupersetOf({text("levelUp"), text("rewards"), text("ok")}));
    // The button changes language at once, while the day labels keep the word they were built
    // with. Reopening rebuilds the days, but the caption for tomorrow is still the earlier text.
    EXPECT_THAT(texts("Daily_Bonus"), IsSupersetOf({tomorrow, day + " 2", text("ok")}));
    popupManager().openPopup(bonus);
    EXPECT_THAT(texts("Daily_Bonus"), IsSupersetOf({tomorrow, text("day") + " 2"}));
}

}  // namespace
}  // namespace game
