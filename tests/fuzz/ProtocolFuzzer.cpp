// Plays a hostile server to the real client: the input is what arrives on the game link, so it passes through
// the frame decoder, the messages' parsers and all that applying them does to the screens.
//
//     brindel-fuzz-protocol --seeds=CORPUS CORPUS [libFuzzer's options]
//
// "--seeds=" first writes the seed inputs into that folder.

#include <cstring>
#include <filesystem>
#include <fstream>

#include "Fuzzing.h"
#include "game/app/AppShell.h"
#include "game/app/Launch.h"
#include "game/connection/ServerController.h"
#include "net/Frames.h"
#include "support/Files.h"
#include "support/LocalWorld.h"
#include "support/SampleMessages.h"

namespace {

using namespace net;

/// Starting the client takes far longer than an input, so it is kept for this many.
constexpr int INPUTS_PER_LAUNCH = 250;

std::string frameOf(std::string_view action) {
    return encode(PluginMessageEvent{support::sampleMessage(action)});
}

struct Decoded {
    std::vector<Event> events;
    bool whole = false;  ///< Nothing is broken, and no frame is left unfinished.
};

Decoded decode(std::string_view stream) {
    const Event marker = PublicMessageEvent{"the end"};
    Decoded decoded;
    EventDecoder decoder;
    decoder.append(stream);
    decoder.append(encode(marker));
    try {
        while (auto event = decoder.next()) decoded.events.push_back(std::move(*event));
    } catch (const WireError&) {
        return decoded;
    }
    decoded.whole = !decoded.events.empty() && decoded.events.back() == marker;
    if (decoded.whole) decoded.events.pop_back();
    return decoded;
}

/// A logged-in client in a page, whose server answers nothing by itself but logins and pings.
class Victim {
public:
    Victim() {
        _platform.network().accept = [](support::FakeLink& link) {
            link.received = [&link](std::string_view) { link.send(encode(PingResponse{})); };
            link.send(encode(LoginResponse{.successful = true}));
            return true;
        };
        _game = game::launch(support::defaultSettings());
        _platform.advanceUntil([this] { return !_platform.network().links.empty(); });
        receive(frameOf("updateUserVariable"));
        if (!_platform.advanceUntil([] { return game::AppShell::started; })) std::abort();
    }

    void take(std::string_view input) {
        // Each input starts in the lobby with a table join pending, since answers count only when asked for.
        receive(encode(LeaveRoomEvent{4, 40}));
        game::ServerController::getInstance().joinGame(12);
        _platform.network().lastLink().fragment = input.size() % 4 == 0 ? 7 : 0;
        receive(input);
        _platform.advance(350);
        if (!decode(input).whole) {
            // The next input needs a clean link. The errors end the attempts to rejoin the rooms.
            _platform.network().lastLink().cut();
            _platform.advance(2100);
            receive(encode(GenericErrorResponse{}) + encode(GenericErrorResponse{}));
        }
    }

private:
    void receive(std::string_view bytes) {
        _platform.network().lastLink().send(bytes);
        _platform.settle();
    }

    support::FakePlatform _platform{{.page = platform::PageBridge::Parameters{}}};
    support::LocalWorld _webHosts{_platform, {.sparringPlayers = false}};
    std::unique_ptr<game::Running> _game;
};

std::optional<Victim> victim;

void writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    const auto table = [](std::string_view variant) {
        return encode(JoinRoomEvent{4, 40, "14"}) +
               encode(CreateOrJoinGameResponse{true, "", 12, support::sampleDetails(variant)}) + frameOf("startGame") +
               frameOf("opponent") + frameOf("startRoll");
    };
    const std::string leave = encode(LeaveRoomEvent{4, 40});

    for (const TypedMap& sample : support::sampleMessages()) {
        const std::string& action = sample.getString("action");
        write("lobby-" + action, leave + encode(JoinRoomEvent{3, 30, "17"}) + frameOf(action));
        write("table-" + action, table("classic") + frameOf(action));
    }
    for (const std::string variant : {"classic", "long", "arabic"}) {
        write("game-" + variant, table(variant) + frameOf("dice") + frameOf("changeChecker") +
                                     encode(PublicMessageEvent{"hello"}) + frameOf("synchronize") + frameOf("finish") +
                                     leave);
    }
    write("errors", encode(CreateOrJoinGameResponse{}) + encode(UsersInRoomResponse{3, 30, {"a"}}) +
                        encode(GenericErrorResponse{"e"}) + encode(ServerKickUserEvent{"e", support::samplePlayer(1)}) +
                        encode(LoginResponse{}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(*argc, *argv, writeSeeds);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    fuzz::MapMutator mutator(seed);
    std::vector<Event> events = decode({reinterpret_cast<const char*>(data), size}).events;
    if (events.empty() || mutator.below(8) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    if (mutator.below(8) == 0) {
        events.emplace_back(
            PluginMessageEvent{support::sampleMessages()[mutator.below(support::sampleMessages().size())]});
    }
    Event& event = mutator.below(2) == 0 ? events.back() : events[mutator.below(events.size())];
    if (auto* message = std::get_if<PluginMessageEvent>(&event)) mutator.mutate(message->payload);
    if (auto* response = std::get_if<CreateOrJoinGameResponse>(&event)) mutator.mutate(response->gameDetails);

    std::string stream;
    for (const Event& each : events) stream += encode(each);
    if (stream.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, stream.data(), stream.size());
    return stream.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static int inputs = 0;
    if (inputs++ % INPUTS_PER_LAUNCH == 0) {
        victim.emplace();
        // Registered after the statics of the first launch, so that the client goes before they do.
        if (inputs == 1) std::atexit([] { victim.reset(); });
    }
    victim->take({reinterpret_cast<const char*>(data), size});
    return 0;
}
