/*
 * Measures and draws text with Pango and the fonts of the content folder. Most checks compare one
 * width or caret position with another, so they hold without exact numbers for the fonts. block()
 * fixes the size at 40, which makes such widths comparable.
 */
#include <gtest/gtest.h>

#include "platform/desktop/PangoText.h"
#include "support/Files.h"

namespace {

using namespace platform;

class DesktopText : public testing::Test {
protected:
    static TextBlock block(std::string text, std::string_view face = face::BOLD) {
        return {.text = std::move(text), .face = std::string(face), .size = 40};
    }
    float width(std::string text, std::string_view face = face::BOLD) {
        return pango.measure(block(std::move(text), face)).width;
    }

    PangoText pango{support::contentFolder() + "/fonts"};
};

TEST_F(DesktopText, EachFaceIsItsOwnAndFallsBackToItsCounterpart) {
    EXPECT_NE(width("Level 12"), width("Level 12", face::SEMI_BOLD));
    EXPECT_NE(width("Level 12"), width("Level 12", face::SCRIPT));
    // The Arabic game sets everything in the firmer weight; the Latin faces keep the regular one for Arabic.
    EXPECT_NE(width("طاولة", face::SEMI_BOLD), width("طاولة", face::SEMI_BOLD_ARABIC));
    // Equal widths show that a face without these letters borrows them from its counterpart, here
    // in both directions.
    EXPECT_EQ(width("طاولة"), width("طاولة", face::BOLD_ARABIC));
    EXPECT_EQ(width("Нарды"), width("Нарды", face::BOLD_ARABIC));
    EXPECT_NEAR(width("🎲"), 50, 5);
}

TEST_F(DesktopText, ArabicJoinsAndItsCaretRunsLeftwards) {
    // Joined letters are narrower than the same letter standing alone.
    EXPECT_LT(width("بببب"), 3 * width("ب"));

    TextBlock mixed = block("مرحبا Ali");
    mixed.rightToLeft = true;
    // Carets are given as byte offsets, and each Arabic letter takes two bytes in UTF-8, so 2
    // below is the place after the first one.
    const size_t name = mixed.text.find('A');
    EXPECT_NEAR(pango.caretX(mixed, 0), pango.measure(mixed).width, 0.01);
    EXPECT_LT(pango.caretX(mixed, 2), pango.caretX(mixed, 0));
    // The line starts at its right edge, so "Ali" ends up leftmost, with its "A" at 0; inside the
    // name the caret runs rightwards again.
    EXPECT_NEAR(pango.caretX(mixed, name), 0, 0.01);
    EXPECT_GT(pango.caretX(mixed, name + 1), 0);
}

TEST_F(DesktopText, WrapsAtSpacesAndTellsOfASplitWord) {
    TextBlock text = block("şeş beş dubara");
    // Just enough for the first two words, so only "dubara" moves down and no word is split.
    text.wrapWidth = width("şeş beş") + 1;
    EXPECT_EQ(pango.measure(text).lines, 2);
    EXPECT_FALSE(pango.measure(text).wordBroken);

    // Narrower than "dubara", which has no space to break at and must be split.
    text.wrapWidth = width("duba");
    EXPECT_TRUE(pango.measure(text).wordBroken);
    EXPECT_LE(pango.measure(text).width, text.wrapWidth);
}

TEST_F(DesktopText, ThePictureHoldsAllInkInTheGivenColour) {
    const Bitmap bitmap = pango
                              .draw(block("jİfل", face::SCRIPT),
                                    {.color = 0xFF0000, .outlineWidth = 3, .shadowOffset = 2, .shadowAlpha = 1})
                              .bitmap;
    int red = 0;
    for (int at = 0; at < bitmap.width * bitmap.height; ++at) {
        const std::uint8_t* pixel = &bitmap.pixels[static_cast<size_t>(at) * 4];
        const int x = at % bitmap.width, y = at / bitmap.width;
        const bool edge = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
        // A clear border on all four sides shows that no letter, outline or shadow was cut off.
        ASSERT_FALSE(edge && pixel[3] > 0) << x << ", " << y;
        // The pixels are premultiplied, so red reaches 255 only where the cover is full; the soft
        // edges of the letters don't count.
        red += pixel[0] == 255 && pixel[2] == 0;
    }
    EXPECT_GT(red, 100);
}

}  // namespace
