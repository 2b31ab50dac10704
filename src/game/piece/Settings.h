#pragma once

#include <array>

#include "game/app/Language.h"
#include "game/ui/View.h"

namespace game {

/// The settings menu of the header and of the table: help, sound, the next language, and full screen in a page
/// or quit on a device. With a background it is a drop-down and starts closed; without one it is always open.
class Settings : public View {
public:
    /// Takes over the position and the children of a layout's group "Settings"; the caller adds the menu to a parent.
    explicit Settings(View& group);

    /// Shows the sound and language buttons that fit the present state, if the menu is open.
    void update();
    /// The menu's holder moves out of view: the menu closes, and full screen is not offered until `show`.
    void hide();
    void show();

    bool isOpen() const { return _open || !_background; }

private:
    void chooseBackground();
    void closeTheLanguageGap();
    /// Every action also closes the menu.
    Button& actionButton(std::string_view name, std::function<void()> action);
    void setOpen(bool open);

    bool _open = false;
    bool _hidden = false;
    engine::Image* _background = nullptr;
    Button* _help = nullptr;
    Button* _soundOn = nullptr;
    Button* _soundOff = nullptr;
    Button* _fullScreen = nullptr;
    Button* _quit = nullptr;
    std::array<Button*, Language::languages.size()> _languages{};
};

}  // namespace game
