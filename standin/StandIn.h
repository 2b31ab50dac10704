#pragma once

#include <memory>

#include "standin/Connection.h"
#include "standin/Control.h"
#include "standin/Options.h"
#include "standin/web/Networks.h"
#include "standin/web/WebHost.h"

namespace standin {

struct World;

/// The outside world of a local run: the game server with its sparring players, and the web hosts. It has no
/// sockets, no threads and no clock of its own, and equal seeds and inputs give equal runs.
class StandIn {
public:
    explicit StandIn(Options options = {});
    ~StandIn();

    std::unique_ptr<Connection> connect();

    /// Lets time pass, running whatever falls due on the way in its order.
    void advance(Milliseconds time);
    Milliseconds now() const;

    WebHost& web() { return _web; }
    const Networks& networks() const { return _networks; }
    Control& control() { return _control; }
    /// The switches and delays may be changed at any time; the seed and the folders are read only at the start.
    Options& options();

private:
    std::unique_ptr<World> _world;
    WebHost _web;
    Networks _networks;
    Control _control;
};

}  // namespace standin
