/*
 * Builds and lays out the start-up screen, which must be usable before its pictures arrive. The
 * constructor makes empty holders and starts two loads; each ends in `loadEnded`, which lays out
 * again and reports `ready` after the second. `build` fills the holders from the atlas, with a
 * progress bar in a page or login buttons on a device. Progress and status may be set before that,
 * so they are kept and applied once the bar exists.
 */
#include "game/app/Splash.h"

#include <algorithm>
#include <array>

#include "game/app/Config.h"
#include "game/display/LoadingAnimation.h"
#include "game/helper/OptionsManager.h"
#include "game/util/FileSource.h"
#include "game/util/Library.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace game {
namespace {

// By language code.
constexpr std::array LOGOS{"Logo_TR", "Logo_RU", "Logo_EN", "Logo_AR"};
// Indexed by `Language::Id`, like the logos, so the entries must keep the order Turkish, Russian,
// English, Arabic.
constexpr std::array GUEST_LABELS{"Misafir", "Гость", "Guest", "ضيف"};

constexpr float GAP = 10;
/// Between each login button and the window's middle line.
constexpr float BUTTON_GAP = 40;
constexpr float BUTTON_LABEL_TOP = 110;
constexpr engine::Size STATUS_BOX{720, 90};
/// The pictures are drawn for twice their nominal size.
constexpr float LARGEST_SCALE = 2;
constexpr engine::TextShadow SHADOW{.offset = 1.5F, .alpha = 0.7F};

// An edition bound to one language goes before the stored option. Empty when neither decides;
// `language()` then takes the device's.
std::optional<Language::Id> chosenLanguage() {
    if (Config::IS_RUSSIA) return Language::RUSSIAN;
    if (Config::IS_TMARKET || Config::IS_VANT) return Language::TURKISH;
    const std::optional<int> stored = OptionsManager::getInstance().storedOption(OptionsManager::LANGUAGE);
    return stored ? std::optional(static_cast<Language::Id>(*stored)) : std::nullopt;
}

engine::Image& addPicture(engine::Node& parent, const engine::TextureAtlas& atlas, std::string_view name) {
    if (!atlas.has(name)) platform::faults().emit("the splash lacks the picture \"" + std::string(name) + "\"");
    auto& image = parent.add<engine::Image>(atlas.texture(name));
    image.setName(std::string(name));
    return image;
}

}  // namespace

// `_middle` has to be declared before `_checkers`, `_buttons` and `_status`, because they are
// added to it while the members are being set up. `_pendingLoads` starts at 2 to match the two
// loads below; another load needs a higher count, or `ready` comes too early.
Splash::Splash(Actions actions)
    : Node("Splash"),
      _actions(std::move(actions)),
      _chosenLanguage(chosenLanguage()),
      _background(add<engine::Image>()),
      _middle(add<View>()),
      _checkers(_middle.add()),
      _buttons(_middle.add()),
      _maker(add()),
      _status(_middle.text({-STATUS_BOX.width / 2, GAP, STATUS_BOX.width, STATUS_BOX.height}, "")) {
    _status.setName("Status");
    hideStatus();
    offerLogin(false);

    // Nothing shows the splash between the lobby and a logout, so its pictures leave video memory meanwhile.
    hold(loadPicture(bundle(), "app/background.avif",
                     [this](const engine::Texture& picture) {
                         _background.setTexture(picture);
                         loadEnded();
                     },
                     {.reloadable = true, .opaque = true}));
    hold(loadAtlas(bundle(), "app/splash.avif", "app/splash.xml",
                   [this](std::optional<engine::TextureAtlas> atlas) {
                       // A failed load still builds, from an empty atlas, so that the bar or the
                       // login buttons are made and start-up can go on.
                       build(atlas.value_or(engine::TextureAtlas{}));
                       loadEnded();
                   },
                   {.reloadable = true}));
    hold(platform::current().window().resized.connect([this] { layOut(); }));
    layOut();
}

void Splash::loadEnded() {
    // Lays out before reporting, as a background that has just arrived must first be fitted to the
    // window.
    layOut();
    if (--_pendingLoads == 0) _actions.ready();
}

void Splash::build(const engine::TextureAtlas& atlas) {
    engine::Image& logo = addPicture(_middle, atlas, LOGOS.at(language()));
    // Centred, with its lower edge on the window's middle line: a logo of 300 by 200 goes to
    // (-150, -200).
    logo.setPosition(-logo.width() / 2, -logo.height());
    logo.setTouchable(false);
    engine::Image& maker = addPicture(_maker, atlas, "PelnarLabs");
    // A page is narrower, and the background's board leaves the corner less room.
    if (!Config::IS_MOBILE) maker.setScale(0.75F);
    // Negative, because `layOut` puts the origin of `_maker` on the window's lower edge.
    maker.setPosition(GAP, -GAP - maker.height());

    if (Config::IS_MOBILE) {
        engine::Image& checkers = addPicture(_checkers, atlas, "Checkers");
        checkers.setPosition(-checkers.width() / 2, -logo.height() / 5);
        // Without a chosen language the label is English, while the logo follows the device.
        const char* guest = GUEST_LABELS.at(_chosenLanguage.value_or(Language::ENGLISH));
        addLoginButton(atlas, "FacebookButton", "Facebook", -1, _actions.facebook);
        addLoginButton(atlas, "GuestButton", guest, 1, _actions.guest);
    } else {
        _bar = &_middle.add<LoadingAnimation>(atlas);
        _bar->setPosition(-_bar->width() / 2, GAP);
        // Catches up with what was set before the bar existed: it stands still if a status text is
        // showing, and starts at the last progress.
        _bar->setRunning(!_status.visible());
        _bar->setProgress(_progress);
    }
}

// `side` is -1 for the left of the middle line and 1 for the right. A face 200 wide has its centre
// at 140 to that side, which leaves the gap of 40 at its inner edge.
void Splash::addLoginButton(const engine::TextureAtlas& atlas, std::string_view name, std::string_view label,
                            float side, const std::function<void()>& action) {
    engine::Node& button = _buttons.add(std::string(name));
    const engine::Size face = addPicture(button, atlas, name).size();
    // With the pivot in the centre, a pressed button shrinks towards its middle.
    button.setPivot(face.width / 2, face.height / 2);
    button.setPosition(side * (BUTTON_GAP + face.width / 2), face.height / 2);
    button.setHandCursor(true);

    // An empty choice does not equal `ARABIC`, so the English label then gets the ordinary font.
    const bool arabic = _chosenLanguage == Language::ARABIC;
    const engine::TextStyle style{.font = std::string(arabic ? Fonts::MyriadProBold_Ar : Fonts::MyriadProBold),
                                  .size = 20,
                                  .color = engine::WHITE,
                                  .vAlign = engine::VAlign::TOP,
                                  .shadow = SHADOW};
    // The label takes what is left of the face below its top offset: a height of 150 leaves 40.
    const engine::Size box{face.width, face.height - BUTTON_LABEL_TOP};
    button.add<engine::TextField>(box, std::string(label), style).setY(BUTTON_LABEL_TOP);

    // Unlike the game's buttons, these act as soon as they are pressed.
    hold(button.onTouch([&button, action](const engine::Touch& touch) {
        const bool pressed = touch.phase == engine::TouchPhase::BEGAN;
        button.setScale(pressed ? 0.9F : 1);
        if (pressed) action();
    }));
}

void Splash::layOut() {
    const platform::Window& window = platform::current().window();
    const engine::Size size{static_cast<float>(window.size().width), static_cast<float>(window.size().height)};
    // The design size has to fit both ways, but the pictures are not enlarged beyond twice the
    // pixel ratio. For a design of 800 by 600 at ratio 1, a window of 1600 by 900 gives 1.5, and
    // one of 4000 by 3000 gives 2 instead of 5.
    const float scale = std::min({size.width / Config::designWidth(), size.height / Config::designHeight(),
                                  LARGEST_SCALE * window.pixelRatio()});
    // Nothing behind the splash takes touches, even when its background is missing.
    setHitArea(engine::Rect{0, 0, size.width, size.height});
    // The background covers the window on its own terms; only the middle and the corner use the
    // scale.
    Library::cover(_background, size);
    _middle.setPosition(size.width / 2, size.height / 2);
    _middle.setScale(scale);
    _maker.setY(size.height);
    _maker.setScale(scale);
}

void Splash::setProgress(float share) {
    _progress = share;
    if (_bar) _bar->setProgress(share);
}

void Splash::showStatus(const std::string& text) {
    engine::TextStyle style = Library::styleOf({.size = 20, .vAlign = engine::VAlign::TOP});
    style.shadow = SHADOW;
    _status.setStyle(style);
    _status.setText(text);
    _status.setVisible(true);
    if (_bar) _bar->setRunning(false);
}

void Splash::hideStatus() {
    _status.setVisible(false);
    if (_bar) _bar->setRunning(true);
}

// Switches the holders, which exist from the start, so it also works before the atlas has come. In
// a page they stay empty.
void Splash::offerLogin(bool offered) {
    _checkers.setVisible(offered);
    _buttons.setVisible(offered);
    // The button that chose the login was hidden while pressed, and may have missed the touch
    // phase that restores its size.
    for (const auto& button : _buttons.children()) button->setScale(1);
}

}  // namespace game
