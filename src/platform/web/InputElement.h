#pragma once

#include <memory>

#include "platform/TextInput.h"
#include "platform/web/Script.h"

namespace platform {

/// A real input element over the canvas, so that the browser's keyboards, input methods and clipboard all work.
class InputElement final : public TextInput {
public:
    Handle begin(TextInputField field, TextInputListener listener) override;
    void setText(const std::string& text) override;
    bool drawsField() const override { return true; }

private:
    struct Edit;

    void hear(const script::Value& event);
    void end();
    void close();

    script::Value _input = script::service("input");
    std::shared_ptr<Edit> _edit;
};

}  // namespace platform
