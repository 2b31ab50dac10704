/*
 * Drives one KeyboardTextInput through begin(), press() and type(), and checks what its callbacks
 * report, with a | put into the text at the caret's offset.
 */
#include "platform/KeyboardTextInput.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using Key = KeyboardTextInput::Key;

TEST(KeyboardTextInput, EditsWholeCharactersOnOneLine) {
    KeyboardTextInput input;
    std::string shown;
    const Handle edit = input.begin(
        {.text = "ğЖ"}, {.changed = [&](std::string text, size_t caret) { shown = text.insert(caret, "|"); }});

    input.press(Key::LEFT);
    // The caret stands before Ж. The line break comes out as a space and the lone byte 0xFF as
    // U+FFFD.
    input.type("م\n\xFF");
    EXPECT_EQ(shown, "ğم \uFFFD|Ж");
    input.press(Key::BACKSPACE);
    // The first DELETE takes Ж; the second, at the end, changes nothing, as BACKSPACE does after
    // HOME.
    input.press(Key::DELETE);
    input.press(Key::DELETE);
    input.press(Key::HOME);
    input.press(Key::BACKSPACE);
    EXPECT_EQ(shown, "|ğم ");
}

TEST(KeyboardTextInput, InARightToLeftFieldTheArrowsGoAsTheyPoint) {
    KeyboardTextInput input;
    std::string shown;
    const Handle edit =
        input.begin({.text = "سلام", .rightToLeft = true},
                    {.changed = [&](std::string text, size_t caret) { shown = text.insert(caret, "|"); }});
    input.press(Key::HOME);
    // HOME is the right edge here, so LEFT goes forward through the text, past two letters.
    input.press(Key::LEFT);
    input.press(Key::LEFT);
    EXPECT_EQ(shown, "سل|ام");
    input.press(Key::RIGHT);
    input.type("ğ");
    EXPECT_EQ(shown, "سğ|لام");
}

TEST(KeyboardTextInput, ASecondFieldEndsTheFirstWhoseHandleThenDoesNothing) {
    KeyboardTextInput input;
    bool ended = false;
    Handle first = input.begin({}, {.ended = [&] { ended = true; }});
    // Declared before it is assigned, because its own callback resets it.
    Handle second;
    second = input.begin({}, {.submitted = [&] { second.reset(); }});
    EXPECT_TRUE(ended);

    first.reset();
    EXPECT_TRUE(input.field());
    input.press(Key::ENTER);
    EXPECT_FALSE(input.field());
}

}  // namespace
