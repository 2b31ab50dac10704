#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Node.h"
#include "game/ui/TextLook.h"

namespace engine {
class TextField;
}

namespace game {

/// A picture that shrinks while it is pressed and runs its action when the touch ends, wherever that is.
///
/// It takes the picture's name and stands where the picture stood. Its position is its centre, about which it
/// scales; `setCorner` places it by its top-left corner.
class Button : public engine::Node {
public:
    /// Makes a button of `display`, an image or a group, in the same place among its parent's children.
    template <class Kind = Button>
    static Kind& over(engine::Node& display, std::string_view key, std::function<void()> action,
                      const LabelLook& look = {}) {
        engine::Node& parent = *display.parent();
        const size_t index = indexOf(display);
        auto button = std::make_shared<Kind>(display.shared_from_this(), key, std::move(action), look);
        parent.addChildAt(button, index);
        return *button;
    }

    /// The label follows the language key; "" gives none. The caller adds the button to a parent.
    Button(std::shared_ptr<engine::Node> display, std::string_view key, std::function<void()> action,
           const LabelLook& look = {});

    engine::Node& display() const { return _display; }
    /// Made on first use when the button began without one.
    engine::TextField& label();
    void setAction(std::function<void()> action) { _action = std::move(action); }

    /// The label follows another key from now on.
    void changeText(std::string_view key);
    void changeSize(float size);

    engine::Point corner() const;
    void setCorner(float x, float y);

    /// A flag for the owner, which also switches the hand cursor. It does not block touches.
    bool active() const { return _active; }
    void setActive(bool active);

    /// Hides the picture, so that the label alone acts as the button; `addImage` undoes that.
    void removeImage();
    void addImage();

protected:
    engine::Size faceSize() const { return _faceSize; }

private:
    static size_t indexOf(const engine::Node& child);
    void touched(const engine::Touch& touch);

    engine::Node& _display;
    engine::Size _faceSize;
    LabelLook _look;
    std::function<void()> _action;
    engine::TextField* _label = nullptr;
    bool _active = true;
};

}  // namespace game
