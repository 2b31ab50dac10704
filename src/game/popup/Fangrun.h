#pragma once

#include <optional>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// The partner game's promotion: a code on a downloaded picture. It appears, under any other dialog, only once
/// that picture has come, and it leaves the lobby usable.
class Fangrun : public Dialog<FangrunArgs> {
public:
    Fangrun();

    void update(const FangrunArgs& promotion) override;
    void destroy() override { _wanted = false; }

private:
    void begin(int promoID);
    void completeHandler(const engine::Texture& picture);
    void showIfReady();
    void cancel();

    std::optional<int> _id;
    /// Asked for and not closed since: a picture that comes after a screen switch must not bring the dialog back.
    bool _wanted = false;
    engine::Image* _picture = nullptr;
    engine::Image* _tick = nullptr;
    engine::TextField* _promo = nullptr;
    platform::Handle _download;
};

}  // namespace game
