#pragma once

#include <string>

#include "engine/Node.h"

namespace game {

/// A toast. It takes no touches, and leaves its parent after four seconds.
class InfoBox : public engine::Node {
public:
    explicit InfoBox(const std::string& text);

    /// Keeps it a second longer.
    void delay() { ++_secondsLeft; }

private:
    int _secondsLeft = 4;
};

}  // namespace game
