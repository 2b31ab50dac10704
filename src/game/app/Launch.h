#pragma once

#include <memory>
#include <string_view>

namespace game {

/// The running game. Destroy it before the platform.
class Running {
public:
    virtual ~Running() = default;
};

/// Starts the game on the current platform; from then on the platform's frame loop drives it.
/// `settingsJson` is the text of the deployment settings. Throws `std::runtime_error` with one clear
/// line when they are wrong.
std::unique_ptr<Running> launch(std::string_view settingsJson);

}  // namespace game
