/*
 * Builds one World from the options and passes connections, time and settings on to it. The world
 * comes first, since the web host, the networks and the control are constructed from it.
 */
#include "standin/StandIn.h"

#include "standin/server/World.h"

namespace standin {

StandIn::StandIn(Options options)
    : _world(std::make_unique<World>(std::move(options))),
      _web(_world->options),
      _networks(*_world, _web),
      _control(*_world) {}

StandIn::~StandIn() = default;

std::unique_ptr<Connection> StandIn::connect() {
    return std::make_unique<Connection>(_world->gateway.accept());
}

void StandIn::advance(Milliseconds time) {
    _world->scheduler.advance(time);
}

Milliseconds StandIn::now() const {
    return _world->scheduler.now();
}

Options& StandIn::options() {
    return _world->options;
}

}  // namespace standin
