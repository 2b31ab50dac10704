#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest (RFC 1321) as 32 lowercase hexadecimal digits. The social networks' request signatures demand
/// it; it is unfit for anything else.
std::string md5Hex(std::string_view bytes);

}  // namespace platform
