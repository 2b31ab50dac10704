#pragma once

#include <array>

#include "engine/Image.h"

namespace game {

/// The busy overlay: a veil over the whole viewport, and a ring that empties and fills again while it is on the stage.
class Loading : public engine::Node {
public:
    Loading();

private:
    void addVeil();
    void step();
    void rewind();

    std::array<engine::Image*, 16> _ring{};
    size_t _currentIndex = 0;
    bool _filling = false;
    platform::Handle _timer;
};

}  // namespace game
