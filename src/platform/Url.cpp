/*
 * Checks web addresses and converts text to and from percent-escapes. The public encoders and
 * decoders differ only in the set of characters they leave alone and share one escaping and one
 * unescaping loop. Forms are built on top of them, pair by pair.
 */
#include "platform/Url.h"

#include <algorithm>
#include <charconv>

#include "platform/Utf8.h"

namespace platform::url {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool hasSchemeAndHost(std::string_view address, std::string_view scheme) {
    // Only the address is lowered, so the scheme has to be given in lower case.
    const auto sameLetter = [](char wanted, char c) { return wanted == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    return address.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), address.begin(), sameLetter) &&
           address[scheme.size()] != '/';
}

std::string escapeAllBut(std::string_view kept, std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c) || kept.find(c) != std::string_view::npos) {
            result += c;
        } else {
            // Works on bytes, so a letter of several bytes becomes several escapes: "é" gives
            // "%C3%A9". The unsigned copy keeps both table indexes within 0 to 15.
            result += {'%', DIGITS[byte >> 4], DIGITS[byte & 15]};
        }
    }
    return result;
}

std::string unescapeAllBut(std::string_view kept, std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be consumed: "%4G" stops after the 4 and stays literal. An escape of a
        // kept character also stays, so "%2F" survives decodeWhole but becomes "/" in decode.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2 &&
            kept.find(static_cast<char>(byte)) == std::string_view::npos) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    // Escapes can spell any bytes, and one character may span several of them, so the repair waits
    // for the complete result.
    return utf8::repaired(result);
}

std::string decodeField(std::string_view text) {
    std::string spaced(text);
    // Plus signs turn into spaces before the unescaping, so that an escaped plus, "%2B", still
    // comes out as "+".
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return decode(spaced);
}

}  // namespace

bool isWebAddress(std::string_view address) {
    const auto isBlank = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (hasSchemeAndHost(address, "http://") || hasSchemeAndHost(address, "https://")) &&
           std::none_of(address.begin(), address.end(), isBlank);
}

std::string encode(std::string_view text) {
    return escapeAllBut("", text);
}

std::string encodeWhole(std::string_view text) {
    return escapeAllBut(";,/?:@&=+$#!*'()", text);
}

std::string decode(std::string_view text) {
    return unescapeAllBut("", text);
}

std::string decodeWhole(std::string_view text) {
    return unescapeAllBut(";,/?:@&=+$#", text);
}

std::string encodeForm(const Fields& fields) {
    std::string result;
    for (const auto& [name, value] : fields) {
        if (!result.empty()) result += '&';
        result += encode(name) + '=' + encode(value);
    }
    return result;
}

Fields decodeForm(std::string_view text) {
    Fields fields;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no "&" behind it, so the step is capped at what is left.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (field.empty()) continue;
        const size_t equals = field.find('=');
        // Splits at the first "=": "a=b=c" gives the value "b=c", and a field without one is all
        // name with an empty value.
        fields.emplace_back(decodeField(field.substr(0, equals)),
                            equals == std::string_view::npos ? "" : decodeField(field.substr(equals + 1)));
    }
    return fields;
}

}  // namespace platform::url
