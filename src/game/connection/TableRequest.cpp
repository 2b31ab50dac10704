/*
 * Builds the requests that find or open a table. hiddenTable() is the base, and publicTable()
 * changes a copy of it; both carry the player's data from getGameDetail(). The free functions at
 * the end choose the zone by edition, and for quick games by variant as well.
 */
#include "game/connection/TableRequest.h"

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/piece/Variant.h"
#include "platform/Url.h"

namespace game {
namespace {

constexpr int PARTNER_BOARD = 51;
constexpr int PARTNER_BACKGROUND = 55;

std::string byEdition(const char* usual, const char* ok) {
    return Config::PLATFORM == Config::OD ? ok : usual;
}

}  // namespace

net::TypedMap TableRequest::getGameDetail() const {
    // The caller fills the first seat; the second gets placeholders, such as level -1.
    return net::TypedMap()
        .setInteger("pid", me().pid())
        .setString("zoneName", zoneName)
        .setInteger("money", money)
        .setInteger("time", time)
        .setInteger("board", inPartnerRoom ? PARTNER_BOARD : me().getMyBoard())
        .setInteger("background", inPartnerRoom ? PARTNER_BACKGROUND : me().getMyBackground())
        .setString("name1", platform::url::encodeWhole(me().name()))
        .setInteger("level1", me().level())
        .setInteger("userType1", me().userType())
        .setString("id1", me().facebookId())
        .setString("image1", me().url())
        .setString("name2", "")
        .setInteger("level2", -1)
        .setInteger("userType2", 0)
        .setString("id2", "")
        .setString("image2", "")
        .setString("gameType", gameType)
        .setInteger("tournamentID", tournamentID);
}

net::QuickJoinRequest TableRequest::publicTable(bool createOnly) const {
    net::QuickJoinRequest request = hiddenTable();
    // hiddenTable() has set both flags to true, so both are overwritten here.
    request.hidden = false;
    request.createOnly = createOnly;
    // The search is by variant and zone only; stake and time travel in the game details.
    request.criteria = {pluginName, net::TypedMap().setString("gameType", gameType).setString("zoneName", zoneName)};
    return request;
}

net::QuickJoinRequest TableRequest::hiddenTable() const {
    return {.gameType = pluginName,
            .zoneName = zoneName,
            .hidden = true,
            .locked = false,
            .createOnly = true,
            .gameDetails = getGameDetail()};
}

std::string quickGameZone(std::string_view gameType) {
    // Outside OD the classic variant gives "14", and every other name, even an unknown one, gives
    // "20".
    return gameType == VariantNames::CLASSIC ? byEdition("14", "18") : byEdition("20", "19");
}

std::string tournamentZone() {
    return byEdition("2", "1");
}

std::string challengeZone() {
    return byEdition("4", "5");
}

}  // namespace game
