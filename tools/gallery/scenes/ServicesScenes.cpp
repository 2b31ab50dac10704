#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/helper/AdvertHelper.h"

namespace gallery {
namespace {

void advert(support::Driver& client) {
    client.world().options().advert = true;
    enterLobby(client);
    // The first return from a table fetches the advert, and the next one shows it.
    client.waitUntil([&] {
        game::AdvertHelper::getInstance().showReturn();
        client.wait(500);
        return client.isShown("Advert");
    });
}

const Scenes scenes{{"services-advert", advert}};

}  // namespace
}  // namespace gallery
