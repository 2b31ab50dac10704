#pragma once

#include "engine/Node.h"
#include "engine/TextStyle.h"

namespace engine {

class Quad;
class TextField;

/// A line of editable text without a background. A tap gives it the focus; it loses it to a touch outside
/// (see `keepFocusWithin`), and when it is hidden or leaves the stage. A long line scrolls to keep the caret in view.
class TextInput : public Node {
public:
    /// The style's `wrap`, `minShrink` and `vAlign` play no part.
    TextInput(Size box, TextStyle style);

    const std::string& text() const { return _text; }
    /// Puts the caret at the end. It is not reported to `onChange`.
    void setText(std::string_view text);
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    /// In characters; 0 means no limit.
    void setMaxLength(std::size_t length) { _maxLength = length; }

    bool hasFocus() const { return static_cast<bool>(_editing); }
    void focus();
    void blur();
    /// Touches inside `ancestor`, such as on a send button beside the field, leave the focus where it is.
    void keepFocusWithin(const Node& ancestor) { _focusScope = &ancestor; }

    /// Comes before the editing begins, so that a placeholder can be cleared.
    Handle onFocusIn(std::function<void()> listener) { return _focusedIn.connect(std::move(listener)); }
    Handle onFocusOut(std::function<void()> listener) { return _focusedOut.connect(std::move(listener)); }
    Handle onChange(std::function<void()> listener) { return _changed.connect(std::move(listener)); }
    /// The Enter key.
    Handle onSubmit(std::function<void()> listener) { return _submitted.connect(std::move(listener)); }

protected:
    Rect contentBounds() const override;

private:
    void beginEditing();
    void edited(const std::string& text, std::size_t caret);
    void watch();
    void layOut();

    Size _box;
    TextStyle _style;
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _maxLength = 0;
    float _lineX = 0;
    TextField& _line;
    Quad& _caretMark;
    const Node* _focusScope = this;
    Rect _editedBox;  ///< Where the platform was told that the field is.
    Handle _editing;
    Handle _watching;
    Milliseconds _editedAt = 0;
    Handle _outsideTouches;
    Signal<> _focusedIn;
    Signal<> _focusedOut;
    Signal<> _changed;
    Signal<> _submitted;
};

}  // namespace engine
