/*
 * Checks the help dialog through the running client: when its picture and its layout file are
 * fetched, how its captions fit, and where its links lead. The fixture opens the dialog and reads
 * back the download addresses and the scroll position. Answers of the fake web server are set
 * before the dialog opens, since that is when the files are requested.
 */
#include "engine/ScrollView.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "support/ClientTest.h"

namespace game {
namespace {

using support::PageParameters;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Help : public support::ClientTest {
protected:
    void openHelp() {
        popupManager().openPopup(HelpArgs{});
        wait(500);
    }

    std::vector<std::string> downloads() {
        std::vector<std::string> addresses;
        for (const auto& request : platform().http().requestsTo("media/help/")) addresses.push_back(request.url);
        return addresses;
    }

    // The cast is to a reference, so it throws if the node is of another type instead of giving a
    // null pointer. The position is read on y although the arrows are named left and right.
    float scrolled() const { return dynamic_cast<engine::ScrollView&>(node("Pages")).scrollPosition().y; }
};

TEST_F(Help, ThePagesAreFetchedOnceAndKeepTheirPlace) {
    prepare({.page = PageParameters{{"v", "7"}}, .language = Language::RUSSIAN});
    logIn();
    EXPECT_THAT(downloads(), IsEmpty());
    openHelp();
    // Three steps forward and one back, with time after each for the movement to end, leave the
    // view at 120, away from the start, so that a lost place would show.
    for (const char* arrow : {"Scroll_Right", "Scroll_Right", "Scroll_Right", "Scroll_Left"}) {
        tap(arrow);
        wait(500);
    }
    EXPECT_FLOAT_EQ(scrolled(), 120);

    tap("Help_Popup/Close");
    openHelp();
    EXPECT_FLOAT_EQ(scrolled(), 120);
    // The exact list after two openings proves that the second one fetched nothing. The page's "v"
    // of 7 is passed on with both files.
    EXPECT_THAT(downloads(), ElementsAre(EndsWith("/Help_1.webp?v=7"), EndsWith("/Help.xml?v=7")));
}

TEST_F(Help, EveryCaptionLiesOnItsPictureInEveryLanguage) {
    for (const auto language : {Language::TURKISH, Language::RUSSIAN, Language::ENGLISH, Language::ARABIC}) {
        prepare({.language = language, .pixels = true});
        logIn();
        openHelp();
        for (const std::string figure : {"Dashboard", "Classic_Backgammon", "Long_Backgammon", "Collect"}) {
            const auto& parts = node("Pages/" + figure).children();
            const engine::Rect picture = parts.front()->bounds();
            // The first child is the picture and the rest are captions, so the loop starts at 1. A
            // caption passes if its centre lies on the picture, even when its edges stick out, and
            // if it is drawn at no less than four fifths of its size.
            for (size_t i = 1; i < parts.size(); ++i) {
                const auto& caption = dynamic_cast<const engine::TextField&>(*parts[i]);
                EXPECT_TRUE(picture.contains(caption.bounds().center())) << caption.text();
                EXPECT_GE(caption.shrinkFactor(), 0.8F) << caption.text();
            }
        }
    }
}

TEST_F(Help, ALanguageSwitchKeepsTheNumbersAndLinesOfItsTexts) {
    prepare({.language = Language::ENGLISH});
    logIn();
    openHelp();
    Language::changeLanguage(Language::TURKISH);
    // Each expected text needs a match of its own, so naming yourHomeArea twice demands two such
    // captions.
    EXPECT_THAT(texts("Pages"), IsSupersetOf({"1. " + text("dashboard"), "3. " + text("longBackgammon"),
                                              text("gold") + '\n' + text("zuz"), text("yourHomeArea"),
                                              text("yourHomeArea"), text("collectDescription")}));
}

TEST_F(Help, AMissingOrBrokenFileLeavesAnEmptyDialogThatCloses) {
    for (const char* file : {"media/help/Help_", "media/help/Help.xml"}) {
        // Status 200 with rubbish is the broken file and 404 the missing one, which makes four
        // cases with the two files.
        for (const int status : {200, 404}) {
            prepare();
            platform().http().answer(file, "<rubbish", status);
            logIn();
            openHelp();
            EXPECT_THAT(texts("Pages"), IsEmpty());
            EXPECT_FALSE(isShown("Help_Popup/Scroll_Right"));
            tap("Help_Popup/Orange_Button");
            // The card behind can be tapped only once the dialog has really closed.
            EXPECT_TRUE(canTap("Classic"));
        }
    }
}

TEST_F(Help, BothLinksLeadToTheCommunityOfTheEdition) {
    logIn();
    openHelp();
    const DeploymentSettings& settings = Config::settings();
    tap("Community");
    // The settings change while the dialog is open, so the link has to be chosen at the tap and
    // not when the dialog is built.
    Config::IS_RUSSIA = true;
    Config::PLATFORM = Config::VK;
    tap("Rules");
    Config::PLATFORM = Config::OD;
    tap("Community");
    EXPECT_THAT(platform().device().opened,
                ElementsAre(settings.facebookCommunity, settings.vkCommunity, settings.okCommunity));
}

}  // namespace
}  // namespace game
