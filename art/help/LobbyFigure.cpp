/*
 * Draws the lobby for the help pages in two stages. The constructor does the work that no language
 * changes: background, layout, then the cards, friends and news that populate copies about. After
 * that, lettered can be called once for each language; it writes on its own copy of the lobby and
 * shrinks the result into a rounded box. Label positions and the boxes in populate are in lobby
 * units of 960 by 800, so they must follow when the template moves.
 */
#include "help/LobbyFigure.h"

#include "props/draw/Lettering.h"
#include "props/draw/SvgSheet.h"
#include "tool/Preview.h"

#include <stdexcept>

namespace art {
namespace {

using namespace props;

constexpr double WIDTH = 960;
constexpr int HEIGHT = 800;
/// Where the lobby stands in the picture, and how large.
constexpr Point CORNER{14, 4};
// The lobby becomes 480 by 400, and with CORNER the whole picture is 494 by 404. The marks of
// "Dashboard" have to be drawn for that size.
constexpr double SCALE = 0.5;

// A word or number to write on the lobby. In WORDS the text is a key that textOf looks up; in
// FIGURES it is written as it stands.
struct Label {
    const char* text;
    /// In the lobby's own units.
    Point centre;
    double size;
    double widest;
};

/// Their texts are language keys.
constexpr Label WORDS[] = {
    {"classicBackgammon", {195, 336}, 26, 290}, {"longBackgammon", {529, 336}, 26, 290},
    {"tournament", {141, 486}, 22, 180},        {"market", {583, 486}, 22, 180},
    {"quickGame", {367, 552}, 32, 230},         {"search", {846, 167}, 26, 150},
    {"myFriends", {491, 619}, 20, 146},         {"buyGold", {832, 31}, 17, 112},
};
// These read the same in every language, so they keep one font even in the Arabic picture.
constexpr Label FIGURES[] = {
    {"24", {95, 35}, 20, 36},     {"120", {343, 33}, 19, 66},       {"28500", {682, 33}, 19, 84},
    {"1284", {854, 108}, 22, 88}, {"Fangrun", {362, 486}, 22, 180},
};

// Parsed text sits in a child without a tag, so <market>Shop</market> gives the text of its first
// child. An entry without children gives its own text, which is empty. A missing key throws.
std::string textOf(const Element& texts, const std::string& key) {
    for (const Element& entry : texts.children) {
        if (entry.tag == key) return entry.children.empty() ? entry.text : entry.children.front().text;
    }
    throw std::runtime_error("the language " + texts.tag + " has no text " + key);
}

/// Does what the game does to the template: it puts the classic game first, and fills the friends and the news.
void populate(Sketch& lobby) {
    // The copies must come from the untouched picture: once the first card is painted over the
    // second, the lobby itself no longer holds what the second copy needs.
    const Sketch original = lobby;
    const auto copy = [&](Point corner, Point size, Point shift) {
        const Canvas canvas = lobby.canvas();
        // Moving the canvas before tracing shifts the clip and the picture together, so `corner`
        // names the place copied from, and the copy lands `shift` away.
        cairo_translate(canvas.get(), shift.x, shift.y);
        traceBox(canvas.get(), corner, size.x, size.y, 12);
        cairo_clip(canvas.get());
        original.paintOn(canvas.get());
    };
    const auto repeat = [&](Point corner, Point size, Point step, Point face,
                            std::initializer_list<const char*> faces) {
        Point shift;
        for (const char* character : faces) {
            copy(corner, size, shift);
            lobby.place(emoji(character, 46), {face.x + shift.x, face.y + shift.y});
            shift = {shift.x + step.x, shift.y + step.y};
        }
    };
    // These two swap the cards, which are 334 apart: 40 + 334 = 374.
    copy({40, 166}, {310, 196}, {334, 0});
    copy({374, 166}, {310, 196}, {-334, 0});
    // Six friends at steps of 135 put the last face at 109 + 5 * 135 = 784. The boxes are 127
    // wide, which leaves 8 between them.
    repeat({74, 655}, {127, 118}, {135, 0}, {109, 688}, {"👩", "🧔", "👵", "👨", "🧕", "👴"});
    repeat({734, 254}, {204, 77}, {0, 80}, {768, 290}, {"🏆", "🎁", "⭐", "🎲"});
    lobby.place(emoji("🦁", 46), {38, 33});
}

}  // namespace

LobbyFigure::LobbyFigure(const Path& root) : _lobby(WIDTH, HEIGHT) {
    constexpr double BACKGROUND_ZOOM = 0.5;
    const Sketch scene = SvgSheet(root / "props/scenes/backgrounds.svg").draw("Default", WIDTH, WIDTH, BACKGROUND_ZOOM);
    // The scene is drawn at half zoom and placed at twice the scale, so the two cancel out.
    _lobby.place(scene, _lobby.centre(), 1 / BACKGROUND_ZOOM);

    const Picture layout =
        drawLayout(root, "Room_Screen",
                   {.height = HEIGHT, .zoom = Sketch::DENSITY, .bare = true, .without = {"Logo", "Main", "New"}});
    const Canvas canvas = _lobby.canvas();
    cairo_scale(canvas.get(), 1 / Sketch::DENSITY, 1 / Sketch::DENSITY);
    layout.setAsSource(canvas.get());
    cairo_paint(canvas.get());
    // Has to come last, as it copies parts of the layout that was just painted.
    populate(_lobby);
}

Sketch LobbyFigure::lettered(const Element& texts) const {
    Sketch lobby = _lobby;
    const std::string font = texts.tag == "ar" ? "Noto Sans Arabic Bold" : "PT Sans Bold";
    for (const Label& label : WORDS) {
        write(lobby, {textOf(texts, label.text), font, label.size, label.widest}, label.centre, WHITE);
    }
    for (const Label& label : FIGURES) {
        write(lobby, {label.text, "PT Sans Bold", label.size, label.widest}, label.centre, WHITE);
    }

    Sketch picture(CORNER.x + WIDTH * SCALE, CORNER.y + HEIGHT * SCALE);
    const Canvas canvas = picture.canvas();
    // The box is traced in units of the picture, before the canvas is moved and scaled for the
    // lobby. A label at {195, 336} then falls on 14 + 97.5 = 111.5 and 4 + 168 = 172.
    traceBox(canvas.get(), CORNER, WIDTH * SCALE, HEIGHT * SCALE, 10);
    cairo_clip(canvas.get());
    cairo_translate(canvas.get(), CORNER.x, CORNER.y);
    cairo_scale(canvas.get(), SCALE, SCALE);
    lobby.paintOn(canvas.get());
    return picture;
}

}  // namespace art
