/*
 * Shows the shell around the game: the splash, its error, the settings, and the messages and
 * loading sign over the lobby. The two splash scenes launch the client themselves and stop before
 * the lobby, while the others enter it first.
 */
#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/app/Game.h"
#include "game/popup/PopupManager.h"

namespace gallery {
namespace {

using support::Driver;

void splash(Driver& client) {
    // A page has no login choice: it is shown waiting for the server's answer.
    client.server().takeOver();
    client.launch();
    client.wait(300);
}

void splashError(Driver& client) {
    // Set before the launch, so that the very first connection fails. On a device the guest login
    // must be tapped before anything tries to connect.
    client.platform().network().unreachable = true;
    client.launch();
    if (!client.setup().page) client.tap("GuestButton");
}

void settings(Driver& client) {
    enterLobby(client);
    client.tap("Settings_Button");
}

void messageBox(Driver& client) {
    enterLobby(client);
    game::popupManager().warn("notEnoughGold");
}

void toast(Driver& client) {
    enterLobby(client);
    game::popupManager().showInfo(Driver::text("backgroundFailed"));
}

void busy(Driver& client) {
    enterLobby(client);
    game::root().setLoading();
    client.wait(200);
}

const Scenes scenes{
    {"shell-splash", splash},     {"shell-splash-error", splashError},
    {"shell-settings", settings}, {"shell-message-box", messageBox},
    {"shell-toast", toast},       {"shell-busy", busy},
};

}  // namespace
}  // namespace gallery
