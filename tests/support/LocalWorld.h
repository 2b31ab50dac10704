#pragma once

#include <functional>
#include <list>

#include "standin/StandIn.h"
#include "support/FakePlatform.h"

namespace support {

/// A stand-in at the far end of a fake platform: it takes the platform's game links, answers its web requests and
/// keeps its time. Routes added to the platform afterwards still win. Make it after the platform, and destroy it
/// before.
class LocalWorld : public standin::StandIn {
public:
    /// The content folder defaults to the packed content tree.
    explicit LocalWorld(FakePlatform& platform, standin::Options options = {});
    ~LocalWorld();

    /// The id and the table of the person who logged in last; `table` throws when there is none.
    int pid() { return control().lastLogin(); }
    standin::TableView table() { return control().table(pid()).value(); }

    /// Sees every piece of what the stand-in sends a client before it goes on the wire, and says what goes instead.
    /// A piece holds whole frames.
    std::function<std::string(std::string bytes)> tamper;

private:
    struct Wire {
        FakeLink& link;
        std::unique_ptr<standin::Connection> connection;
        platform::Handle flush;
    };

    void attach(FakeLink& link);
    void keepTime();
    void catchUp();

    FakePlatform& _platform;
    const platform::Milliseconds _epoch;
    std::list<Wire> _wires;
    platform::Handle _tick;
};

}  // namespace support
