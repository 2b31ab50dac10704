/*
 * Runs one text edit at a time in the page's input element. `begin` opens it, `hear` sorts the
 * script's events into the listener's callbacks, and `end` closes it and tells the listener, while
 * `close` tells nobody.
 */
#include "platform/web/InputElement.h"

namespace platform {

using script::Value;

struct InputElement::Edit {
    TextInputListener listener;
    script::Function events;
};

Handle InputElement::begin(TextInputField field, TextInputListener listener) {
    end();
    _edit = std::make_shared<Edit>(
        Edit{std::move(listener), script::function([this](const Value& event) { hear(event); })});

    Value described = Value::object();
    described.set("text", field.text);
    described.set("x", field.box.x);
    described.set("y", field.box.y);
    described.set("width", field.box.width);
    described.set("height", field.box.height);
    described.set("face", field.face);
    described.set("size", field.size);
    described.set("color", field.color);
    described.set("rightToLeft", field.rightToLeft);
    _input.call<void>("open", described, _edit->events.value);

    // The weak pointer ties the handle to its own edit: once another has begun, releasing the old
    // handle closes nothing.
    return Handle([this, weak = std::weak_ptr(_edit)] {
        if (const auto edit = weak.lock(); edit && edit == _edit) close();
    });
}

void InputElement::setText(const std::string& text) {
    _input.call<void>("setText", text);
}

void InputElement::hear(const Value& event) {
    // A copy, since a callback may end the edit or begin another, which frees the one in `_edit`.
    const TextInputListener listener = _edit->listener;
    const auto type = event["type"].as<std::string>();
    if (type == "ended") {
        end();
    } else if (type == "submitted") {
        if (listener.submitted) listener.submitted();
    } else if (listener.changed) {
        // The caret is a count of UTF-8 bytes: just after a leading "é" it is 2, not 1.
        listener.changed(*script::toText(event["text"]), script::toText(event["beforeCaret"])->size());
    }
}

void InputElement::end() {
    if (!_edit) return;
    // Copied before `close` frees the edit, and called last, so that it may begin a new edit.
    const auto ended = _edit->listener.ended;
    close();
    if (ended) ended();
}

void InputElement::close() {
    _edit.reset();
    _input.call<void>("close");
}

}  // namespace platform
