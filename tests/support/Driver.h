#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "game/app/Language.h"
#include "game/app/Launch.h"
#include "game/popup/PopupId.h"
#include "support/FakePlatform.h"
#include "support/LocalWorld.h"
#include "support/ScriptedPeer.h"

namespace support {

using PageParameters = platform::PageBridge::Parameters;

/// Where the client runs.
struct ClientSetup {
    /// By default 1440 x 960 on a device and 960 x 800 in a page.
    std::optional<platform::PixelSize> size;
    /// With parameters, even none, the client runs in a page.
    std::optional<PageParameters> page;
    platform::DeviceFacts device = FakeSetup{}.device;
    /// Stored as the player's choice; without one this is the first run.
    std::optional<game::Language::Id> language;
    /// Real graphics, codecs and fonts (`PixelPlatform`) in place of the fakes.
    bool pixels = false;
    std::uint64_t seed = 1;
    standin::Options standIn{.sparringPlayers = false, .dailyBonus = false};
};

/// How the account differs from a new one of the stand-in.
struct AccountSetup {
    std::optional<int> money;
    std::optional<int> zuz;
    std::optional<int> level;
    /// Any other change.
    std::function<void(standin::Account&)> edit;
};

/// Runs the real client on the fake platform, in virtual time, against the stand-in or a script. It touches
/// what a player touches, through hit testing, and reads what a player reads. Whatever it can't do throws
/// `std::runtime_error`. One driver lives at a time.
///
/// Nodes are named by paths: "Close", or "Market/Close" for one somewhere inside a "Market". A dialog bears the
/// name of its template part. Of several nodes of one name, the topmost dialog's come first.
class Driver {
public:
    Driver();
    virtual ~Driver();

    // Starting. Each step takes the earlier ones that are still to be taken.

    /// Makes a new platform and stand-in, which may be arranged before the launch. A running client ends.
    void prepare(ClientSetup setup = {});
    /// Starts the client and lets it do all that needs no time: up to the login buttons on a device.
    void launch();
    /// Logs in (as a guest on a device) and waits for the lobby, then closes a page's invitation to the apps.
    /// It serves for a later login too; `account` shapes a new account only.
    void logIn(const AccountSetup& account = {});
    /// Waits until the splash has gone.
    void awaitLobby();

    const ClientSetup& setup() const { return _setup; }
    FakePlatform& platform();
    /// The stand-in, and what reaches behind its protocol.
    LocalWorld& world();
    standin::Control& control() { return world().control(); }
    /// What the client has sent, and the way to script the server.
    ScriptedPeer& server();

    // Time

    void wait(platform::Milliseconds span) { platform().advance(span); }
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   platform::Milliseconds limit = 60'000);

    // Touching

    /// Taps the first node of that path that a touch can reach.
    void tap(std::string_view path);
    /// Taps one of several, counted from 0 among the visible ones.
    void tap(std::string_view path, size_t index) { tap(node(path, index)); }
    void tap(const engine::Node& target);
    /// Taps the button whose label reads so.
    void tapLabel(std::string_view label);
    bool canTap(std::string_view path) const;
    /// Drags from the middle of a node by a distance in design units.
    void drag(std::string_view path, engine::Point distance);

    // Reading

    /// A visible node.
    engine::Node& node(std::string_view path, size_t index = 0) const;
    size_t count(std::string_view path) const;
    bool isShown(std::string_view path) const { return count(path) > 0; }
    /// Every visible text; or those inside one node.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(std::string_view path, size_t index = 0) const;
    /// Whether a visible text contains this.
    bool shows(std::string_view part) const;
    /// The message box's message; empty while it is closed.
    std::string warning() const;
    std::vector<std::string> toasts() const;
    /// The splash's status text; empty while there is none.
    std::string status() const;
    /// Whether the dialog is on the screen, tracked or not. For notices, count their nodes.
    bool isOpen(game::PopupId id) const;
    /// A language key's text, which must exist.
    static std::string text(std::string_view key);

    /// The exceptions that the client has stopped, and the parts, pictures and texts that it has missed, since
    /// the last call.
    std::vector<std::string> takeFaults() { return std::exchange(_faults, {}); }

private:
    void end();

    ClientSetup _setup;
    std::vector<std::string> _faults;
    platform::Handle _faultListener;
    platform::Handle _missingTextListener;
    std::unique_ptr<FakePlatform> _platform;
    std::unique_ptr<LocalWorld> _world;
    std::unique_ptr<ScriptedPeer> _server;
    std::unique_ptr<game::Running> _client;
};

}  // namespace support
