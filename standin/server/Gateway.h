#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "net/Events.h"
#include "net/Requests.h"
#include "standin/server/Payloads.h"

namespace standin {

class Link;
struct World;

/// The server's front door: keeps the links, logs players in, and hands each request to its department.
class Gateway {
public:
    using Action = std::function<void(Account& sender, const TypedMap& payload)>;

    explicit Gateway(World& world);
    ~Gateway();

    /// The link's owner closes it before letting go of it.
    std::shared_ptr<Link> accept();
    void handle(Link& link, const net::Request& request);
    void closed(Link& link);

    /// Serves a plug-in action. A client addresses its requests to whichever room it is in, so every plug-in
    /// serves every action.
    void on(std::string action, Action handler);
    /// A request of an unknown action, or one that lacks a key, is dropped.
    void perform(Account& sender, const TypedMap& payload);

    /// To a player who is offline, `send` sends nothing, while `deliver` keeps the message for the next login.
    void send(int pid, const net::Event& event);
    void send(int pid, const TypedMap& payload);
    void deliver(int pid, const TypedMap& payload);

    bool isOnline(int pid) const { return _online.contains(pid); }
    std::vector<int> onlinePeople() const;
    int lastLogin() const { return _lastLogin; }
    void drop(int pid);

private:
    void logIn(Link& link, const net::LoginRequest& request);
    /// The record, and all that the player has missed.
    void catchUp(const Account& account);

    World& _world;
    std::set<Link*> _links;
    std::map<int, Link*> _online;
    std::map<int, std::deque<TypedMap>> _undelivered;
    std::map<std::string, Action> _actions;
    int _lastLogin = 0;
};

}  // namespace standin
