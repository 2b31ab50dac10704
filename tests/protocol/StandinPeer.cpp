/*
 * Turns a test's calls into frames for the server and the bytes that come back into events. Each
 * request is encoded and written at once; nothing is read until a take or forget calls listen(),
 * which decodes all waiting bytes into _events. Logging in and taking a seat expect their response
 * to be there directly after the request, and throw if it is not.
 */
#include "StandinPeer.h"

namespace standin {
namespace {

TypedMap detailsOf(const Terms& terms) {
    return TypedMap()
        .setString("gameType", nameOf(terms.variant))
        .setInteger("money", terms.stake)
        .setInteger("time", terms.turnSeconds)
        .setInteger("tournamentID", terms.tournamentId);
}

}  // namespace

bool Peer::logIn(const TypedMap& login, const std::string& resumeToken) {
    if (!isConnected()) _connection = _server.connect();
    // Without this, a response left from an earlier login could be taken for the new one.
    forget();
    send(net::LoginRequest{login, resumeToken});
    const auto response = take<net::LoginResponse>().value();
    if (!response.successful) return false;
    token = response.resumeToken;
    // Must be read before anybody else logs in, as it names the latest login on the whole server.
    pid = _server.control().lastLogin();
    if (resumeToken.empty()) ask("notifications");
    return true;
}

bool Peer::rejoin() {
    // The order matters: the login resumes the session first, and gameId must still hold the table
    // from before the drop.
    return logIn({}, token) && take("updateUserVariable") && joinGame(gameId, true);
}

void Peer::send(const net::Request& request) {
    _connection->write(net::encode(request));
}

bool Peer::quickJoin(const Terms& terms, const std::string& zone, bool createOnly) {
    return requestSeat(
        net::QuickJoinRequest{.zoneName = zone, .createOnly = createOnly, .gameDetails = detailsOf(terms)});
}

bool Peer::joinGame(int id, bool rejoin) {
    return requestSeat(net::JoinGameRequest{id, rejoin});
}

bool Peer::follow(const TypedMap& call, bool thenGetReady) {
    // Status 3 names a table that already exists. For any other status the player creates a hidden
    // one, with -1 as tournament id if the call has none, as for a challenge.
    if (call.getInteger("status") == 3)
        return requestSeat(net::JoinGameRequest{call.getInteger("gameID")}, thenGetReady);
    const Terms terms{.tournamentId = call.doesPropertyExist("tournamentID") ? call.getInteger("tournamentID") : -1};
    return requestSeat(
        net::QuickJoinRequest{.zoneName = "4", .hidden = true, .createOnly = true, .gameDetails = detailsOf(terms)},
        thenGetReady);
}

bool Peer::requestSeat(const net::Request& request, bool thenGetReady) {
    send(request);
    const auto response = take<net::CreateOrJoinGameResponse>().value();
    if (!response.successful) return false;
    // Set only on success, so a refused request keeps the former table's number.
    gameId = response.gameId;
    while (const auto room = take<net::JoinRoomEvent>()) _room = *room;
    if (thenGetReady) getReady();
    return true;
}

void Peer::getReady() {
    ask("startGame");
    ask("opponent");
}

void Peer::playStep() {
    const auto view = _server.control().table(pid);
    if (!view) return;
    // The view is fetched once, so a start roll is not followed by dice in the same step.
    if (view->phase == Phase::START_ROLL) ask("startRoll");
    if (view->phase == Phase::ROLL && view->isMyTurn()) ask("dice");
    while (const auto advice = _server.control().advice(pid)) move(*advice);
}

std::optional<TypedMap> Peer::take(std::string_view action) {
    // Events of other actions stay queued, even older ones.
    const auto event = takeIf<net::PluginMessageEvent>(
        [&](const net::PluginMessageEvent& each) { return each.payload.getString("action") == action; });
    return event ? std::optional(event->payload) : std::nullopt;
}

std::vector<std::string> Peer::actions() {
    std::vector<std::string> actions;
    while (const auto event = take<net::PluginMessageEvent>()) actions.push_back(event->payload.getString("action"));
    return actions;
}

void Peer::forget() {
    // Reads first, so that bytes already waiting are dropped too and do not turn up in a later
    // take.
    listen();
    _events.clear();
}

void Peer::listen() {
    if (_connection) _decoder.append(_connection->read());
    while (auto event = _decoder.next()) _events.push_back(std::move(*event));
}

StandinTest::StandinTest() {
    ann.logIn();
    bob.logIn();
    // Both logins come first, so anything Bob's arrival sends to Ann is dropped as well.
    ann.forget();
    bob.forget();
}

void StandinTest::startGame(const Terms& terms) {
    ASSERT_TRUE(ann.quickJoin(terms) && bob.quickJoin(terms));
    // Scripted before either asks: the 6 goes to Ann and the 1 to Bob, so she begins.
    control.scriptDice({6, 1});
    ann.ask("startRoll");
    bob.ask("startRoll");
    ann.forget();
    bob.forget();
}

void StandinTest::roll(Peer& player, int die1, int die2) {
    control.scriptDice({die1, die2});
    player.ask("dice");
    ann.forget();
    bob.forget();
}

}  // namespace standin
