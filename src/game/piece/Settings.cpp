/*
 * Runs the settings menu by recomputing what is visible from a few flags. The constructor takes
 * over the layout group, picks a background and wires the buttons; after that, every change of
 * state ends in update, which shows or hides each part. Buttons that a layout may lack are stored
 * as null, and setShown skips those. Sound and language are read afresh each time, so the menu
 * holds no copy that could go stale.
 */
#include "game/piece/Settings.h"

#include "game/app/AppShell.h"
#include "game/app/Config.h"
#include "game/app/Layout.h"
#include "game/helper/OptionsManager.h"
#include "game/helper/SoundControlManager.h"
#include "game/popup/PopupManager.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace game {
namespace {

/// By language code.
constexpr std::array LANGUAGE_BUTTONS{"Turkish", "Russian", "English", "Arabic"};

void setShown(engine::Node* optional, bool shown) {
    if (optional) optional->setVisible(shown);
}

void toggleSound() {
    SoundControlManager::getInstance().toggleSound();
}

void toggleFullScreen() {
    platform::Window& window = platform::current().window();
    window.setFullScreen(!window.isFullScreen());
}

/// Texts are made for one direction of writing, so a switch to or from Arabic takes a restart.
void askToRestart(Language::Id language, std::string_view key, std::function<void()> onCancel = {}) {
    // The choice goes into the options before the logout, so that it is set by the time the game
    // starts again.
    const auto restart = [language] {
        OptionsManager::getInstance().changeOptions(OptionsManager::LANGUAGE, language);
        AppShell::logout();
    };
    popupManager().warn(key, restart, std::move(onCancel));
}

void choose(Language::Id language) {
    if (language == Language::ARABIC) {
        // The menu offers one language at a time, so declining Arabic is the only way on to Turkish.
        askToRestart(language, "needToRestartToArabic", [] { choose(Language::TURKISH); });
    } else if (Language::isArabic()) {
        // Without a cancel action, declining leaves the present language in place.
        askToRestart(language, "needToRestartFromArabic");
    } else {
        Language::changeLanguage(language);
    }
}

}  // namespace

Settings::Settings(View& group) {
    adopt(group);
    chooseBackground();
    if (child("Settings_Button")) button("Settings_Button", [this] { setOpen(!_open); });

    _help = &actionButton("Question_Button", [] { popupManager().openPopup(HelpArgs{}); });
    _soundOn = &actionButton("Sound_Button", toggleSound);
    _soundOff = &actionButton("Sound_Off_Button", toggleSound);
    _fullScreen = &actionButton("Full_Screen_Button", toggleFullScreen);
    if (child("Power_Button")) _quit = &actionButton("Power_Button", AppShell::logout);
    for (size_t code = 0; code < _languages.size(); ++code) {
        if (!child(LANGUAGE_BUTTONS[code])) continue;
        _languages[code] = &actionButton(LANGUAGE_BUTTONS[code], [code] { choose(static_cast<Language::Id>(code)); });
    }

    if (Config::IS_RUSSIA && !_background) closeTheLanguageGap();
    // The other menu may have changed the sound or the language meanwhile.
    hold(onAddedToStage([this] { update(); }));
    hold(Language::onChange([this] { update(); }));
    update();
}

void Settings::chooseBackground() {
    engine::Image* withLanguage = Layout::getChild("Settings_Language", *this);
    engine::Image* plain = Layout::getChild("Settings_Background", *this);
    // Both pictures are hidden below, and update later shows just the chosen one. If neither
    // exists, the pointer stays null and isOpen is true for good.
    _background = withLanguage && !Config::IS_RUSSIA ? withLanguage : plain;
    setShown(withLanguage, false);
    setShown(plain, false);
    setShown(child("Language_Background"), false);
}

void Settings::closeTheLanguageGap() {
    // Language buttons are not shown in this configuration, so the others move left: at a width of
    // 40, help moves by 37 and each sound button by 20.
    _help->setX(_help->x() - (_help->width() - 3));
    for (Button* sound : {_soundOn, _soundOff}) sound->setX(sound->x() - sound->width() / 2);
}

Button& Settings::actionButton(std::string_view name, std::function<void()> action) {
    // The action runs first, because closing calls update, which must see its result, such as the
    // new sound state. A menu without a background stays open but is refreshed all the same.
    return button(name, [this, action = std::move(action)] {
        action();
        setOpen(false);
    });
}

void Settings::setOpen(bool open) {
    _open = open;
    update();
}

void Settings::update() {
    const bool open = isOpen();
    const bool soundOn = SoundControlManager::getInstance().effectsOn();
    setShown(_background, open);
    setShown(_help, open);
    setShown(_soundOn, open && soundOn);
    setShown(_soundOff, open && !soundOn);
    setShown(_fullScreen, open && !Config::IS_MOBILE && !_hidden);
    setShown(_quit, open && Config::IS_MOBILE);

    // Only the language after the present one is offered; with four languages, code 3 wraps round
    // to 0.
    const size_t next = (static_cast<size_t>(Language::langID()) + 1) % _languages.size();
    for (size_t code = 0; code < _languages.size(); ++code) {
        setShown(_languages[code], open && code == next && !Config::IS_RUSSIA);
    }
}

void Settings::hide() {
    // Closing is not enough for a menu without a background, which counts as open regardless;
    // there this flag is what takes full screen away.
    _hidden = true;
    setOpen(false);
}

void Settings::show() {
    _hidden = false;
    update();
}

}  // namespace game
