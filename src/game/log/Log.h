#pragma once

#include <string_view>

namespace game {

/// The debug log's entry point. It writes nothing: a place to put a breakpoint or a temporary print.
struct Log {
    static void log(std::string_view /*text*/) {}
};

}  // namespace game
