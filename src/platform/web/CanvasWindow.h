#pragma once

#include <emscripten/html5_webgl.h>

#include <limits>
#include <vector>

#include "platform/Window.h"
#include "platform/gl/GlGraphics.h"
#include "platform/web/Script.h"

namespace platform {

/// The page's canvas with its WebGL context.
class CanvasWindow final : public Window {
public:
    /// Throws `std::runtime_error` when the browser has no WebGL.
    CanvasWindow();
    ~CanvasWindow() override;

    Graphics& graphics() { return _graphics; }

    PixelSize size() const override { return _size; }
    float pixelRatio() const override;
    PixelSize screenSize() const override;
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    void setHandCursor(bool on) override;
    void wakeIn(Milliseconds delay) override;
    /// What the page's frame loop calls for each frame.
    void runFrame();
    /// After the pointer's or the wheel's event, as after a `script::Function`'s call: a frame follows it.
    void afterInput();
    /// A browser shows what has been drawn as soon as the frame ends.
    void present() override {}

private:
    struct Context {
        Context();
        bool isLost() const;

        EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = 0;
    };

    void on(const char* event, script::Callback callback);

    script::Value _canvas = script::service("canvas");
    script::Value _frames = script::service("frames");
    Context _context;
    GlGraphics _graphics{[this] { return _context.isLost(); }};
    PixelSize _size;
    std::vector<Handle> _listeners;
    /// The earliest frame asked of the frame loop since its last frame, on the page's clock. The loop keeps the
    /// earliest itself, so asking again for a later one would only cost a call into the page.
    double _due = std::numeric_limits<double>::infinity();
    bool _dueNow = false;
    /// Whether some shader may be left to make ahead of its first use.
    bool _shadersLeft = true;
};

}  // namespace platform
