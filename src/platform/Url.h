#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

namespace platform::url {

/// Whether the address is http or https, with a host and without blanks or control characters.
bool isWebAddress(std::string_view address);

/// Percent-escapes all but letters, digits and "-._~", so that the text can stand anywhere in an address.
std::string encode(std::string_view text);
/// Escapes the text as a whole address: the characters that have a meaning in one (";,/?:@&=+$#") and "!*'()" stay.
std::string encodeWhole(std::string_view text);
/// Undoes percent-escapes. A bad escape is kept literally, and the result is valid UTF-8.
std::string decode(std::string_view text);
/// The same for a whole address: the escapes of ";,/?:@&=+$#" stay as they are.
std::string decodeWhole(std::string_view text);

/// "a=1&b=2", as a query or a form body.
std::string encodeForm(const Fields& fields);
Fields decodeForm(std::string_view text);

}  // namespace platform::url
