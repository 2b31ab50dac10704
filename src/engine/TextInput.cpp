/*
 * Edits one line of text through a session of the platform's input, whose handle `_editing`
 * doubles as the focus flag. What the user types comes back through `edited`, which updates
 * `_text` and `_caret`; `layOut` then derives the line's scroll position and the caret mark from
 * these. While the session lasts, a timer and a listener for touches look for reasons to end it,
 * and `blur` drops all three handles together.
 */
#include "engine/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "engine/Timers.h"
#include "platform/Platform.h"
#include "platform/TextInput.h"
#include "platform/TextRasterizer.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

constexpr float CARET_WIDTH = 1.5F;
constexpr Milliseconds BLINK_TIME = 500;
constexpr Milliseconds WATCH_TIME = 100;

}  // namespace

TextInput::TextInput(Size box, TextStyle style)
    : _box(box), _line(add<TextField>(box, "", TextStyle{})), _caretMark(add<Quad>(0.0F, 0.0F)) {
    setClip(contentBounds());
    _caretMark.setVisible(false);
    _caretMark.setTouchable(false);
    setStyle(style);
    hold(onTap([this] { focus(); }));
    hold(onRemovedFromStage([this] { blur(); }));
}

Rect TextInput::contentBounds() const {
    return {0, 0, _box.width, _box.height};
}

void TextInput::setText(std::string_view text) {
    _text = _maxLength > 0 ? platform::utf8::prefix(text, _maxLength) : text;
    _caret = _text.size();
    // During editing the platform has a text of its own, which would otherwise differ from
    // `_text`, for instance after `edited` has cut it to the limit.
    if (hasFocus()) platform::current().textInput().setText(_text);
    layOut();
}

void TextInput::setStyle(const TextStyle& style) {
    _style = style;
    TextStyle line = style;
    line.hAlign = HAlign::LEFT;
    line.vAlign = VAlign::CENTER;
    line.wrap = false;
    // Without shrinking, the line is drawn at the size that `layOut` measures, so the caret stands
    // where the letters are.
    line.minShrink = 1;
    _line.setStyle(line);
    _caretMark.setColor(style.color);
    _caretMark.setSize(CARET_WIDTH, style.size * 1.1F);
    _caretMark.setY((_box.height - _caretMark.size().height) / 2);
    layOut();
}

void TextInput::focus() {
    if (hasFocus() || !isShown()) return;
    // A listener may still change the text here, since `beginEditing` reads it afterwards.
    _focusedIn.emit();
    beginEditing();
    _watching = every(WATCH_TIME, [this] { watch(); });
    _outsideTouches = Engine::current().onTouchBegan([this](const Touch& touch) {
        if (!touch.target || !_focusScope->contains(*touch.target)) blur();
    });
}

void TextInput::beginEditing() {
    // `watch` also comes here when the field has moved, so an old session is ended before the next
    // begins. The caret then goes to the end.
    _editing.reset();
    _editedBox = globalBounds();
    _editedAt = now();
    _caret = _text.size();
    const float size = _style.size * globalTransform().magnification();
    _editing = platform::current().textInput().begin(
        {_text, nearestPixels(_editedBox), _style.font, size, _style.color, _style.rightToLeft},
        {.changed = [this](const std::string& text, std::size_t caret) { edited(text, caret); },
         .submitted = [this] { _submitted.emit(); },
         .ended = [this] { blur(); }});
    layOut();
}

void TextInput::blur() {
    if (!hasFocus()) return;
    _editing.reset();
    _watching.reset();
    _outsideTouches.reset();
    layOut();
    // Last, so that listeners find the focus already gone.
    _focusedOut.emit();
}

void TextInput::edited(const std::string& text, std::size_t caret) {
    // With a limit of 5, typing x after "hello" gives "hellox", which is cut back to "hello":
    // nothing is reported.
    const std::string before = _text;
    _editedAt = now();
    if (_maxLength > 0 && platform::utf8::length(text) > _maxLength) {
        setText(std::string(text));
    } else {
        _text = text;
        _caret = std::min(caret, text.size());
        layOut();
    }
    if (_text != before) _changed.emit();
}

/// Blinks the caret, and keeps the platform's own input element from lingering where the field no longer is.
void TextInput::watch() {
    if (!isShown()) return blur();
    if (!platform::current().textInput().drawsField()) {
        // Shown for the first 500 ms after an edit, hidden for the next 500, and so on; each edit
        // starts this anew.
        _caretMark.setVisible(std::fmod(now() - _editedAt, 2 * BLINK_TIME) < BLINK_TIME);
    } else if (globalBounds() != _editedBox) {
        beginEditing();
    }
}

void TextInput::layOut() {
    const bool shownByPlatform = hasFocus() && platform::current().textInput().drawsField();
    _line.setVisible(!shownByPlatform);
    _caretMark.setVisible(hasFocus() && !shownByPlatform);
    _line.setText(_text);

    platform::TextRasterizer& rasterizer = platform::current().text();
    const platform::TextBlock block{
        .text = _text, .face = _style.font, .size = _style.size, .rightToLeft = _style.rightToLeft};
    const float width = _text.empty() ? 0 : rasterizer.measure(block).width;
    const float caret = _text.empty() ? 0 : rasterizer.caretX(block, _caret);
    const float spare = _box.width - CARET_WIDTH - width;
    if (spare >= 0) {
        _lineX = _style.hAlign == HAlign::LEFT ? 0 : _style.hAlign == HAlign::CENTER ? spare / 2 : spare;
    } else {
        // Scrolls no further than the caret needs. With a box of 100 and a text of 150, `spare` is
        // -51.5: a caret at 150 moves the line from 0 to -51.5, and one at 20 then brings it back
        // to -20.
        _lineX = std::clamp(std::max(-caret, std::min(_lineX, _box.width - CARET_WIDTH - caret)), spare, 0.0F);
    }
    // The extra width keeps the line from being cut off; as it is aligned left, its letters don't
    // move.
    _line.setBox({width + _style.size, std::max(_box.height, _style.size)});
    _line.setX(_lineX);
    _caretMark.setX(_lineX + caret);
}

}  // namespace engine
