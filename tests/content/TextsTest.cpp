/*
 * Checks the game's texts for gaps: between languages, between code and texts, and between texts
 * and fonts. A language's XML is flattened into a map from path to text, which the tests then
 * compare with English, search for a fixed list of keys, or walk letter by letter against the font
 * files. The comparison of languages works on outlines, in which a text is reduced to its
 * placeholders, so wording is free to differ.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "engine/Xml.h"
#include "game/app/Config.h"
#include "game/app/Language.h"
#include "game/data/XMLLoaderEmbedded.h"
#include "platform/Utf8.h"
#include "support/Files.h"

namespace game {
namespace {

using Texts = std::map<std::string, std::string>;

// Flattens the tree by recursion. An element without children becomes an entry, and one with
// children adds its name to the path, so title inside z19 inside zones is stored as
// "zones/z19/title". A repeated path keeps its first text and is reported, since emplace doesn't
// overwrite.
void collect(const engine::Xml& parent, const std::string& path, Texts& texts) {
    for (const engine::Xml& entry : parent.children()) {
        if (entry.children().empty()) {
            EXPECT_TRUE(texts.emplace(path + entry.name(), entry.text()).second) << "twice: " << path << entry.name();
        } else {
            collect(entry, path + entry.name() + "/", texts);
        }
    }
}

Texts textsOf(std::string_view language) {
    Texts texts;
    collect(XMLLoaderEmbedded::getInstance().getXML(Config::LANGUAGE_XML)->child(language), "", texts);
    return texts;
}

/// Each key with the placeholders of its text.
Texts outline(Texts texts) {
    for (auto& [key, text] : texts) {
        // Marks a blank text, which would otherwise look the same as a text that simply has no
        // placeholders.
        std::string found = text.empty() ? "empty" : "";
        for (const char* placeholder : {"%s", "%x", "%y"}) {
            // Placeholders are gathered kind by kind, not in the order of the sentence: both "%y
            // beat %s" and "%s lost to %y" give "%s%y". A translation may therefore reorder them,
            // but dropping or repeating one changes the outline.
            for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; ++at) found += placeholder;
        }
        text = found;
    }
    return texts;
}

// The letters that the first face of a font file can draw. The file is read once, in the
// constructor, and has() then looks letters up in the set found there.
class Font {
public:
    explicit Font(const std::string& file) {
        const std::string path = support::contentFolder() + "/fonts/" + file;
        int faces = 0;
        // Fontconfig returns null for a file it can't read, and otherwise a pattern that the
        // caller has to destroy, which the smart pointer does.
        _pattern.reset(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces));
        if (!_pattern) throw std::runtime_error("can't read " + path);
        // The set belongs to the pattern and isn't copied, so it must not be destroyed here and
        // stays valid just as long as _pattern does.
        FcPatternGetCharSet(_pattern.get(), FC_CHARSET, 0, &_letters);
    }

    bool has(char32_t letter) const { return FcCharSetHasChar(_letters, letter); }

private:
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> _pattern{nullptr, FcPatternDestroy};
    FcCharSet* _letters = nullptr;
};

TEST(Texts, EveryKeyHasFourTextsWithTheSamePlaceholders) {
    const Texts english = outline(textsOf("en"));
    // A deeply nested key proves that the sections were really walked. With an empty English map
    // the loops over its keys would have nothing to check.
    ASSERT_TRUE(english.contains("zones/z19/title"));
    for (const auto& [key, placeholders] : english) EXPECT_NE(placeholders, "empty") << key;
    for (const std::string_view language : Language::languages) {
        Texts texts = outline(textsOf(language));
        // The equal size and the loop below work together: once every English key is found, an
        // equal count leaves no room for an extra key in the other language.
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, placeholders] : english) {
            // "missing" can't equal an outline, which is made of placeholders or is "empty", so an
            // absent key fails even where English has no placeholder.
            EXPECT_EQ(texts.contains(key) ? texts[key] : "missing", placeholders) << language << " " << key;
        }
    }
}

/// The keys that the screens, dialogs and messages look up; a key that no section holds shows as nothing.
TEST(Texts, EveryKeyThatTheGameLooksUpIsThere) {
    // The keys are parted by spaces and split by the stream at the end. Whatever is appended below
    // has to begin with a space, or it would merge with the word before it.
    std::string keys =
        "Loading ConnectionFailed UserNameExists LoginEventHandlerFailure ConnectionLost roomNotAvailable reconnecting "
        "warning ok cancel guest needToRestartToArabic needToRestartFromArabic roll leave market chat resign gift "
        "myTurn opponentTurn lastSecond autoDiceActivate autoDiceDeactivate blankThrow send writeText gainHeader "
        "tournamentGainHeader game mars loose iSendYouGift noGuestAccess selectType classicBackgammon longBackgammon "
        "arabicBackgammon backgammon createTable createTableDesc createGame sec notEnoughGold notEnoughZuz "
        "opponentWaiting bet turnTime quitTable tournamentWaitingOpponent resignTitle resignDescription "
        "resignAnswerWaiting rejected opponentResigned opponentResignGame opponentResignMars gameWon gameLost play "
        "postThis turnTimePassed zuzAdded tournamentCancel tournamentNotJoin disqualified opponentDisqualified "
        "friendRequestAccepted friendRequestRejected friendRequestSent friendRequestSentError gotGiftFrom giftSent "
        "quickGame search tournament new newsTitle noGameTextField welcomeMessage welcomeBack fangrunRoom buyGold "
        "myFriends invite inviteMessage challenge sit help rules community dashboard level onlinePlayers "
        "quickGameButton gold zuz settings typesOfBackgammon shopDescription friendsPanel yourCheckers "
        "opponentCheckers yourHomeArea opponentHomeArea yourBrokenCheckersArea opponentBrokenCheckersArea "
        "yourMovingDirection opponentMovingDirection yourHeadCheckers opponentHeadCheckers breakDescription "
        "collectDescription profile addFriend gamesPlayed gamesWin gamesRatio numberOfTournament levelUp rewards "
        "postThisLevelUp dailyTomorrow day notificationShop notificationFriend notificationChallenge "
        "ramadanNotification buy use comingSoon goldInMarket goldAdded notInGame avatar background gifts "
        "searchResultNotFound challengeSent femaleShort maleShort gender age join participants timeLeft name "
        "noParticipants tournamentResult dontShowMessage raterDescription tournamentDesc-1 tournamentDesc0";
    for (const char rule : std::string_view("ABCDEFGH")) keys += std::string(" rule") + rule;
    // Builds twelve keys, from gotoChallenge1 to pushBody_3.
    for (const char* status : {"1", "2", "3"}) {
        for (const char* family : {"gotoChallenge", "gotoTournament", "pushTitle_", "pushBody_"}) {
            keys += std::string(" ") + family + status;
        }
    }
    for (const char* post : {"Tournament", "Level_Up", "Mars", "Present", "Win"}) {
        keys += std::string(" postTitle_") + post + " postDesc_" + post;
    }
    // These ranges match the row counts that the table tests expect: 12 news, 20 zones counted
    // from 0, 8 tournaments and 19 achievements. A new row needs its range extended here.
    for (int id = 1; id <= 12; ++id) keys += " news/nw" + std::to_string(id);
    for (int id = 0; id <= 19; ++id)
        keys += " zones/z" + std::to_string(id) + "/title zones/z" + std::to_string(id) + "/desc";
    for (int id = 1; id <= 8; ++id) keys += " tournaments/t" + std::to_string(id);
    for (int id = 1; id <= 19; ++id) keys += " achievements/ac" + std::to_string(id);

    // English is enough here, as the test above holds the other languages to the same keys.
    const Texts english = textsOf("en");
    std::istringstream words(keys);
    for (std::string key; words >> key;) EXPECT_TRUE(english.contains(key)) << key;
}

TEST(Texts, OurFontsHaveEveryLetter) {
    for (const std::string weight : {"bold", "semi-bold"}) {
        const Font latin(weight + ".ttf");
        const Font arabic(weight + "-arabic.ttf");
        for (const std::string_view language : Language::languages) {
            for (const auto& [key, text] : textsOf(language)) {
                for (const char32_t letter : platform::utf8::codePoints(text)) {
                    // A letter may come from either file of the same weight, but a glyph that
                    // exists in the other weight alone doesn't count. Line breaks are exempt
                    // because they need no glyph.
                    EXPECT_TRUE(letter == '\n' || latin.has(letter) || arabic.has(letter))
                        << weight << " lacks U+" << std::hex << static_cast<unsigned>(letter) << " of " << key;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
