#include "platform/web/CanvasWindow.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include <stdexcept>
#include <utility>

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

// A frame is the one call that no further frame follows, so it does not come as a `script::Function`. The pointer's
// and the wheel's events come many times a frame at most, and as plain numbers, which cost no look-up of a property.
EMSCRIPTEN_BINDINGS(window) {
    emscripten::function(
        "runFrame", +[] {
            if (window) window->runFrame();
        });
    emscripten::function(
        "pointerEvent", +[](int phase, int id, float x, float y) {
            if (!window) return;
            guarded([&] { window->pointer.emit({static_cast<PointerEvent::Phase>(phase), id, x, y}); });
            window->afterInput();
        });
    emscripten::function(
        "wheelEvent", +[](float x, float y, float notches) {
            if (!window) return;
            guarded([&] { window->wheel.emit({x, y, notches}); });
            window->afterInput();
        });
}

CanvasWindow::CanvasWindow() : _size(toSize(_canvas.call<Value>("size"))) {
    window = this;
    Value listeners = _canvas["listeners"];
    listeners.set("pointer", Value::module_property("pointerEvent"));
    listeners.set("wheel", Value::module_property("wheelEvent"));
    on("resized", [this](const Value& size) {
        _size = toSize(size);
        resized.emit();
    });
    on("focus", [this](const Value& focused) { focusChanged.emit(focused.as<bool>()); });
    on("contextLost", [this](const Value&) { _graphics.contextLost(); });
    on("contextRestored", [this](const Value&) {
        _graphics.contextRestored();
        _shadersLeft = true;
        resized.emit();
    });
    wakeIn(0);
}

CanvasWindow::~CanvasWindow() {
    window = nullptr;
    Value listeners = _canvas["listeners"];
    listeners.delete_("pointer");
    listeners.delete_("wheel");
}

void CanvasWindow::afterInput() {
    // As after any other event from the page: what moved on screen has asked for the display frame itself, and
    // while that is due, the frame loop's `soon` would only return.
    if (!_dueNow) _frames.call<void>("soon");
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
    // A shader a frame, from the first on, while the splash shows, rather than when the lobby or a dialog first needs
    // it. One that fails stops it: the frame that needs that one reports it.
    if (!std::exchange(_shadersLeft, false)) return;
    guarded([this] { _shadersLeft = _graphics.prepareShader(); });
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
