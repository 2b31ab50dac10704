/*
 * Shows a promotion code over a picture fetched from the content server. Two events must meet
 * before it appears: update asks for it, and the download delivers the picture. Both end in
 * showIfReady, so their order does not matter. Closing it with the box ticked adds the promotion
 * to a stored list.
 */
#include "game/popup/Fangrun.h"

#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/helper/OptionsManager.h"
#include "game/popup/DialogFactories.h"
#include "game/util/FileSource.h"
#include "game/util/Library.h"

namespace game {

DialogPtr<FangrunArgs> makeDialog(const FangrunArgs&) {
    return std::make_shared<Fangrun>();
}

Fangrun::Fangrun() : Dialog("Popup3", "Fangrun_Popup"), _tick(&image("Fangrun_Tick")) {
    auto picture = std::make_shared<engine::Image>();
    _picture = picture.get();
    _picture->setName("Promotion");
    _picture->setSize(frame().size());
    // Index 0 puts the picture behind the other children, so that it does not cover the code, the
    // box or the button.
    addChildAt(std::move(picture), 0);

    button("Orange_Button", "ok", [this] { cancel(); });
    button("Fangrun_Box", [this] { _tick->setVisible(!_tick->visible()); });
    _tick->bringToFront();
    // The tick lies over the box, which must still get the touch that clears it.
    _tick->setTouchable(false);

    const TextLook look{.size = 20, .font = Fonts::MyriadProSemiBold};
    _promo = &text({176, 238, 253, 48}, "", look);
    // A code is copied letter by letter, so its signs must keep their places in Arabic too.
    Library::setRightToLeft(*_promo, false);
    text({216, 304, 274, 32}, Language::getText("dontShowMessage"), look);
}

void Fangrun::update(const FangrunArgs& promotion) {
    _wanted = true;
    _promo->setText(promotion.promocode);
    // The same promotion again keeps its picture, its download and the state of the tick; only a
    // new id starts over.
    if (_id != promotion.promoID) begin(promotion.promoID);
    showIfReady();
}

void Fangrun::begin(int promoID) {
    _id = promoID;
    _tick->setVisible(false);
    // The old picture has to go first, or showIfReady would take it for the new one and show it
    // with the wrong code.
    _picture->setTexture({});
    root().removePopup(*this);
    // Promotion 7 in a language named en gives promotion/7_en.png.
    const std::string path =
        "promotion/" + std::to_string(promoID) + '_' + std::string(Language::currentLanguage()) + ".png";
    _download =
        loadPicture(contentServer(), path, [this](const engine::Texture& picture) { completeHandler(picture); });
}

void Fangrun::completeHandler(const engine::Texture& picture) {
    // An empty texture leaves the dialog hidden, since showIfReady asks for a picture.
    if (!picture) return;
    _picture->setTexture(picture);
    image("Fangrun_Popup_Background").setVisible(false);
    showIfReady();
}

void Fangrun::showIfReady() {
    if (_wanted && _picture->texture()) root().addPopup(*this, 0);
}

// The id is set by now, because the dialog is only added after begin has run. Ids are joined by
// colons: a stored 3:5 and promotion 7 become 3:5:7.
void Fangrun::cancel() {
    if (_tick->visible()) {
        OptionsManager& options = OptionsManager::getInstance();
        const std::string dismissed = options.getOptionAsString(OptionsManager::FANGRUN_PROMOTION);
        options.changeOptionsAsString(OptionsManager::FANGRUN_PROMOTION, dismissed + ':' + std::to_string(*_id));
    }
    close();
}

}  // namespace game
