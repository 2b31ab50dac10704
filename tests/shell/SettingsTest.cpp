/*
 * Opens the header's settings menu on devices, on a plain page and on a network's page, and checks
 * which buttons it offers and what they do to sound, language, window and session. What a button
 * changes is then looked for in the running client, in the stored options or after another launch.
 * Arabic is the special case: going to it or from it ends the run, and the new language holds from
 * the next launch.
 */
#include "game/app/AppShell.h"
#include "game/helper/SoundControlManager.h"
#include "shell/ShellTest.h"

namespace {

using namespace game;
using namespace testing;

class SettingsMenu : public ShellTest {
protected:
    // Keeps the names that can be tapped now, in the order of this list and not of the screen, so
    // expectations must follow the list. A closed menu gives an empty result.
    std::vector<std::string> offered() const {
        std::vector<std::string> names{"Question_Button", "Sound_Button", "Sound_Off_Button",
                                       "Turkish",         "Russian",      "English",
                                       "Arabic",          "Power_Button", "Full_Screen_Button"};
        std::erase_if(names, [this](const std::string& name) { return !canTap("Settings/" + name); });
        return names;
    }
};

TEST_F(SettingsMenu, ADeviceOffersHelpSoundTheNextLanguageAndQuit) {
    logIn();
    EXPECT_THAT(offered(), IsEmpty());
    tap("Settings_Button");
    // One language is on offer, the successor of the current one. The cycle runs Turkish, Russian,
    // English, Arabic and back to Turkish.
    EXPECT_THAT(offered(), ElementsAre("Question_Button", "Sound_Button", "Arabic", "Power_Button"));
    tap("Question_Button");
    EXPECT_TRUE(isOpen(PopupId::HELP));
    EXPECT_THAT(offered(), IsEmpty());

    popupManager().clear();
    chooseInSettings("Power_Button");
    EXPECT_TRUE(canTap("GuestButton"));
}

TEST_F(SettingsMenu, ItsNameAndTheHeadersLeadToThemAlone) {
    logIn();
    for (const char* name : {"Header", "Header/Settings"}) {
        // Lookups by name need exactly one match; a second node of the same name could be found in
        // its place.
        EXPECT_EQ(count(name), 1U) << name;
        EXPECT_FALSE(node(name).children().empty()) << name;
    }
}

TEST_F(SettingsMenu, APageOffersFullScreenInPlaceOfQuit) {
    prepare({.page = support::PageParameters{}, .language = Language::TURKISH});
    logIn();
    tap("Settings_Button");
    EXPECT_THAT(offered(), ElementsAre("Question_Button", "Sound_Button", "Russian", "Full_Screen_Button"));
    tap("Full_Screen_Button");
    EXPECT_TRUE(platform().window().isFullScreen());
    chooseInSettings("Full_Screen_Button");
    EXPECT_FALSE(platform().window().isFullScreen());
}

TEST_F(SettingsMenu, ARussianNetworkOffersNoLanguageOnAShorterBackground) {
    prepare({.page = support::PageParameters{{"rs", "true"}}});
    // The session's parameters must be on the page before the login starts.
    platform().page()->addParameters(world().networks().session("vk"));
    logIn();
    tap("Settings_Button");
    EXPECT_THAT(offered(), ElementsAre("Question_Button", "Sound_Button", "Full_Screen_Button"));
    EXPECT_TRUE(isShown("Header/Settings_Background"));
    EXPECT_FALSE(isShown("Header/Settings_Language") || isShown("Header/Language_Background"));
}

TEST_F(SettingsMenu, TheSoundSwitchSilencesTheEffectsAndOutlastsTheRun) {
    const auto ring = [] { SoundControlManager::getInstance().openEffect(SoundControlManager::BellSound); };
    logIn();
    chooseInSettings("Sound_Button");
    ring();
    launch();
    logIn();
    ring();
    EXPECT_THAT(platform().audio().played, IsEmpty());

    // With the options refusing writes, the switch must still work for the current run.
    platform().options().failWrites = true;
    chooseInSettings("Sound_Off_Button");
    ring();
    EXPECT_THAT(platform().audio().played, ElementsAre("Bell"));
}

TEST_F(SettingsMenu, ASwitchOfLanguageRetextsWhatIsOpenAndWhatIsPooled) {
    prepare({.language = Language::TURKISH});
    logIn();
    // Opened and closed once, the box is out of sight when the language changes. Opening it again
    // shows whether its old texts were replaced too.
    popupManager().warn("ok");
    tap("Close");
    const std::string guest = me().name();

    chooseInSettings("Russian");
    EXPECT_EQ(platform().options().get("language"), "1");
    EXPECT_EQ(Language::langID(), Language::RUSSIAN);
    EXPECT_THAT(texts("Quick_Game_Button"), ElementsAre(text("quickGame")));
    EXPECT_EQ(me().name(), guest);
    popupManager().warn("ok");
    EXPECT_THAT(texts("Warning_Popup"), Contains(text("warning")));
    tap("Settings_Button");
    EXPECT_THAT(offered(), Contains("English"));
}

TEST_F(SettingsMenu, ArabicTakesARestartAndDecliningItMovesOnToTurkish) {
    logIn();
    chooseInSettings("Arabic");
    EXPECT_EQ(warning(), text("needToRestartToArabic"));
    tap("Close");
    EXPECT_EQ(Language::langID(), Language::TURKISH);
    EXPECT_THAT(offered(), IsEmpty());

    // Back to English, so that Arabic is the next language offered again.
    Language::changeLanguage(Language::ENGLISH);
    chooseInSettings("Arabic");
    tap("Orange_Button");
    EXPECT_FALSE(AppShell::started);
    // Accepting stops the shell but leaves the running language alone; Arabic is in force only
    // after the launch below.
    EXPECT_EQ(Language::langID(), Language::ENGLISH);

    launch();
    logIn();
    EXPECT_EQ(Language::langID(), Language::ARABIC);
    chooseInSettings("Turkish");
    EXPECT_EQ(warning(), text("needToRestartFromArabic"));
    tap("Orange_Button");
    EXPECT_EQ(platform().options().get("language"), "0");
    EXPECT_FALSE(AppShell::started);
}

}  // namespace
