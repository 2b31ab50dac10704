/*
 * Sorts SDL events into pointer, wheel, window, device and typing signals, with `handle` as the
 * way in. Mouse and finger positions both leave here in true pixels, though SDL gives them in
 * different units. The last mouse event is remembered, because wheel, leave and cancel signals
 * take their position from it.
 */
#include "platform/desktop/SdlInput.h"

namespace platform {
namespace {

using Phase = PointerEvent::Phase;
using Key = KeyboardTextInput::Key;

void wantTyping(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::optional<Key> editingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_DELETE: return Key::DELETE;
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_HOME: return Key::HOME;
        case SDLK_END: return Key::END;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        case SDLK_ESCAPE: return Key::ESCAPE;
        default: return std::nullopt;
    }
}

/// A Russian or Arabic layout has no "v", so the key's place counts too.
bool isPaste(const SDL_Keysym& key) {
    return ((key.mod & KMOD_CTRL) && (key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V)) ||
           ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT);
}

}  // namespace

SdlInput::SdlInput(SdlWindow& window, Device& device) : _window(window), _device(device), _textInput(wantTyping) {}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(_mouseDown ? Phase::MOVE : Phase::HOVER, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped before `_mouseDown` changes, so a right click during a
            // left drag doesn't end the drag.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mouseDown = event.button.state == SDL_PRESSED;
            return mouse(_mouseDown ? Phase::DOWN : Phase::UP, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL:
            // Both axes become one number. SDL counts a turn away from the user as positive Y, so
            // a single step that way gives 0 - 1 = -1.
            return _window.wheel.emit({_mouse.x, _mouse.y, event.wheel.preciseX - event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(Phase::DOWN, event.tfinger);
        case SDL_FINGERMOTION: return finger(Phase::MOVE, event.tfinger);
        case SDL_FINGERUP: return finger(Phase::UP, event.tfinger);
        case SDL_TEXTINPUT: return _textInput.type(event.text.text);
        case SDL_KEYDOWN: return key(event.key.keysym);
        case SDL_WINDOWEVENT: return windowChanged(event.window);
        case SDL_QUIT: return _device.quit();
        default: return;
    }
}

void SdlInput::mouse(Phase phase, int x, int y) {
    const float scale = _window.pixelsPerPoint();
    // Id 0 is the mouse's own; fingers start at 1. With two pixels to a point, a mouse at (100,
    // 50) is reported at (200, 100).
    _mouse = {phase, 0, static_cast<float>(x) * scale, static_cast<float>(y) * scale};
    _window.pointer.emit(_mouse);
}

void SdlInput::finger(Phase phase, const SDL_TouchFingerEvent& event) {
    // Only a touch screen gives places in the window; a trackpad's fingers are left out.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const PixelSize size = _window.size();
    // The low 24 bits plus one give 1 to 16,777,216, which keeps clear of the mouse's 0 and fits
    // an `int`.
    const int id = static_cast<int>(event.fingerId & 0xFFFFFF) + 1;
    // SDL gives finger positions as fractions of the window: 0.5 across 1440 pixels is 720.
    _window.pointer.emit(
        {phase, id, event.x * static_cast<float>(size.width), event.y * static_cast<float>(size.height)});
}

void SdlInput::key(const SDL_Keysym& key) {
    if (key.sym == SDLK_AC_BACK) {
        _device.backPressed.emit();
    } else if (const auto editing = editingKey(key.sym)) {
        _textInput.press(*editing);
    } else if (isPaste(key) && _textInput.field()) {
        // SDL hands over a copy of the clipboard that the caller must free, which `Owned` does.
        const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
        if (pasted) _textInput.type(pasted.get());
    }
}

void SdlInput::windowChanged(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return _window.resized.emit();
        // Some window managers tell of a window that comes back from the task bar by these alone, with no RESTORED.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: return inSight();
        case SDL_WINDOWEVENT_LEAVE:
            // With the button held the drag goes on outside the window, so no LEAVE is sent.
            if (!_mouseDown) _window.pointer.emit({Phase::LEAVE, 0, _mouse.x, _mouse.y});
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _window.focusChanged.emit(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A press under way ends as CANCEL, not UP. Clearing `_mouseDown` makes the next
            // motion a HOVER.
            if (std::exchange(_mouseDown, false)) _window.pointer.emit({Phase::CANCEL, 0, _mouse.x, _mouse.y});
            return _window.focusChanged.emit(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setActive(false);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return setActive(true);
        default: return;
    }
}

void SdlInput::inSight() {
    setActive(true);
    // Sent even when the window was active already, since an uncovered window needs a new picture
    // at the same size.
    _window.resized.emit();
}

void SdlInput::setActive(bool active) {
    // Only a change is told: SHOWN followed by RESTORED gives one signal.
    if (std::exchange(_active, active) != active) _device.activeChanged.emit(active);
}

}  // namespace platform
