// Plays three hostile clients to the stand-in, with sparring players about. The input is a script of steps:
//
//     control byte: bits 0-1 the link (0 to 2, or 3 for the web host), bits 2-3 the kind of step, bits 4-7 its
//                   parameter
//     SEND: then a big-endian length of two bytes and that many bytes, which the link sends as they are; to the
//           web host they are the target of a request, which must never get the file that lies beside its folders
//     PLAY: the link rolls or makes the referee's move, as a player who keeps to the rules would
//     WAIT: time passes, parameter x 250 ms (the top value: a minute)
//     DROP: the link is cut, and comes back with its token and asks for its seat (odd parameter) or logs in afresh
//
// In the requests that a step sends, a pid of -1001 to -1003 stands for the player of that link, and a game id of
// -2001 to -2003 for that link's table. Whatever the stand-in sends must be whole frames.
//
//     brindel-fuzz-standin --seeds=CORPUS CORPUS [libFuzzer's options]

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include "Fuzzing.h"
#include "net/Frames.h"
#include "standin/StandIn.h"
#include "standin/server/Payloads.h"

namespace {

using namespace net;
using standin::message;

// Also the divisor that folds the two link bits: 0 to 2 stay as they are, and 3 becomes link 0 in
// the steps that do not go to the web host.
constexpr int LINKS = 3;
constexpr int WEB = 3;
// The values are the two bits of the script, so a new order would change the meaning of every
// stored input. SEND has to stay first, because the mutator picks one of the other three as 1 +
// below(3).
enum Kind : std::uint8_t { SEND, PLAY, WAIT, DROP };
// Real ids are handed out while a script runs, so a stored script cannot know them. Placeholders
// are swapped for the real ones just before the bytes are sent.
constexpr int PID_OF_LINK = -1001;
constexpr int GAME_OF_LINK = -2001;
// The greatest value that four bits hold. WAIT gives it a meaning of its own, and the mutator uses
// it as its bound.
constexpr std::uint8_t LAST_PARAMETER = 15;

// One step of the script. A step built from a control byte alone has no bytes, which is right for
// every kind but SEND.
struct Step {
    std::uint8_t control = 0;
    std::string bytes;  ///< Of a SEND.

    // The shift binds tighter than the mask. 0x86 is 1000 01 10 in bits: link 2, kind 1 (PLAY) and
    // parameter 8.
    Kind kind() const { return static_cast<Kind>(control >> 2 & 3); }
    // Only a SEND can go to the web host. A PLAY, WAIT or DROP with link bits of 3 acts on link 0
    // instead.
    bool isWeb() const { return (control & 3) == WEB && kind() == SEND; }
    int link() const { return (control & 3) % LINKS; }
    int parameter() const { return control >> 4; }
};

// Inverse of the three readers in Step: controlOf(0, WAIT, 8) is 0 | 8 | 128 = 0x88. The link must
// lie in 0 to 3, or it spills into the bits of the kind, and the parameter in 0 to 15, or the cast
// cuts it off.
std::uint8_t controlOf(int link, Kind kind, int parameter = 0) {
    return static_cast<std::uint8_t>(link | kind << 2 | parameter << 4);
}

// Turns any input at all into steps and rejects none, so whatever the fuzzer makes up can be run.
// Each round takes at least the control byte, which is why the loop ends.
std::vector<Step> parseSteps(std::string_view input) {
    std::vector<Step> steps;
    while (!input.empty()) {
        Step step{static_cast<std::uint8_t>(input.front())};
        input.remove_prefix(1);
        if (step.kind() == SEND) {
            // With fewer than two bytes left the length counts as 0. The bytes 01 02 give 1 << 8 |
            // 2 = 258. The inner casts to unsigned matter where char is signed: 0x80 would
            // otherwise widen to -128 and spoil the result.
            const size_t length = input.size() < 2 ? 0
                                                   : static_cast<size_t>(static_cast<std::uint8_t>(input[0]) << 8 |
                                                                         static_cast<std::uint8_t>(input[1]));
            // remove_prefix beyond the end is undefined, so both calls are clamped to what is
            // left.
            input.remove_prefix(std::min<size_t>(2, input.size()));
            // substr clamps by itself: a length of 258 with ten bytes left gives a step of ten
            // bytes, and the script ends there.
            step.bytes = input.substr(0, length);
            input.remove_prefix(std::min(length, input.size()));
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The way back from parseSteps: reading the result again gives the same steps, as long as no SEND
// holds more than 65535 bytes.
std::string writeSteps(const std::vector<Step>& steps) {
    std::string script;
    for (const Step& step : steps) {
        script += static_cast<char>(step.control);
        // Bytes held by a step of another kind are left out. That happens when the mutator changes
        // the control byte of a SEND; written out, those bytes would be read back as further
        // steps.
        if (step.kind() != SEND) continue;
        // The length field has 16 bits. A longer body is cut to fit, since a length that wrapped
        // would leave its tail to be taken for steps.
        const size_t length = std::min<size_t>(step.bytes.size(), 0xffff);
        script += static_cast<char>(length >> 8);
        script += static_cast<char>(length & 0xff);
        script += step.bytes.substr(0, length);
    }
    return script;
}

// All or nothing: the callers take an empty result to mean that the bytes are not a list of
// requests, and then handle them as raw bytes.
std::vector<Request> decodeRequests(std::string_view bytes) {
    std::vector<Request> requests;
    RequestDecoder decoder;
    decoder.append(bytes);
    try {
        while (auto request = decoder.next()) requests.push_back(std::move(*request));
    } catch (const WireError&) {
        // Requests decoded before the broken one are given up too. resolved() then sends the
        // original bytes, broken frame included, instead of a tidy beginning of them.
        return {};
    }
    return requests;
}

std::string encodeAll(const std::vector<Request>& requests) {
    std::string bytes;
    for (const Request& request : requests) bytes += encode(request);
    return bytes;
}

Request plugin(TypedMap payload) {
    return PluginRequest{"Invoker", -1, -1, std::move(payload)};
}

/// One request of each kind that the stand-in serves, with values that it could accept.
const std::vector<Request>& sampleRequests() {
    // The parts of a table's description that the samples vary are the variant and the stake; the
    // rest is shared.
    const auto details = [](std::string_view variant, int money) {
        return TypedMap()
            .setInteger("pid", PID_OF_LINK)
            .setString("zoneName", "14")
            .setInteger("money", money)
            .setInteger("time", 30)
            .setString("gameType", variant)
            .setInteger("tournamentID", -1);
    };
    // Link 1 by default, which makes the pid -1002. Sent by link 0, the request then names another
    // player and not the sender.
    const auto withPid = [](std::string_view action, int link = 1) {
        return plugin(message(action).setInteger("pid", PID_OF_LINK - link));
    };
    // Built once and kept, since the mutator asks for the list again and again. The order matters:
    // writeSeeds takes the quick game from index 4 and names its seed files by index.
    static const std::vector<Request> REQUESTS = {
        PingRequest{},
        JoinRoomRequest{"17"},
        JoinRoomRequest{"7"},
        LeaveRoomRequest{17, 17},
        QuickJoinRequest{.gameType = "Backgammon",
                         .zoneName = "14",
                         .hidden = false,
                         .locked = false,
                         .createOnly = false,
                         .gameDetails = details("classic", 150),
                         .criteria = SearchCriteria{.gameType = "Backgammon", .gameDetails = details("classic", 150)}},
        QuickJoinRequest{.zoneName = "20", .createOnly = true, .gameDetails = details("long", 500)},
        QuickJoinRequest{.zoneName = "4", .hidden = true, .createOnly = true, .gameDetails = details("arabic", 150)},
        QuickJoinRequest{.criteria = SearchCriteria{.gameId = GAME_OF_LINK - 1}},
        JoinGameRequest{GAME_OF_LINK - 1},
        JoinGameRequest{GAME_OF_LINK, true},
        PublicMessageRequest{-1, -1, "hello"},
        UsersInRoomRequest{17, 17},
        LoginRequest{TypedMap().setString("type", "fb").setString("token", "t").setInteger("reference", 1)},
        plugin(message("startGame")),
        plugin(message("opponent")),
        plugin(message("startRoll")),
        plugin(message("dice")),
        plugin(message("changeChecker").setIntegerArray("checkerMove", {23, 20})),
        plugin(message("undo")),
        plugin(message("resign").setInteger("type", 1)),
        plugin(message("resignResponse").setInteger("response", 1)),
        plugin(message("sendGift").setInteger("gid", 1).setInteger("pind", 1)),
        plugin(message("buy").setInteger("id", 2)),
        plugin(message("notifications")),
        plugin(message("getPromocode")),
        plugin(message("gameListRequest").setIntegerArray("pageInterval", {0, 5})),
        plugin(message("onlinePlayers")),
        plugin(message("onlinePlayerCount")),
        plugin(message("friendList").setStringArray("fpids", {"1", "2"})),
        withPid("friendRequest"),
        plugin(message("friendResponse").setInteger("pid", PID_OF_LINK - 1).setInteger("success", 1)),
        plugin(message("inviteFriend").setStringArray("pid", {"3"})),
        plugin(message("sendGiftToFriend").setInteger("pid", PID_OF_LINK - 1).setInteger("gid", 2)),
        plugin(message("challengeRequest")
                   .setInteger("pid", PID_OF_LINK - 1)
                   .setString("gametype", "long")
                   .setInteger("time", 30)
                   .setInteger("money", 150)),
        plugin(message("challengeResponse").setInteger("success", 1).setInteger("pid", PID_OF_LINK - 1)),
        plugin(message("search").setInteger("age", 0).setInteger("level", 0).setInteger("gender", 1)),
        plugin(message("tournament").setString("type", "classic")),
        plugin(message("tournamentDetail").setInteger("id", 1)),
        plugin(message("joinTournament").setInteger("id", 1)),
        plugin(message("myTournament")),
    };
    return REQUESTS;
}

/// The client's end of one link, which keeps what it needs to come back.
class Client {
public:
    // Only stores its arguments. logIn has to come before the first send, which uses the
    // connection without checking it.
    Client(standin::StandIn& server, int number) : _server(server), _number(number) {}

    // Opens a new connection and logs in on it, then reads the answer before going on, so that the
    // token and pid are up to date. With `resume` it shows the token of the last successful login
    // and asks for the last table joined.
    void logIn(bool resume) {
        _connection = _server.connect();
        // Half a frame left over from the cut connection must not be joined to the first bytes of
        // the new one.
        _decoder = {};
        // The device id depends on the link alone, so a fresh login after a drop comes from the
        // same device as before.
        const TypedMap login =
            TypedMap().setString("type", "guest").setString("deviceId", "fuzz" + std::to_string(_number));
        _connection->write(encode(LoginRequest{login, resume ? _token : ""}));
        listen();
        // Has to be read before another client logs in, as the server is asked for the latest
        // login and not for this client's.
        pid = _server.control().lastLogin();
        if (!resume) _connection->write(encode(plugin(message("notifications"))));
        // If this link has not joined a table yet, the id is still -1 and the server is asked for
        // that.
        if (resume) _connection->write(encode(JoinGameRequest{gameId, true}));
        listen();
    }

    // Token, pid and game id outlive the connection, which is what a later logIn(true) builds on.
    void drop() { _connection.reset(); }
    // Reads the answer at once, so that a game joined by this step is known when the next one is
    // resolved.
    void send(std::string_view bytes) {
        _connection->write(bytes);
        listen();
    }

    /// Rolls, or makes every move that the referee would make in this player's place.
    void play() {
        // Asks the server's own control for the state of the table rather than following the
        // events. Without a table the step does nothing.
        const auto table = _server.control().table(pid);
        if (!table) return;
        if (table->phase == standin::Phase::START_ROLL) send(encode(plugin(message("startRoll"))));
        // The phase alone is not enough: in the same phase it may be the opponent who has to roll.
        if (table->phase == standin::Phase::ROLL && table->isMyTurn()) send(encode(plugin(message("dice"))));
        // A move may end the game, and with it the table.
        for (int moves = 0; moves < 4 && _server.control().table(pid); ++moves) {
            // Asked anew after each move, because the move changed the position. No advice ends
            // the turn early, and four rounds are enough even for a double, which is played as
            // four moves.
            const auto advice = _server.control().advice(pid);
            if (!advice) break;
            send(encode(plugin(message("changeChecker").setIntegerArray("checkerMove", {advice->from, advice->to}))));
        }
    }

    /// Reads what has come, which must be whole frames.
    void listen() {
        // Lets a dropped client be asked to listen without harm.
        if (!_connection) return;
        _decoder.append(_connection->read());
        try {
            while (const auto event = _decoder.next()) {
                // A refused login leaves the older token in place, so a later resume still has one
                // to show.
                if (const auto* login = std::get_if<LoginResponse>(&*event); login && login->successful) {
                    _token = login->resumeToken;
                }
                // A refused join likewise keeps the last table that was really entered.
                if (const auto* join = std::get_if<CreateOrJoinGameResponse>(&*event); join && join->successful) {
                    gameId = join->gameId;
                }
            }
        } catch (const WireError& error) {
            // Aborting makes libFuzzer stop and save the input as a crash, which a caught error
            // would not.
            std::cerr << "the stand-in sent a broken frame: " << error.what() << '\n';
            std::abort();
        }
    }

    int pid = 0;
    int gameId = -1;

private:
    // Not owned. run() declares the server before its clients, so it is destroyed after them.
    standin::StandIn& _server;
    int _number;
    std::unique_ptr<standin::Connection> _connection;
    EventDecoder _decoder;
    std::string _token;
};

/// The link that a placeholder stands for, counting down from `first`.
std::optional<int> linkNamedBy(int value, int first) {
    // Worked out in 64 bits, because -1001 - 2147483647 does not fit into an int. With -1001 as
    // `first`, -1002 gives link 1, while -1004 gives 3 and so no link.
    const std::int64_t link = std::int64_t{first} - value;
    return link >= 0 && link < LINKS ? std::optional(static_cast<int>(link)) : std::nullopt;
}

/// Puts the players' ids and tables in place of their placeholders.
void resolve(TypedMap& map, const std::array<Client*, LINKS>& clients) {
    // Runs over a copy of the entries, since setInteger writes to the map while the loop goes on.
    for (const TypedMap::Entry& entry : std::vector(map.entries())) {
        // Integers at the top level alone are looked at, under whatever key they stand. Arrays,
        // nested maps and strings keep their values.
        const int* value = std::get_if<int>(&entry.value);
        if (const auto link = value ? linkNamedBy(*value, PID_OF_LINK) : std::nullopt) {
            map.setInteger(entry.key, clients[*link]->pid);
        }
    }
}

// Swaps placeholders at the moment of sending, because a drop or a new game changes what they
// stand for. Requests that decode are encoded again.
std::string resolved(std::string_view bytes, const std::array<Client*, LINKS>& clients) {
    std::vector<Request> requests = decodeRequests(bytes);
    // Malformed bytes go out just as the script has them, so the server's own decoder is tried as
    // well.
    if (requests.empty()) return std::string(bytes);
    for (Request& request : requests) {
        if (auto* message = std::get_if<PluginRequest>(&request)) resolve(message->payload, clients);
        // Writes through the reference into the request itself. Ids that are no placeholder stay,
        // so scripts may also name tables that do not exist.
        const auto resolveGame = [&](int& gameId) {
            if (const auto link = linkNamedBy(gameId, GAME_OF_LINK)) gameId = clients[*link]->gameId;
        };
        // Both the criteria and the game id in them are optional, and each is checked before it is
        // used.
        if (auto* join = std::get_if<QuickJoinRequest>(&request); join && join->criteria && join->criteria->gameId) {
            resolveGame(*join->criteria->gameId);
        }
        if (auto* join = std::get_if<JoinGameRequest>(&request)) resolveGame(join->gameId);
    }
    return encodeAll(requests);
}

/// The web host's folders, and a file beside them that it must not serve.
struct Folders {
    // `root` has its value before this body runs, as members are initialised first.
    Folders() {
        std::filesystem::create_directories(root / "site");
        std::filesystem::create_directories(root / "content");
        std::ofstream(root / "site" / "index.html") << "<p>site</p>";
        std::ofstream(root / "content" / "a.txt") << "content";
        std::ofstream(root / SECRET_NAME) << SECRET;
        // The target is relative to the folder that holds the link, so content/up leads to the
        // root, and content/up/secret.txt is a real path to the secret.
        std::filesystem::create_directory_symlink("..", root / "content" / "up");
    }
    // remove_all deletes the link and does not follow it. After an abort no destructor runs, so
    // the folder stays behind.
    ~Folders() { std::filesystem::remove_all(root); }

    static constexpr const char* SECRET_NAME = "secret.txt";
    static constexpr const char* SECRET = "not for the web";
    // The process id keeps fuzzers that run side by side out of each other's folders.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brindel-fuzz-standin-" + std::to_string(::getpid()));
};

// Made on the first call and shared by all runs, which spares each input the work on the disk.
const Folders& folders() {
    static const Folders FOLDERS;
    return FOLDERS;
}

// Judges by the body alone: whatever the target looks like, an answer that equals the secret stops
// the fuzzer.
void requestPage(standin::StandIn& server, const std::string& target) {
    if (server.web().handle(standin::WebRequest(target)).body == Folders::SECRET) {
        std::cerr << "the web host served a file outside its folders for " << target << '\n';
        std::abort();
    }
}

// Server and clients are made anew for each script, so accounts, tables and tokens do not pass
// from one input to the next.
void run(const std::vector<Step>& steps) {
    standin::StandIn server{{.contentFolder = (folders().root / "content").string(),
                             .siteFolder = (folders().root / "site").string(),
                             .sparringDelay = 500,
                             .sparringPace = 300,
                             .rejoinTime = 3000,
                             .callTime = 3000,
                             .tournamentDelay = 2000,
                             .roundDelay = 500}};
    Client ann(server, 0);
    Client bob(server, 1);
    Client cem(server, 2);
    const std::array<Client*, LINKS> clients{&ann, &bob, &cem};
    for (Client* client : clients) client->logIn(false);

    for (const Step& step : steps) {
        Client& client = *clients[step.link()];
        switch (step.kind()) {
            case SEND:
                // A target for the web host goes there untouched, while bytes for a link have
                // their placeholders filled in first.
                step.isWeb() ? requestPage(server, step.bytes) : client.send(resolved(step.bytes, clients));
                break;
            case PLAY: client.play(); break;
            // Ordinary waits reach 14 x 250 = 3500 ms, just past the rejoin and call times of 3000
            // ms, so a script can land on either side of them.
            case WAIT: server.advance(step.parameter() == LAST_PARAMETER ? 60'000 : step.parameter() * 250); break;
            case DROP:
                client.drop();
                client.logIn(step.parameter() % 2 == 1);
                break;
        }
        // Every client reads, not just the one that acted, since a step of one player may bring
        // events to the others and change their game ids.
        for (Client* each : clients) each->listen();
    }
    // Whatever was begun runs to its end, with nobody left to hear it.
    for (Client* client : clients) client->drop();
    // Two minutes are far more than the rejoin time, so the dropped seats run out within this run.
    server.advance(120'000);
}

void writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::vector<Step>& steps) {
        std::ofstream(folder / name, std::ios::binary) << writeSteps(steps);
    };
    // The request keeps its placeholders when encoded; run() fills them in.
    const auto send = [](int link, const Request& request) { return Step{controlOf(link, SEND), encode(request)}; };
    const auto& samples = sampleRequests();

    std::vector<Step> everything;
    for (size_t index = 0; index < samples.size(); ++index) {
        // The sample goes out on link 0, and the wait after it lasts 8 x 250 = 2000 ms, time for
        // delayed reactions.
        write("request-" + std::to_string(index), {send(0, samples[index]), {controlOf(0, WAIT, 8)}});
        // The same samples once more in a single script, dealt to the three links in turn.
        everything.push_back(send(static_cast<int>(index % LINKS), samples[index]));
    }
    write("everything", everything);

    std::vector<Step> pages;
    // Plain pages, then ways to the secret: through the symbolic link, with dots and with
    // percent-encoded dots. An absolute address and paths of other kinds follow.
    for (const char* target : {"/", "/index.html", "/content/a.txt", "/content/up/secret.txt", "/../secret.txt",
                               "/content/%2e%2e/secret.txt", "http://127.0.0.1:9900/content//a.txt",
                               "/app/image.php?userId=local&pass=local-proxy-pass&method=getImage&url=x", "/events?a=1",
                               "/sites/facebook/", "/networks/vk/api.php?method=users.get"}) {
        pages.push_back({controlOf(WEB, SEND), target});
    }
    write("pages", pages);

    // Two players meet at a quick game and play it, with a drop, a rejoin and an undo on the way.
    const Request& quickGame = samples[4];
    // Relies on index 4 of the samples being the quick game. The same request from two links lets
    // the second meet the first.
    std::vector<Step> game{send(0, quickGame), send(1, quickGame)};
    for (int link : {0, 1}) {
        game.push_back(send(link, plugin(message("startGame"))));
        game.push_back(send(link, plugin(message("opponent"))));
    }
    for (int round = 0; round < 60; ++round) {
        // The two players take turns in the script whether or not it is their turn in the game, as
        // play() finds out what can be done.
        game.push_back({controlOf(round % 2, PLAY)});
        if (round == 9) game.push_back({controlOf(1, DROP, 1)});
        if (round == 17) game.push_back(send(0, plugin(message("undo"))));
        if (round == 30) game.push_back(send(1, plugin(message("resign").setInteger("type", 2))));
        // Each round ends with 500 ms, so the sixty rounds cover half a minute. The link bits mean
        // nothing to a WAIT.
        game.push_back({controlOf(2, WAIT, 2)});
    }
    write("game", game);

    // The three enter a tournament and let it run.
    std::vector<Step> tournament;
    for (int link = 0; link < LINKS; ++link) {
        tournament.push_back(send(link, plugin(message("joinTournament").setInteger("id", 1))));
    }
    // Forty waits of one second, against a tournament delay of 2000 ms and a round delay of 500
    // ms.
    for (int round = 0; round < 40; ++round) tournament.push_back({controlOf(0, WAIT, 4)});
    write("tournament", tournament);
}

}  // namespace

// libFuzzer calls this once before the first input. writeSeeds is handed over as the function that
// fills a corpus folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start(*argc, *argv, writeSeeds);
    return 0;
}

// Changes whole steps and fields instead of bytes, so lengths and frames stay valid and the
// changes reach the server's logic. By libFuzzer's contract the result replaces `data` in place
// and must not exceed maxSize. The choices made here come from `seed`.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    fuzz::MapMutator mutator(seed);
    std::vector<Step> steps = parseSteps({reinterpret_cast<const char*>(data), size});
    // One time in eight the plain byte mutator takes over, which also produces broken frames and
    // lengths.
    if (mutator.below(8) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const auto& samples = sampleRequests();
    const size_t at = steps.empty() ? 0 : mutator.below(steps.size());
    // An empty script has no step to pick, so it can only grow. Otherwise 3, 4 and 5 all fall to
    // the default, and half of the changes go into the contents of a request.
    switch (steps.empty() ? 0 : mutator.below(6)) {
        case 0: {
            const auto link = static_cast<int>(mutator.below(LINKS));
            // The new step goes in front of the chosen one: half the time a sample request, else a
            // PLAY, WAIT or DROP with any parameter.
            steps.insert(steps.begin() + static_cast<long>(at),
                         mutator.below(2) == 0
                             ? Step{controlOf(link, SEND), encode(samples[mutator.below(samples.size())])}
                             : Step{controlOf(link, static_cast<Kind>(1 + mutator.below(3)),
                                              static_cast<int>(mutator.below(LAST_PARAMETER + 1)))});
            break;
        }
        case 1: steps.erase(steps.begin() + static_cast<long>(at)); break;
        case 2: steps[at].control = static_cast<std::uint8_t>(mutator.below(256)); break;
        default: {
            std::vector<Request> requests = decodeRequests(steps[at].bytes);
            // Steps without bytes end up here too, as do web targets that do not decode as
            // requests.
            if (requests.empty()) return LLVMFuzzerMutate(data, size, maxSize);
            std::visit(
                [&](auto& request) {
                    using Type = std::decay_t<decltype(request)>;
                    // `if constexpr` is needed because each type has fields of its own, and a
                    // plain `if` would not compile. Types without a branch, such as PingRequest,
                    // come through unchanged.
                    if constexpr (std::is_same_v<Type, PluginRequest>) mutator.mutate(request.payload);
                    if constexpr (std::is_same_v<Type, LoginRequest>) mutator.mutate(request.login);
                    if constexpr (std::is_same_v<Type, QuickJoinRequest>) {
                        if (request.gameDetails) mutator.mutate(*request.gameDetails);
                    }
                    if constexpr (std::is_same_v<Type, JoinGameRequest>) mutator.mutate(request.gameId);
                    if constexpr (std::is_same_v<Type, JoinRoomRequest>) mutator.mutate(request.zoneName);
                    if constexpr (std::is_same_v<Type, PublicMessageRequest>) mutator.mutate(request.text);
                },
                requests[mutator.below(requests.size())]);
            steps[at].bytes = encodeAll(requests);
        }
    }
    const std::string script = writeSteps(steps);
    // `data` has not been touched up to here, so the byte mutator still starts from the original
    // input.
    if (script.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, script.data(), script.size());
    return script.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    run(parseSteps({reinterpret_cast<const char*>(data), size}));
    return 0;
}
