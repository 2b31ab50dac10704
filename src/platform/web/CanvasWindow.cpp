#include "platform/web/CanvasWindow.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include <stdexcept>

#include "platform/Guard.h"

namespace platform {
namespace {

using script::Value;

CanvasWindow* window = nullptr;

PixelSize toSize(const Value& size) {
    return {size["width"].as<int>(), size["height"].as<int>()};
}

}  // namespace

CanvasWindow::Context::Context() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // As canvas.js makes the context ahead of the program. No extension is used, and turning them all on is slow.
    attributes.alpha = attributes.depth = attributes.antialias = false;
    attributes.enableExtensionsByDefault = false;
    const auto selector = script::service("canvas").call<std::string>("selector");
    handle = emscripten_webgl_create_context(selector.c_str(), &attributes);
    if (handle <= 0) throw std::runtime_error("This browser has no WebGL.");
    emscripten_webgl_make_context_current(handle);
}

bool CanvasWindow::Context::isLost() const {
    return emscripten_is_webgl_context_lost(handle) != 0;
}

// A frame is the one call that no further frame follows, so it does not come as a `script::Function`.
EMSCRIPTEN_BINDINGS(window) {
    emscripten::function(
        "runFrame", +[] {
            if (window) window->runFrame();
        });
}

CanvasWindow::CanvasWindow() : _size(toSize(_canvas.call<Value>("size"))) {
    window = this;
    on("pointer", [this](const Value& event) {
        pointer.emit({static_cast<PointerEvent::Phase>(event["phase"].as<int>()), event["id"].as<int>(),
                      event["x"].as<float>(), event["y"].as<float>()});
    });
    on("wheel", [this](const Value& event) {
        wheel.emit({event["x"].as<float>(), event["y"].as<float>(), event["notches"].as<float>()});
    });
    on("resized", [this](const Value& size) {
        _size = toSize(size);
        resized.emit();
    });
    on("focus", [this](const Value& focused) { focusChanged.emit(focused.as<bool>()); });
    on("contextLost", [this](const Value&) { _graphics.contextLost(); });
    on("contextRestored", [this](const Value&) {
        _graphics.contextRestored();
        resized.emit();
    });
    wakeIn(0);
}

CanvasWindow::~CanvasWindow() {
    window = nullptr;
}

void CanvasWindow::on(const char* event, script::Callback callback) {
    script::Function listener = script::function(std::move(callback));
    _canvas["listeners"].set(event, listener.value);
    _listeners.push_back(std::move(listener.handle));
}

float CanvasWindow::pixelRatio() const {
    return _canvas.call<float>("pixelRatio");
}

PixelSize CanvasWindow::screenSize() const {
    return toSize(_canvas.call<Value>("screenSize"));
}

bool CanvasWindow::isFullScreen() const {
    return _canvas.call<bool>("isFullScreen");
}

void CanvasWindow::setFullScreen(bool on) {
    _canvas.call<void>("setFullScreen", on);
}

void CanvasWindow::setHandCursor(bool on) {
    _canvas.call<void>("setHandCursor", on);
}

void CanvasWindow::runFrame() {
    _due = std::numeric_limits<double>::infinity();
    _dueNow = false;
    guarded([this] { frame.emit(); });
}

void CanvasWindow::wakeIn(Milliseconds delay) {
    // Most ask for the next display frame; that needs no look at the clock.
    if (_dueNow) return;
    _dueNow = delay <= 0;
    const double due = emscripten_get_now() + delay;
    if (due >= _due) return;
    _due = due;
    _frames.call<void>("wakeIn", delay);
}

}  // namespace platform
