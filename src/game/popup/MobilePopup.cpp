/*
 * Builds a dialog that its own code leaves unchanged after construction: an invitation and a
 * button for each app store, whose page address is read from the settings at the press.
 */
#include "game/popup/MobilePopup.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/popup/DialogFactories.h"
#include "game/util/Browser.h"
#include "game/util/Library.h"

namespace game {
namespace {

/// Turkish in every edition and language.
constexpr const char* INVITATION = "Bu eğlenceye mobilde devam etmek için:";

}  // namespace

DialogPtr<MobileArgs> makeDialog(const MobileArgs&) {
    return std::make_shared<MobilePopup>();
}

MobilePopup::MobilePopup() : Dialog("Popup3", "Mobile_Popup") {
    engine::TextField& invitation = text({30, 5, 400, 213}, INVITATION, {.size = 50});
    invitation.setFont(std::string(Fonts::MyriadProBold));
    // The text stays Turkish when the interface language runs from right to left, so its direction
    // is fixed here.
    Library::setRightToLeft(invitation, false);
    button("Close", [this] { close(); });
    button("Mobile_AppStore_Button", [] { openInBrowser(Config::settings().appStorePage); });
    button("Mobile_GooglePlay_Button", [] { openInBrowser(Config::settings().googlePlayPage); });
}

}  // namespace game
