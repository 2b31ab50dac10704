/*
 * Builds the help column from top to bottom: the constructor adds sections one after another, and
 * each goes below the bounds of all that is already there. A section must therefore have its full
 * height before the next one is added, because nothing moves it down afterwards. The pictures come
 * from the caller's atlas and are shrunk, while the captions are laid over them in unshrunk units.
 * Headings and captions go through follow(), which composes their text again when the language
 * changes.
 */
#include "game/popup/HelpPages.h"

#include <algorithm>

#include "game/app/Language.h"
#include "game/util/Library.h"

namespace game {
namespace {

using Caption = HelpPages::Caption;

constexpr float PICTURE_SCALE = 0.6F;
constexpr float GAP = 20;
constexpr int CLASSIC_RULES = 6;
/// The classic rules and two more.
constexpr int LONG_RULES = 8;

constexpr TextLook PROSE{.size = 16, .font = Fonts::MyriadProSemiBold};
constexpr TextLook ON_LOBBY{.size = 10, .color = engine::BLACK, .font = Fonts::MyriadProSemiBold};
constexpr TextLook ON_BOARD{.size = 12, .font = Fonts::MyriadProSemiBold};

// art/help/Marks.xml draws a label round each of these boxes.

constexpr Caption DASHBOARD[] = {
    {{-1, 46.85F, 50, 17}, "level"},
    {{53.75F, 44, 51, 34}, "onlinePlayers"},
    {{109.2F, 52.9F, 83, 46}, "quickGameButton"},
    {{200.45F, 0, 70, 44}, "gold", "zuz"},
    {{387.35F, 87, 79, 46}, "newsTitle"},
    {{503.4F, 38.4F, 63, 46}, "settings"},
    {{208.2F, 173.15F, 92, 46}, "typesOfBackgammon"},
    {{155.45F, 334, 99, 60}, "shopDescription"},
    {{155, 411, 280, 30}, "friendsPanel"},
};

constexpr Caption CLASSIC_BOARD[] = {
    {{90.4F, 5.25F, 143, 35}, "opponentBrokenCheckersArea"},
    {{330.15F, 63.15F, 109, 43}, "opponentHomeArea"},
    {{365.2F, 120.6F, 80, 70}, "yourMovingDirection"},
    {{365.2F, 193.65F, 80, 70}, "opponentMovingDirection"},
    {{341.25F, 273.85F, 109, 43}, "yourHomeArea"},
    {{75.9F, 378.9F, 143, 35}, "yourBrokenCheckersArea"},
    {{367.7F, 363.55F, 67, 51}, "yourCheckers"},
    {{488.8F, 340.4F, 84, 43}, "opponentCheckers"},
};

constexpr Caption LONG_BOARD[] = {
    {{490, 0, 84, 60}, "yourHeadCheckers"},      {{0, 400, 84, 60}, "opponentHeadCheckers"},
    {{354, 124, 84, 60}, "yourMovingDirection"}, {{126, 222, 84, 60}, "opponentMovingDirection"},
    {{117, 73, 100, 60}, "opponentHomeArea"},    {{371, 254, 100, 60}, "yourHomeArea"},
};

/// Shows what `compose` gives, now and after every language switch.
void follow(engine::TextField& field, const std::function<std::string()>& compose) {
    field.setText(compose());
    // The field itself holds the subscription, which is why the callback can refer to it. The
    // composing function is copied, as the caller's own is a temporary.
    field.hold(Language::onChange([&field, compose] { field.setText(compose()); }));
}

/// Returns where the picture stands.
engine::Rect addPicture(View& section, const engine::TextureAtlas& pictures, std::string_view name, float y) {
    auto& picture = section.add<engine::Image>(pictures.texture(name));
    picture.setScale(PICTURE_SCALE);
    picture.setY(y);
    return picture.bounds();
}

/// The picture leaves room for its text.
void addBearingOff(View& section, const engine::TextureAtlas& pictures, float y) {
    addPicture(section, pictures, "Collect", y);
    section.label({70, y + 30, 300, 120}, "collectDescription", PROSE);
}

}  // namespace

HelpPages::HelpPages(const engine::TextureAtlas& pictures, float width) : _width(width) {
    addHeading(1, "dashboard", 40);
    addFigure(pictures, "Dashboard", DASHBOARD, ON_LOBBY);

    addHeading(2, "classicBackgammon", 40);
    addRules(CLASSIC_RULES, 180);
    addFigure(pictures, "Classic_Backgammon", CLASSIC_BOARD, ON_BOARD);
    View& moves = addSection("Checker_Break");
    const engine::Rect hit = addPicture(moves, pictures, "Checker_Break", GAP);
    moves.label({hit.width + GAP, GAP, 260, hit.height}, "breakDescription", PROSE);
    // The first picture begins one gap down and is followed by another gap. With a height of 100
    // the second one starts at 20 + 100 + 20 = 140.
    addBearingOff(moves, pictures, GAP + hit.height + GAP);

    addHeading(3, "longBackgammon", 80);
    addRules(LONG_RULES, 240);
    addFigure(pictures, "Long_Backgammon", LONG_BOARD, ON_BOARD);
    addBearingOff(addSection("Collect"), pictures, GAP);
}

View& HelpPages::addSection(std::string name) {
    // Measured before the new view is added, so it covers only the earlier sections. If they reach
    // from 0 to 220, the new one starts at 220.
    const engine::Rect above = localBounds();
    View& section = add<View>(std::move(name));
    section.setY(above.y + above.height);
    return section;
}

void HelpPages::addHeading(int number, std::string_view key, float height) {
    const TextLook look{.size = 26, .color = TITLE_GOLD, .align = Library::leading()};
    follow(addSection("Heading").text({0, 0, _width, height}, "", look),
           [number, key] { return std::to_string(number) + ". " + Language::getText(key); });
}

void HelpPages::addRules(int count, float leastHeight) {
    std::string rules;
    for (int i = 0; i < count; ++i) {
        if (i > 0) rules += '\n';
        // Letters and keys run together: the first rule is "a. " with the text of ruleA, and a
        // count of 6 ends with f and ruleF.
        rules +=
            static_cast<char>('a' + i) + (". " + Language::getText(std::string("rule") + static_cast<char>('A' + i)));
    }
    TextLook look = PROSE;
    look.align = Library::leading();
    // The height of 0 is only a start, since the box gets its height once the text can be
    // measured. With a least height of 180, a text 150 high gets 180 and one 200 high gets 220.
    engine::TextField& field = addSection("Rule_List").text({0, 0, _width, 0}, rules, look);
    // A wordy language gets more room rather than smaller letters.
    field.setBox({_width, std::max(leastHeight, field.textBounds().height + GAP)});
}

void HelpPages::addFigure(const engine::TextureAtlas& pictures, std::string_view name,
                          std::span<const Caption> captions, const TextLook& look) {
    View& figure = addSection(std::string(name));
    // Centres the picture by moving the whole section, so the captions, which are placed within
    // it, move along. A picture 570 wide in a column of 630 puts the section at 30.
    figure.setX((_width - addPicture(figure, pictures, name, 0).width) / 2);
    for (const Caption& caption : captions) {
        // The caption is copied, since the function runs again long after the loop. Its keys are
        // views of literals, which last as long as the program.
        follow(figure.text(caption.box, "", look), [caption] {
            const std::string first = Language::getText(caption.key);
            return caption.secondKey.empty() ? first : first + '\n' + Language::getText(caption.secondKey);
        });
    }
}

}  // namespace game
