#pragma once

#include <string>

#include "platform/Http.h"

namespace game {

/// A form request to the application server's script.
struct Packet {
    static constexpr const char* SCRIPT = "image.php";

    /// The request for `method`. A field of `params` replaces a standing field of the same name.
    static platform::HttpRequest request(const std::string& method, const platform::Fields& params);
};

}  // namespace game
