/*
 * Edits one line of text from key presses and typed text, with at most one edit open at a time.
 * Typing and most keys change the shared Edit and then report the text and caret to its listener.
 * Callbacks may end or replace the edit while they run, so each is called from a copy or through a
 * pointer that outlives `_edit`.
 */
#include "platform/KeyboardTextInput.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace platform {

struct KeyboardTextInput::Edit {
    TextInputField field;
    TextInputListener listener;
    // A byte offset into the UTF-8 text, kept on a character boundary.
    size_t caret = 0;
};

KeyboardTextInput::KeyboardTextInput(std::function<void(bool)> editingChanged)
    : _editingChanged(std::move(editingChanged)) {}

Handle KeyboardTextInput::begin(TextInputField field, TextInputListener listener) {
    end();
    // The next line moves the field away, so its size is read first.
    const size_t caret = field.text.size();
    _edit = std::make_shared<Edit>(Edit{std::move(field), std::move(listener), caret});
    if (_editingChanged) _editingChanged(true);
    return Handle([this, weak = std::weak_ptr(_edit)] {
        // A handle from an earlier edit must not close the current one. Dropping the current
        // handle closes the edit without calling `ended`.
        if (const auto edit = weak.lock(); !edit || edit != _edit) return;
        _edit.reset();
        if (_editingChanged) _editingChanged(false);
    });
}

// Doesn't report, so a listener can call it from `changed` without recursion.
void KeyboardTextInput::setText(const std::string& text) {
    if (!_edit) return;
    _edit->field.text = text;
    _edit->caret = text.size();
}

const TextInputField* KeyboardTextInput::field() const {
    return _edit ? &_edit->field : nullptr;
}

void KeyboardTextInput::type(std::string_view text) {
    if (!_edit) return;
    // A text set from outside may exceed the limit; std::min then gives a room of 0 where the
    // unsigned subtraction would wrap.
    const size_t room = MAX_CHARACTERS - std::min(MAX_CHARACTERS, utf8::length(_edit->field.text));
    std::string typed(utf8::prefix(utf8::repaired(text), room));
    std::replace_if(
        typed.begin(), typed.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
    _edit->field.text.insert(_edit->caret, typed);
    _edit->caret += typed.size();
    report();
}

void KeyboardTextInput::press(Key key) {
    if (!_edit) return;
    std::string& text = _edit->field.text;
    size_t& caret = _edit->caret;
    const size_t before = utf8::previous(text, caret);
    const size_t after = utf8::next(text, caret);
    switch (key) {
        case Key::BACKSPACE:
            text.erase(before, caret - before);
            caret = before;
            break;
        case Key::DELETE: text.erase(caret, after - caret); break;
        // In right-to-left text the following character lies to the left.
        case Key::LEFT: caret = _edit->field.rightToLeft ? after : before; break;
        case Key::RIGHT: caret = _edit->field.rightToLeft ? before : after; break;
        case Key::HOME: caret = 0; break;
        case Key::END: caret = text.size(); break;
        case Key::ENTER:
            // Copied, since the callback may end the edit that owns it.
            if (const auto submitted = _edit->listener.submitted) submitted();
            return;
        // Returns without report(), which would dereference the null `_edit`.
        case Key::ESCAPE: return end();
    }
    report();
}

void KeyboardTextInput::end() {
    // Cleared before the callbacks, so a nested end() does nothing and `ended` may begin a new
    // edit.
    const auto edit = std::exchange(_edit, nullptr);
    if (!edit) return;
    if (_editingChanged) _editingChanged(false);
    if (edit->listener.ended) edit->listener.ended();
}

void KeyboardTextInput::report() {
    // The listener may replace the text or end the edit, so it is handed a copy.
    const Edit edit = *_edit;
    if (edit.listener.changed) edit.listener.changed(edit.field.text, edit.caret);
}

}  // namespace platform
