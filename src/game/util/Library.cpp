/*
 * Creates text fields whose face and direction follow the current language, and fits pictures to
 * given measures. No state is kept here: the language is asked anew at each call, so a field made
 * earlier keeps its style until it is set again.
 */
#include "game/util/Library.h"

#include <algorithm>

#include "game/app/Config.h"
#include "game/app/Language.h"
#include "platform/Utf8.h"

namespace game {

engine::TextField& Library::createText(engine::Node& parent, engine::Rect box, std::string_view text,
                                       const TextLook& look) {
    auto& field = parent.add<engine::TextField>(box.size(), std::string(text), styleOf(look));
    field.setPosition(box.origin());
    return field;
}

// Arabic replaces the face that `look` asks for but doesn't mirror its alignment; a caller that
// wants lines to begin on the proper side passes `leading()`.
engine::TextStyle Library::styleOf(const TextLook& look) {
    // Keeps white letters legible on the glossy buttons and the tiles.
    constexpr engine::TextShadow WHITE_TEXT_SHADOW{.offset = 1.2F, .alpha = 0.5F};
    const bool arabic = Language::isArabic();
    return {.font = std::string(arabic ? Fonts::MyriadProSemiBold_Ar : look.font),
            .size = look.size,
            .color = look.color,
            .hAlign = look.align,
            .vAlign = look.vAlign,
            .rightToLeft = arabic,
            .wrap = !look.oneLine,
            .shadow = look.color == engine::WHITE ? std::optional(WHITE_TEXT_SHADOW) : std::nullopt};
}

void Library::copyText(engine::TextField& field) {
    constexpr const char* ARABIC_SUFFIX = "_ar";
    const std::string& font = field.style().font;
    // The suffix is cut before it is added, so repeated calls are harmless: `Face_ar` stays
    // `Face_ar` in Arabic and becomes `Face` otherwise. A name without the suffix is kept whole.
    field.setFont(font.substr(0, font.find(ARABIC_SUFFIX)) + (Language::isArabic() ? ARABIC_SUFFIX : ""));
}

engine::HAlign Library::leading() {
    return Language::isArabic() ? engine::HAlign::RIGHT : engine::HAlign::LEFT;
}

bool Library::readsRightToLeft(std::string_view words) {
    // Digits, spaces and punctuation decide nothing and are passed over: "12 Anna" is settled by
    // its "A".
    for (const char32_t letter : platform::utf8::codePoints(words)) {
        if (letter >= U'\u0620' && letter <= U'\u06D3') return true;
        const bool basicLatin = (letter >= U'A' && letter <= U'Z') || (letter >= U'a' && letter <= U'z');
        // The second range takes in accented Latin, Greek and Cyrillic letters.
        if (basicLatin || (letter >= U'\u00C0' && letter <= U'\u052F')) return false;
    }
    return Language::isArabic();
}

void Library::setRightToLeft(engine::TextField& field, bool rightToLeft) {
    if (field.style().rightToLeft == rightToLeft) return;
    engine::TextStyle style = field.style();
    style.rightToLeft = rightToLeft;
    field.setStyle(style);
}

void Library::resizeImage(engine::Node& image, float side) {
    const engine::Rect own = image.localBounds();
    // An empty node keeps its scale, as there is no side to divide by. A node of 200 by 100 with
    // `side` 50 gets 0.25 and measures 50 by 25.
    if (!own.isEmpty()) image.setScale(side / std::max(own.width, own.height));
}

void Library::cover(engine::Node& picture, engine::Size area) {
    const engine::Rect own = picture.localBounds();
    if (own.isEmpty()) return;
    picture.centerPivot();
    // The larger ratio leaves no gap and lets the other direction overflow: 100 by 50 over an area
    // of 200 by 200 gets max(2, 4) = 4 and measures 400 by 200.
    picture.setScale(std::max(area.width / own.width, area.height / own.height));
    picture.setPosition(area.width / 2, area.height / 2);
}

void Library::coverStage(engine::Node& picture) {
    cover(picture, {Config::stageWidth(), Config::stageHeight()});
}

std::string Library::getStringTime(int seconds) {
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    seconds = std::max(seconds, 0);
    // Two digits are the least, not the most: 6000 seconds read "100:00".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace game
