/*
 * Connects links to the rest of the server: a link passes in its decoded requests, `handle` checks
 * them against the login state, and departments answer through `send` or `deliver`. `_links` holds
 * the open links and `_online` the one link of each logged-in player, neither owning them. A
 * closing link reports to `closed`, which undoes both entries, so a login must drop the player's
 * earlier link before it registers the new one.
 */
#include "standin/server/Gateway.h"

#include "platform/Overloaded.h"
#include "standin/server/Link.h"
#include "standin/server/World.h"

namespace standin {
namespace {

using platform::Overloaded;

constexpr size_t KEPT_MESSAGES = 20;

}  // namespace

Gateway::Gateway(World& world) : _world(world) {
    on("notifications", [this](Account& account, const TypedMap&) {
        // The bonus changes the gold without publishing it, so it has to precede `catchUp`, which
        // sends the record. Its message follows last.
        const auto bonus = _world.market.grantDailyBonus(account);
        catchUp(account);
        _world.social.welcome(account);
        if (bonus) send(account.pid, *bonus);
    });
}

Gateway::~Gateway() {
    // `close` would call back into `closed` and erase from `_links` during this loop; orphaning
    // only cuts the pointer.
    for (Link* link : _links) link->orphan();
}

std::shared_ptr<Link> Gateway::accept() {
    auto link = std::make_shared<Link>(*this);
    _links.insert(link.get());
    return link;
}

void Gateway::handle(Link& link, const net::Request& request) {
    const int pid = link.pid;
    const bool isLogin = std::holds_alternative<net::LoginRequest>(request);
    // A login needs a link without a player and other requests need one with a player; a ping
    // passes either way.
    if (isLogin != (pid == 0) && !std::holds_alternative<net::PingRequest>(request)) {
        link.send(net::GenericErrorResponse{isLogin ? "UserAlreadyLoggedIn" : "UserNotLoggedIn"});
        return;
    }
    Lobby& lobby = _world.lobby;
    std::visit(Overloaded{
                   [&](const net::LoginRequest& login) { logIn(link, login); },
                   [&](const net::PingRequest&) { link.send(net::PingResponse{}); },
                   [&](const net::JoinRoomRequest& join) { lobby.joinRoom(pid, join.zoneName); },
                   [&](const net::LeaveRoomRequest& leave) { lobby.leaveRoom(pid, leave); },
                   [&](const net::QuickJoinRequest& join) { lobby.quickJoin(pid, join); },
                   [&](const net::JoinGameRequest& join) { lobby.joinGame(pid, join.gameId, join.rejoin); },
                   [&](const net::UsersInRoomRequest&) { lobby.listUsers(pid); },
                   [&](const net::PluginRequest& plugin) { perform(_world.accounts.at(pid), plugin.payload); },
                   [&](const net::PublicMessageRequest& line) {
                       // A line from somebody who is at no table is dropped.
                       if (Table* table = _world.tables.of(pid)) table->say(line.text);
                   },
               },
               request);
}

void Gateway::closed(Link& link) {
    _links.erase(&link);
    // A link that never logged in has left no other traces.
    if (link.pid == 0) return;
    _online.erase(link.pid);
    _world.lobby.forget(link.pid);
    if (Table* table = _world.tables.of(link.pid)) table->linkDropped(link.pid);
}

void Gateway::on(std::string action, Action handler) {
    _actions[std::move(action)] = std::move(handler);
}

void Gateway::perform(Account& sender, const TypedMap& payload) {
    try {
        // The lookup is inside the `try` too, so a payload without an action is dropped like one
        // whose handler misses a key.
        const auto action = _actions.find(payload.getString("action"));
        if (action != _actions.end()) action->second(sender, payload);
    } catch (const net::PayloadError&) {
        // Handlers read their keys before they change anything.
    }
}

void Gateway::send(int pid, const net::Event& event) {
    if (const auto link = _online.find(pid); link != _online.end()) link->second->send(event);
}

void Gateway::send(int pid, const TypedMap& payload) {
    if (isOnline(pid)) send(pid, net::PluginMessageEvent{payload});
}

void Gateway::deliver(int pid, const TypedMap& payload) {
    if (isOnline(pid)) {
        send(pid, payload);
    } else if (!_world.accounts.at(pid).sparring) {
        // Keeps the newest 20 messages: the 21st pushes out the first. Sparring players get
        // nothing kept.
        auto& kept = _undelivered[pid];
        if (kept.size() == KEPT_MESSAGES) kept.pop_front();
        kept.push_back(payload);
    }
}

// Returns a copy, so a caller may drop players while going through it, although that changes
// `_online`.
std::vector<int> Gateway::onlinePeople() const {
    std::vector<int> people;
    for (const auto& entry : _online) people.push_back(entry.first);
    return people;
}

void Gateway::drop(int pid) {
    if (isOnline(pid)) _online.at(pid)->close();
}

void Gateway::logIn(Link& link, const net::LoginRequest& request) {
    Accounts& accounts = _world.accounts;
    const bool resuming = !request.resumeToken.empty();
    Account* account = resuming ? accounts.resume(request.resumeToken) : accounts.logIn(request.login);
    if (!account) {
        link.send(net::LoginResponse{.error = "LoginEventHandlerFailure"});
        return;
    }

    const int pid = account->pid;
    // Has to go out before the drop, because a closed link ignores `send`. A resuming player gets
    // no such notice.
    if (!resuming) send(pid, net::ServerKickUserEvent{.error = "UserLoggedInElsewhere"});
    // Closing the old link runs `closed`, which erases `_online[pid]`; done after the registration
    // below, it would erase the new link.
    drop(pid);
    // A fresh login gives up the seat, while a resumed one keeps it.
    if (Table* table = _world.tables.of(pid); table && !resuming) table->leave(pid);

    link.pid = _lastLogin = pid;
    _online[pid] = &link;
    link.send(net::LoginResponse{.successful = true,
                                 .resumeToken = resuming ? request.resumeToken : accounts.newResumeToken(pid)});
    // After a fresh login, the catching up waits for the client's "notifications" action.
    if (resuming) catchUp(*account);
}

void Gateway::catchUp(const Account& account) {
    _world.accounts.publish(account);
    // The queue is emptied before the sending, so no message goes out twice.
    for (const TypedMap& payload : std::exchange(_undelivered[account.pid], {})) send(account.pid, payload);
    _world.calls.remind(account.pid);
}

}  // namespace standin
