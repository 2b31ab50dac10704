#pragma once

#include <string>
#include <string_view>

/// Characters are code points. All but `repaired` expect valid UTF-8, and stay inside the text on any other.
namespace platform::utf8 {

/// The text with every invalid sequence replaced by U+FFFD.
std::string repaired(std::string_view text);

size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);
/// The byte offset of the character after, or before, the one at `offset`; the text's ends hold.
size_t next(std::string_view text, size_t offset);
size_t previous(std::string_view text, size_t offset);
std::u32string codePoints(std::string_view text);

}  // namespace platform::utf8
