#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/ui/Button.h"
#include "game/ui/PictureSlot.h"
#include "game/ui/TextLook.h"

namespace game {

/// A group or holder of a layout, and the base of screens, dialogs and rows: one line for each part to wire.
///
///     button("Close", [this] { close(); });
///     button("Orange_Button", "ok", [this] { accept(); });
///     label("Title_Holder", "warning", {.size = 35});
///     _amount = &group("Money_Scroll").text({40, 5, 140, 40}, "0", {.size = 14});
///
/// Names are those of direct children. A part that is missing is reported as a fault and replaced by an empty
/// one; `Layout::getChild` and `Layout::getSprite` are for optional parts. What is returned belongs to the tree.
class View : public engine::Node {
public:
    View() = default;
    explicit View(std::string name) : Node(std::move(name)) {}
    /// Built from the whole template, or from its top-level `part`, whose name it takes.
    View(std::string_view templateName, std::string_view part);

    /// The size that the template gives this holder or group; 0 by 0 when it gives none.
    engine::Size box() const { return _box; }
    void setBox(engine::Size box) { _box = box; }

    engine::Image& image(std::string_view name);
    View& group(std::string_view name);

    /// Makes the image or group a button, in the same place and under the same name.
    Button& button(std::string_view name, std::function<void()> action);
    /// The same with a label that follows a language key.
    Button& button(std::string_view name, std::string_view key, std::function<void()> action,
                   const LabelLook& look = {});

    /// A text that fills the holder's box.
    engine::TextField& text(std::string_view holder, std::string_view content, const TextLook& look = {});
    /// A text at `{x, y, width, height}`.
    engine::TextField& text(engine::Rect box, std::string_view content, const TextLook& look = {});
    /// Like `text`, but it shows the text of a language key and follows language switches.
    engine::TextField& label(std::string_view holder, std::string_view key, const TextLook& look = {});
    engine::TextField& label(engine::Rect box, std::string_view key, const TextLook& look = {});

    /// A player's picture in the holder. Without a `side` it fills the holder's box.
    PictureSlot& picture(std::string_view holder, float side = 0);

    /// Takes a group out of the tree, as the pattern of repeated rows. It keeps its position.
    std::shared_ptr<View> takeGroup(std::string_view name);
    /// Copies the pattern's name, box, position, images and groups into this view.
    void copyFrom(const View& pattern);
    /// A new topmost child that is a copy of the pattern.
    View& addCopy(const View& pattern);
    /// Takes over the group's name, box, position and children, and takes the emptied group out of the tree.
    void adopt(View& group);

private:
    void takePlaceOf(const View& other);
    engine::Node& part(std::string_view name);
    void reportMissing(std::string_view name) const;

    engine::Size _box{};
};

}  // namespace game
