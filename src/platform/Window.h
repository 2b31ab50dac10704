#pragma once

#include "platform/Signal.h"
#include "platform/Types.h"

namespace platform {

/// The mouse or one finger. Positions are in the window's true pixels, from its top-left corner.
struct PointerEvent {
    enum class Phase { HOVER, DOWN, MOVE, UP, CANCEL, LEAVE };

    Phase phase = Phase::HOVER;
    int id = 0;  ///< 0 is the mouse; a finger keeps its own id while it is down.
    float x = 0;
    float y = 0;
};

struct WheelEvent {
    float x = 0;
    float y = 0;
    float notches = 0;  ///< Positive scrolls towards the end of the content.
};

/// The drawing surface, its input and the frame loop.
class Window {
public:
    virtual ~Window() = default;

    /// The drawing surface in true pixels.
    virtual PixelSize size() const = 0;
    /// True pixels per page pixel in a browser; 1 elsewhere.
    virtual float pixelRatio() const = 0;
    /// The screen in true pixels. On the desktop the window stands for a device's screen.
    virtual PixelSize screenSize() const = 0;

    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void setHandCursor(bool on) = 0;

    /// Asks for a `frame` after the delay at the latest; 0 means the next display frame. Each `frame`
    /// uses the requests up, and the loop sleeps while there is none.
    virtual void wakeIn(Milliseconds delay) = 0;
    /// Shows what has been drawn during this `frame`. Without it the previous picture stays.
    virtual void present() = 0;

    /// Comes when asked for, and after any input or finished request has been delivered.
    Signal<> frame;
    Signal<const PointerEvent&> pointer;
    Signal<const WheelEvent&> wheel;
    /// The size changed, or the picture was lost and has to be drawn again.
    Signal<> resized;
    /// The window gained (true) or lost the input focus.
    Signal<bool> focusChanged;
};

}  // namespace platform
