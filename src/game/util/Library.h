#pragma once

#include <string>
#include <string_view>

#include "engine/TextField.h"
#include "game/ui/TextLook.h"

namespace game {

/// Texts and sizes. All measures are design units.
class Library {
public:
    Library() = delete;

    /// Adds an untouchable text at `{x, y, width, height}`. In Arabic it runs right to left in the Arabic face.
    static engine::TextField& createText(engine::Node& parent, engine::Rect box, std::string_view text,
                                         const TextLook& look = {});
    /// The style that `createText` would use in the current language.
    static engine::TextStyle styleOf(const TextLook& look);
    /// Gives the field its face's counterpart for the current language.
    static void copyText(engine::TextField& field);
    /// Where lines begin: left, or right in Arabic.
    static engine::HAlign leading();
    /// Whether the first letter of a player's own words is Arabic; without letters, whether the language is.
    static bool readsRightToLeft(std::string_view words);
    static void setRightToLeft(engine::TextField& field, bool rightToLeft);

    /// Scales the node uniformly so that its longer side measures `side`.
    static void resizeImage(engine::Node& image, float side);
    /// Scales and centres the node so that it covers an area that begins at its parent's origin.
    static void cover(engine::Node& picture, engine::Size area);
    /// `cover` for the whole viewport; the parent's origin must be the viewport's corner.
    static void coverStage(engine::Node& picture);

    /// "12:05"; the minutes are not capped, and a negative time reads "00:00".
    static std::string getStringTime(int seconds);
};

}  // namespace game
