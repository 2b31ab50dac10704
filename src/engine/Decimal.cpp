/*
 * Reads numbers by hand or with from_chars, neither of which looks at the locale. Both public
 * functions trim blanks and then want the whole remainder to be a number. parseInteger() tries an
 * exact reading first and falls back on parseDecimal() for fractions, exponents and a leading
 * plus.
 */
#include "engine/Decimal.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Nothing for empty text, for anything left over, as in "12x", or for a number beyond the type's
// range. from_chars takes a minus but no plus.
template <class Integer>
std::optional<Integer> wholeOf(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// By hand: strtod follows the locale, and the browser's library has no from_chars for fractions.
std::optional<double> parseDecimal(std::string_view text) {
    text = trimmed(text);
    double exponent = 0;
    if (const std::size_t mark = text.find_first_of("eE"); mark != std::string_view::npos) {
        // Steps over a plus after the mark, which from_chars would refuse.
        const auto written = wholeOf<int>(text.substr(mark + (text.substr(mark + 1).starts_with('+') ? 2 : 1)));
        if (!written) return std::nullopt;
        exponent = *written;
        text = text.substr(0, mark);
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // "5." and ".5" pass; a sign or a point alone does not.
    if (text.empty() || text == ".") return std::nullopt;

    double value = 0;
    bool inFraction = false;
    for (const char c : text) {
        // Only the first point is skipped; a second fails the digit test below.
        if (c == '.' && !std::exchange(inFraction, true)) continue;
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The digits are gathered as one whole number: "12.5" becomes 125 with exponent -1.
        if (inFraction) --exponent;
    }
    // Divides for a negative exponent, because 10 is exact in a double and 0.1 is not.
    value = exponent < 0 ? value / std::pow(10.0, -exponent) : value * std::pow(10.0, exponent);
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    // A double would round whole numbers beyond 2 to the 53rd.
    if (const auto whole = wholeOf<std::int64_t>(trimmed(text))) return whole;
    const auto value = parseDecimal(text);
    // Casting a larger value would be undefined.
    if (!value || std::abs(*value) >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

}  // namespace engine
