#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Numbers in text, whatever the locale. White space may stand round them, and nothing else.
namespace engine {

/// Nothing for a number that is not finite.
std::optional<double> parseDecimal(std::string_view text);
/// A fraction is cut off; nothing for a number that does not fit.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace engine
