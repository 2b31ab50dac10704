#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Handle.h"
#include "platform/Types.h"

namespace platform {

/// The one-line field being edited. Its look matters only where the platform shows an input element itself.
struct TextInputField {
    std::string text;
    PixelRect box;
    std::string face;
    float size = 16;
    std::uint32_t color = 0;
    bool rightToLeft = false;
};

struct TextInputListener {
    /// The text (valid UTF-8, one line) or the caret (a byte offset) changed.
    std::function<void(const std::string& text, size_t caret)> changed;
    std::function<void()> submitted;  ///< Enter.
    std::function<void()> ended;      ///< The platform took the focus away.
};

/// Typing, caret keys, deleting and pasting, for one field at a time.
class TextInput {
public:
    virtual ~TextInput() = default;

    /// Edits the field until the handle is dropped or another field begins.
    virtual Handle begin(TextInputField field, TextInputListener listener) = 0;
    /// Replaces the text being edited and puts the caret at its end, without a report.
    virtual void setText(const std::string& text) = 0;
    /// Whether the platform shows text and caret while editing (a browser's input element), or the caller must.
    virtual bool drawsField() const = 0;
};

}  // namespace platform
