#pragma once

#include "game/ui/Button.h"

namespace game {

/// In a page, a shimmer sweeps over this button now and then; on a device it is a plain button.
/// `Button::over<AnimatedButton>(image("Search_Button"), "search", action)`.
class AnimatedButton : public Button {
public:
    AnimatedButton(std::shared_ptr<engine::Node> display, std::string_view key, std::function<void()> action,
                   const LabelLook& look = {});

private:
    void sweep();

    engine::Image* _shimmer = nullptr;
    platform::Handle _sweep;
};

}  // namespace game
