/*
 * Decodes a piece of server frames into events, alters some of them at random, encodes them all
 * again and joins the result into what goes out. A chosen event has a field or an entry of its
 * payload map replaced; mutate and strange call each other to reach into nested maps. Apart from
 * that, a frame may be kept in _held, which outlives the call, so it can come out in a later
 * piece. Every choice draws from the one generator, so an added or dropped draw shifts all later
 * choices under the same seed.
 */
#include "soak/Tamper.h"

#include <climits>
#include <utility>
#include <variant>

#include "net/Frames.h"
#include "platform/Overloaded.h"

namespace soak {
namespace {

using platform::Overloaded;

constexpr double MUTATE = 0.08;
// Drawn only while no frame is held, so at most one waits at a time.
constexpr double HOLD = 0.03;
/// How deep a change reaches into nested maps.
constexpr int DEPTH = 3;

}  // namespace

std::string Tamper::operator()(std::string bytes) {
    if (!enabled) {
        // A frame still held from an earlier call was sent before these bytes, so it goes out
        // ahead of them.
        if (_held) bytes = *std::exchange(_held, std::nullopt) + bytes;
        return bytes;
    }
    std::vector<net::Event> events;
    try {
        // The decoder lives for one call only, so a frame split over two calls would not be
        // joined.
        net::EventDecoder decoder;
        decoder.append(bytes);
        while (auto event = decoder.next()) events.push_back(std::move(*event));
    } catch (const net::WireError&) {
        // The piece passes unchanged, even if some events were decoded before the error, and a
        // held frame goes on waiting.
        return bytes;
    }

    std::string out;
    for (net::Event& event : events) {
        if (chance(MUTATE)) {
            // One event can add two to the count: here, and again if its frame is held below.
            ++_count;
            std::visit(Overloaded{
                           [&](net::PluginMessageEvent& message) { mutate(message.payload); },
                           [&](net::CreateOrJoinGameResponse& response) {
                               if (chance(0.3)) response.gameId = strangeNumber();
                               mutate(response.gameDetails);
                           },
                           [&](net::JoinRoomEvent& join) { join.roomId = strangeNumber(); },
                           [&](net::LeaveRoomEvent& leave) { leave.roomId = strangeNumber(); },
                           [&](net::PublicMessageEvent& message) { message.text = strangeText(); },
                           [&](net::LoginResponse& login) { mutate(login.payload); },
                           [&](auto&) {},
                       },
                       event);
        }
        std::string frame = std::visit([](const auto& whole) { return net::encode(whole); }, event);
        // With frames A, B, C and A held, B can't be held too, so the output is B, A, C. If A ends
        // the piece, it waits for the next call.
        if (!_held && chance(HOLD)) {
            ++_count;
            _held = std::move(frame);
            continue;
        }
        out += frame;
        if (_held) out += *std::exchange(_held, std::nullopt);
    }
    return out;
}

// Changes one entry picked at random, or gives an empty map an action.
void Tamper::mutate(net::TypedMap& map, int depth) {
    const auto& entries = map.entries();
    if (entries.empty()) {
        map.setInteger("action", strangeNumber());
        return;
    }
    // Copied, because the key and value are still needed while the map is being changed.
    const net::TypedMap::Entry entry = entries[below(static_cast<int>(entries.size()))];
    // The action names the message: changing it mostly makes another message of the same payload.
    if (entry.key == "action" && chance(0.7)) return mutate(map, depth);
    if (chance(0.15)) {
        map.remove(entry.key);
    } else {
        map.set(entry.key, strange(entry.value, depth));
    }
}

net::TypedMap::Value Tamper::strange(const net::TypedMap::Value& value, int depth) {
    // Now and then a value of another type altogether.
    if (chance(0.15)) {
        switch (below(4)) {
            case 0: return strangeNumber();
            case 1: return strangeText();
            // Two times in three the list is empty, otherwise it is 2000 copies of one number.
            case 2: return std::vector<int>(below(3) ? 0 : 2000, strangeNumber());
            default: return net::TypedMap{};
        }
    }
    return std::visit(Overloaded{
                          [&](bool flag) -> net::TypedMap::Value { return !flag; },
                          [&](int) -> net::TypedMap::Value { return strangeNumber(); },
                          [&](const std::string&) -> net::TypedMap::Value { return strangeText(); },
                          [&](const std::vector<int>& numbers) -> net::TypedMap::Value {
                              std::vector<int> changed = numbers;
                              if (changed.empty() || chance(0.3)) {
                                  // The new length is 0 to 39. Going from 10 to 25 keeps the ten
                                  // and adds fifteen copies of one number; a smaller length cuts
                                  // the tail.
                                  changed.resize(below(40), strangeNumber());
                              } else {
                                  changed[below(static_cast<int>(changed.size()))] = strangeNumber();
                              }
                              return changed;
                          },
                          [&](const std::vector<std::string>& texts) -> net::TypedMap::Value {
                              std::vector<std::string> changed = texts;
                              if (changed.empty() || chance(0.3)) {
                                  changed.assign(below(40), strangeText());
                              } else {
                                  changed[below(static_cast<int>(changed.size()))] = strangeText();
                              }
                              return changed;
                          },
                          [&](const net::TypedMap& nested) -> net::TypedMap::Value {
                              net::TypedMap changed = nested;
                              // The outermost map has depth 0, so maps down to depth 3 are changed
                              // and deeper ones are copied as they are.
                              if (depth < DEPTH) mutate(changed, depth + 1);
                              return changed;
                          },
                          [&](const std::vector<net::TypedMap>& maps) -> net::TypedMap::Value {
                              std::vector<net::TypedMap> changed = maps;
                              if (changed.empty() || chance(0.3)) {
                                  // Either empties the list or brings it to 500 by repeating its
                                  // first map.
                                  changed.resize(below(2) ? 0 : 500, changed.empty() ? net::TypedMap{} : changed[0]);
                              } else if (depth < DEPTH) {
                                  mutate(changed[below(static_cast<int>(changed.size()))], depth + 1);
                              }
                              return changed;
                          },
                      },
                      value);
}

int Tamper::strangeNumber() {
    static constexpr int NUMBERS[] = {-1, 0,  1,  2,  6,  7,  15,   23,        24,      25,
                                      26, 27, 28, 30, 51, 99, 1000, 1'000'000, INT_MAX, INT_MIN};
    // One draw in five covers the whole int range; the other four share the 20 listed numbers,
    // about 4% each. The result may equal the value it replaces.
    if (chance(0.2)) return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(_random);
    return NUMBERS[below(std::size(NUMBERS))];
}

std::string Tamper::strangeText() {
    static const std::string TEXTS[] = {"",
                                        "\xff\xfe\xc3",
                                        "%s%n%d{0}",
                                        "<b>&amp;</b>",
                                        "مرحبا Ali 12",
                                        "\u202e\u200f\u2028",
                                        "-1",
                                        "1;2;3;",
                                        "0.99;25.15;",
                                        std::string(5000, 'W'),
                                        "http://",
                                        "javascript:alert(1)",
                                        "../../etc/passwd"};
    return TEXTS[below(std::size(TEXTS))];
}

}  // namespace soak
