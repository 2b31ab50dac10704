/*
 * Checks the small calculations behind players and texts: decoding and shortening names, picture
 * addresses, win ratios, filling placeholders, formatting times and measuring distances. These
 * tests need no running client, but they set the language and the scale, which are shared by the
 * whole program.
 */
#include "game/human/Players.h"

#include <climits>
#include <cmath>

#include "game/app/Config.h"
#include "game/util/Library.h"
#include "game/util/Line.h"
#include "support/ClientTest.h"

namespace {

using namespace game;

PlayerRecord record(UserType type, std::string name, std::string image = "http://a/b") {
    return {{.pid = 57, .name = std::move(name), .image = std::move(image), .userType = type}};
}

TEST(Players, NamesAreDecodedAndShortenedByCharacters) {
    // In a Player just the first plus becomes a space. A name of 14 characters stays whole, while
    // a longer one is cut to its first word, and that word to 14 characters. Characters are
    // counted, not bytes, or the Cyrillic name would end too early. A stray "%" stays, and a byte
    // that is not valid UTF-8 becomes U+FFFD.
    const struct {
        const char* sent;
        const char* name;
        const char* shortName;
    } cases[] = {
        {"Ali+Veli+Can", "Ali Veli+Can", "Ali Veli+Can"},
        {"Ay%C5%9Fe+%C3%87a%C4%9Flayang", "Ayşe Çağlayang", "Ayşe Çağlayang"},
        {"Christopher+Robin", "Christopher Robin", "Christopher"},
        {"Достопримечательность+Я", "Достопримечательность Я", "Достопримечате"},
        {"100%+%FF", "100% \uFFFD", "100% \uFFFD"},
    };
    for (const auto& [sent, name, shortName] : cases) {
        const Player player(record(VK_USER, sent));
        EXPECT_EQ(player.name(), name);
        EXPECT_EQ(player.shortName(), shortName);
    }
    // Here every plus turns into a space, unlike in the Player above.
    EXPECT_EQ(displayName({.name = "Ali+Veli+Can"}), "Ali Veli Can");

    Language::setLanguage(Language::TURKISH);
    EXPECT_EQ(Player(record(GUEST_USER, "ignored")).name(), "Misafir_57");
    EXPECT_EQ(displayName({.pid = 8}), "Misafir_8");
}

TEST(Players, ThePictureAddressDependsOnTheNetwork) {
    // The scale goes into the size asked of the network: 35 pixels at 0.5.
    Config::SCALE = 0.5F;
    EXPECT_EQ(Player(record(FB_USER, "a")).url(), "http://a/b?width=35&height=35");
    EXPECT_EQ(Player(record(OD_USER, "a")).url(), "http://a/b");
    EXPECT_EQ(Player(record(GUEST_USER, "a")).url(), "");
}

TEST(Players, AnUpdateKeepsTheIdentityAndTheRatioIsThatOfGamesWon) {
    OpponentPlayer player(record(VK_USER, "Ali"), 0);
    EXPECT_EQ(player.index(), 1);
    EXPECT_EQ(player.gamesRatio(), 0);

    PlayerRecord later{{.pid = 1, .name = "Other", .userType = FB_USER, .gamesPlayed = 9, .gamesWon = 7}};
    // Item 5 is the avatar: 3 has its flag off, 4 differs in the case of its type, and 6 comes
    // after the first match.
    later.inventory = {{3, false, "avatar"}, {4, true, "Avatar"}, {5, true, "avatar"}, {6, true, "avatar"}};
    player.update(later);
    EXPECT_EQ(player.pid(), 57);
    EXPECT_EQ(player.userType(), VK_USER);
    EXPECT_EQ(profileOf(player).name, "Ali");
    // 7 of 9 is 77.7 percent, rounded down. The largest integers below would overflow if
    // multiplied by 100 as int.
    EXPECT_EQ(player.gamesRatio(), 77);
    EXPECT_EQ(player.getMyAvatar(), 5);
    EXPECT_EQ(winRatio(INT_MAX, INT_MAX), 100);
}

TEST(Texts, PlaceholdersAreFilledOnceAndValuesAreTakenAsTheyAre) {
    // The first value goes to %x and the second to %y, each at its first place alone. The "%x"
    // that came in as a value is left as it is, and so is the last %x of the pattern.
    EXPECT_EQ(Language::fill("%y, %x and %x", "%y", "%x"), "%x, %y and %x");
    EXPECT_EQ(Language::fill("100% of %s", "them"), "100% of them");
    EXPECT_EQ(Language::getText("noSuchKey"), "");
    EXPECT_EQ(Library::getStringTime(59), "00:59");
    // Minutes are not carried into hours: 6005 seconds are 100 minutes and 5 seconds.
    EXPECT_EQ(Library::getStringTime(6005), "100:05");
    EXPECT_EQ(Library::getStringTime(-3), "00:00");
}

TEST(Lines, DistanceIsMeasuredToTheEndlessLine) {
    // The point lies far beyond the end at x = 10, so the distance to the segment would be much
    // more than 3.
    EXPECT_FLOAT_EQ(Line({0, 0}, {10, 0}).getDistance({50, 3}), 3);
    // The direction is (3, 4) with length 5 and the point is offset by (4, -3), which gives 25 / 5
    // = 5.
    EXPECT_FLOAT_EQ(Line({1, 1}, {4, 5}).getDistance({5, -2}), 5);
    EXPECT_TRUE(std::isinf(Line({0, 0}, {0, 10}).m()));
}

}  // namespace
