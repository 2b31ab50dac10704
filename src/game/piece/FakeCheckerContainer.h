#pragma once

#include "engine/Image.h"

namespace game {

/// The ghost that marks a slot on which the dragged checker may land.
class FakeCheckerContainer : public engine::Image {
public:
    FakeCheckerContainer();

    void showAt(engine::Point place);
};

}  // namespace game
