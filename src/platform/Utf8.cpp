/*
 * Steps through UTF-8 by telling continuation bytes, which have the form 10xxxxxx, from those that
 * start a character. Counting, cutting and moving rely on that test alone, while repairing and
 * converting to code points use the utf8cpp library.
 */
#include "platform/Utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace platform::utf8 {
namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string repaired(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto valid = static_cast<size_t>(::utf8::find_invalid(text.begin(), text.end()) - text.begin());
        result += text.substr(0, valid);
        if (valid == text.size()) break;
        result += "\uFFFD";
        // Skips the offending byte and the continuation bytes after it, so they share one U+FFFD
        // and each round moves forward.
        text.remove_prefix(next(text, valid));
    }
    return result;
}

size_t length(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char byte) { return !continues(byte); }));
}

std::string_view prefix(std::string_view text, size_t count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end = next(text, end);
    return text.substr(0, end);
}

size_t next(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    do {
        ++offset;
    } while (offset < text.size() && continues(text[offset]));
    return offset;
}

size_t previous(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    // In "aé", offset 3 steps over the continuation byte at 2 and stops at 1, where "é" starts.
    while (offset > 0 && continues(text[--offset])) {
    }
    return offset;
}

std::u32string codePoints(std::string_view text) {
    // The unchecked conversion below doesn't validate its input, so the text is repaired first.
    const std::string valid = repaired(text);
    std::u32string result;
    ::utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

}  // namespace platform::utf8
