#pragma once

#include <memory>
#include <string_view>

#include "platform/TextInput.h"

namespace platform {

/// Line editing from single keys, for platforms that have no input element of their own.
class KeyboardTextInput : public TextInput {
public:
    enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, ESCAPE };

    /// More than any field takes; keeps a huge paste from being laid out.
    static constexpr size_t MAX_CHARACTERS = 1000;

    /// `editingChanged` hears when keys begin and cease to be wanted.
    explicit KeyboardTextInput(std::function<void(bool)> editingChanged = {});

    Handle begin(TextInputField field, TextInputListener listener) override;
    void setText(const std::string& text) override;
    bool drawsField() const override { return false; }

    /// The field being edited, or null.
    const TextInputField* field() const;
    /// Inserts typed or pasted text at the caret. Line breaks and other control characters become spaces.
    void type(std::string_view text);
    void press(Key key);

private:
    struct Edit;

    void end();
    void report();

    std::function<void(bool)> _editingChanged;
    std::shared_ptr<Edit> _edit;
};

}  // namespace platform
