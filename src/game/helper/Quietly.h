#pragma once

#include <exception>

namespace game {

/// Runs a call into an optional outside service, whose failure is of no concern to the player.
/// Answers whether it went through.
template <typename Call>
bool quietly(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace game
