#pragma once

#include "platform/Device.h"
#include "platform/KeyboardTextInput.h"
#include "platform/desktop/SdlWindow.h"

namespace platform {

/// Turns SDL's events into the signals of the window and the device, and into typing.
class SdlInput {
public:
    SdlInput(SdlWindow& window, Device& device);

    TextInput& textInput() { return _textInput; }
    void handle(const SDL_Event& event);

private:
    void mouse(PointerEvent::Phase phase, int x, int y);
    void finger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& event);
    void key(const SDL_Keysym& key);
    void windowChanged(const SDL_WindowEvent& event);
    /// The window is shown, wholly or in part: it is drawn anew.
    void inSight();
    void setActive(bool active);

    SdlWindow& _window;
    Device& _device;
    KeyboardTextInput _textInput;
    PointerEvent _mouse;
    bool _mouseDown = false;
    bool _active = true;
};

}  // namespace platform
