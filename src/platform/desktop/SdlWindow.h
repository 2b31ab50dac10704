#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "platform/desktop/Owned.h"

namespace platform {

/// SDL's video system with the one window, whose OpenGL ES 2 context is current while it lives.
class SdlWindow final : public Window {
public:
    /// Throws `std::runtime_error` with one clear line when there is no display or no OpenGL on it.
    SdlWindow(const Clock& clock, std::optional<PixelSize> size);

    PixelSize size() const override;
    float pixelRatio() const override { return 1; }
    PixelSize screenSize() const override { return size(); }
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    void setHandCursor(bool on) override;
    void wakeIn(Milliseconds delay) override;
    void present() override;

    /// From the window's own coordinates, which differ on a high-density display, to true pixels.
    float pixelsPerPoint() const;
    /// How long the loop may sleep; nothing while no frame is wanted.
    std::optional<Milliseconds> timeToFrame() const;
    void runFrameIfDue();

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    const Clock& _clock;
    VideoSystem _video;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<void, SDL_GL_DeleteContext> _context;
    Owned<SDL_Cursor, SDL_FreeCursor> _hand;
    std::optional<Milliseconds> _wantedFrame;
    /// Frames keep the display's pace also where presenting does not wait for it.
    Milliseconds _earliestFrame = 0;
    Milliseconds _frameTime = 0;
};

}  // namespace platform
