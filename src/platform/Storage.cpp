/*
 * Walks the path one name at a time and accepts it once the last name has passed.
 */
#include "platform/Storage.h"

#include <algorithm>

namespace platform {

bool staysInFolder(std::string_view path) {
    const auto unsafe = [](char c) { return c == '\\' || static_cast<unsigned char>(c) < ' '; };
    if (std::any_of(path.begin(), path.end(), unsafe)) return false;
    for (;;) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // The test for an empty name also refuses "", "/a", "a//b" and "a/".
        if (name.empty() || name == "." || name == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace platform
