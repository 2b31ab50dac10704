/*
 * Opens the program's window with an OpenGL ES 2 context and paces its frames. `wakeIn` notes when
 * a frame is wanted, `timeToFrame` says how long the loop may sleep until then, and
 * `runFrameIfDue` emits the frame. SDL itself is started by the `_video` member, which is declared
 * before the window, context and cursor and so outlives them.
 */
#include "platform/desktop/SdlWindow.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Guard.h"

namespace platform {
namespace {

constexpr PixelSize DEFAULT_SIZE{1440, 960};
constexpr PixelSize MINIMUM_SIZE{240, 160};
constexpr int TITLE_BAR_HEIGHT = 40;
constexpr int USUAL_REFRESH_RATE = 60;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Shrinks the default size to the first display's usable area, keeping its shape and never
// enlarging it. For 1280 by 760 the scales are 0.89 and (760 - 40) / 960 = 0.75, so the window is
// 1080 by 720.
PixelSize sizeThatFits() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return DEFAULT_SIZE;
    const double scale = std::min({1.0, static_cast<double>(room.w) / DEFAULT_SIZE.width,
                                   static_cast<double>(room.h - TITLE_BAR_HEIGHT) / DEFAULT_SIZE.height});
    return {static_cast<int>(DEFAULT_SIZE.width * scale), static_cast<int>(DEFAULT_SIZE.height * scale)};
}

}  // namespace

SdlWindow::VideoSystem::VideoSystem() {
    // Left to itself SDL falls back to a window that nobody sees. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would report each touch a second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Brindel");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
}

SdlWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const Clock& clock, std::optional<PixelSize> size) : _clock(clock) {
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize sides = size ? *size : sizeThatFits();
    _window.reset(SDL_CreateWindow("Brindel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sides.width, sides.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) fail("the window can't be opened");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) fail("the display has no OpenGL ES 2");
    // Acts on the current context, which `SDL_GL_CreateContext` has just made this one.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window.get(), MINIMUM_SIZE.width, MINIMUM_SIZE.height);
    // SDL may begin with text input switched on; typing is to start only on request.
    SDL_StopTextInput();
    _hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    // Zeroed, so that a failed query leaves a refresh rate of 0 and the usual 60 is taken.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // Rounded down, so that a display which does wait sets the pace.
    _frameTime = 1000 / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE);
}

PixelSize SdlWindow::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

float SdlWindow::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A drawable 2880 pixels wide in a window 1440 wide gives 2. The `max` keeps a zero width from
    // dividing.
    return static_cast<float>(size().width) / static_cast<float>(std::max(width, 1));
}

bool SdlWindow::isFullScreen() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(_window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setHandCursor(bool on) {
    SDL_SetCursor(on && _hand ? _hand.get() : SDL_GetDefaultCursor());
}

void SdlWindow::wakeIn(Milliseconds delay) {
    const Milliseconds moment = _clock.now() + delay;
    // The earliest wish wins: at 1000, delays of 50, 10 and 100 leave 1010.
    _wantedFrame = std::min(_wantedFrame.value_or(moment), moment);
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(_window.get());
}

std::optional<Milliseconds> SdlWindow::timeToFrame() const {
    if (!_wantedFrame) return std::nullopt;
    // With a frame wanted at 1010, none allowed before 1016 and the clock at 1012, 4 ms remain. A
    // moment already past gives exactly 0, which `runFrameIfDue` tests for.
    return std::max(0.0, std::max(*_wantedFrame, _earliestFrame) - _clock.now());
}

void SdlWindow::runFrameIfDue() {
    if (timeToFrame() != 0.0) return;
    // Cleared before the signal, so that a `wakeIn` called during the frame stands for the next
    // one.
    _wantedFrame.reset();
    _earliestFrame = _clock.now() + _frameTime;
    guarded([this] { frame.emit(); });
}

}  // namespace platform
