#pragma once

#include <string_view>

namespace game {

/// The rules a table is played by. A table of an unknown variant has no checkers and no moves.
enum class Variant { CLASSIC, LONG, ARABIC, UNKNOWN };

/// The variants' names as the server writes them.
struct VariantNames {
    static constexpr const char* CLASSIC = "classic";
    static constexpr const char* LONG = "long";
    static constexpr const char* ARABIC = "arabic";
};

constexpr Variant variantNamed(std::string_view name) {
    if (name == VariantNames::CLASSIC) return Variant::CLASSIC;
    if (name == VariantNames::LONG) return Variant::LONG;
    if (name == VariantNames::ARABIC) return Variant::ARABIC;
    return Variant::UNKNOWN;
}

}  // namespace game
