#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/TextureAtlas.h"
#include "game/app/Language.h"
#include "game/ui/View.h"

namespace game {

class LoadingAnimation;

/// What covers the window until start-up is over: the logo and a status text, with the progress bar in a page
/// and the login buttons on a device. It stands on the overlay and follows the window's size.
class Splash : public engine::Node {
public:
    struct Actions {
        std::function<void()> ready;  ///< The pictures have come, or never will.
        std::function<void()> facebook;
        std::function<void()> guest;
    };

    explicit Splash(Actions actions);

    bool isReady() const { return _pendingLoads == 0; }
    /// The language of the logo.
    Language::Id language() const { return _chosenLanguage.value_or(Language::ofDevice()); }

    /// From 0 to 1.
    void setProgress(float share);
    /// The text takes the progress bar's place.
    void showStatus(const std::string& text);
    void hideStatus();
    void offerLogin(bool offered);

private:
    void loadEnded();
    void build(const engine::TextureAtlas& atlas);
    void addLoginButton(const engine::TextureAtlas& atlas, std::string_view name, std::string_view label, float side,
                        const std::function<void()>& action);
    void layOut();

    Actions _actions;
    std::optional<Language::Id> _chosenLanguage;  ///< By the edition or by the player.
    int _pendingLoads = 2;
    float _progress = 0;

    engine::Image& _background;
    View& _middle;  ///< Its origin is the window's centre.
    engine::Node& _checkers;
    engine::Node& _buttons;
    engine::Node& _maker;
    engine::TextField& _status;
    LoadingAnimation* _bar = nullptr;
};

}  // namespace game
