#include "support/LocalWorld.h"

#include "support/Files.h"

namespace support {
namespace {

constexpr platform::Milliseconds TICK = 50;
constexpr const char* EVERY_ADDRESS = "://";

standin::Options withContent(standin::Options options) {
    if (options.contentFolder.empty()) options.contentFolder = contentFolder();
    return options;
}

}  // namespace

LocalWorld::LocalWorld(FakePlatform& platform, standin::Options options)
    : StandIn(withContent(std::move(options))), _platform(platform), _epoch(platform.clock().now()) {
    platform.http().route(EVERY_ADDRESS,
                          [this](const platform::HttpRequest& request) { return web().handle(request); });
    platform.network().accept = [this](FakeLink& link) {
        attach(link);
        return true;
    };
    keepTime();
}

LocalWorld::~LocalWorld() {
    _platform.http().forget(EVERY_ADDRESS);
    _platform.network().accept = nullptr;
    // The links stay in the network's list, and their callbacks hold `this` and the wire, so they
    // must be replaced before both are gone.
    for (Wire& wire : _wires) {
        wire.link.received = [](std::string_view) {};
        wire.link.closed = [] {};
        if (wire.connection) wire.connection->onActivity(nullptr);
    }
}

void LocalWorld::attach(FakeLink& link) {
    // The callbacks keep this reference, which holds because a list doesn't move its elements when
    // it grows.
    Wire& wire = _wires.emplace_back(Wire{link, connect()});
    link.received = [this, &wire](std::string_view bytes) {
        catchUp();
        if (wire.connection) wire.connection->write(bytes);
    };
    link.closed = [this, &wire] {
        catchUp();
        wire.connection.reset();
    };
    wire.connection->onActivity([this, &wire] {
        // A new notice replaces the flush still pending, so several in a row lead to one read.
        wire.flush = _platform.clock().after(0, [this, &wire] {
            if (!wire.connection) return;
            std::string bytes = wire.connection->read();
            if (tamper && !bytes.empty()) bytes = tamper(std::move(bytes));
            // Sent before closing, since a closed link drops whatever is sent.
            if (!bytes.empty()) wire.link.send(bytes);
            if (!wire.connection->isOpen()) wire.link.close();
        });
    });
}

void LocalWorld::keepTime() {
    _tick = _platform.clock().after(TICK, [this] {
        catchUp();
        keepTime();
    });
}

void LocalWorld::catchUp() {
    advance(std::max(0.0, _platform.clock().now() - _epoch - now()));
}

}  // namespace support
