/*
 * Pins the wire format byte for byte, then checks that the decoder copes with any splitting of the
 * stream and throws on broken frames. A frame is a four-byte length followed by version, type and
 * body. Numbers in a body take seven bits per byte, and signed ones are zigzag coded: 1 is 02, -1
 * is 01, and 300 becomes 600, written d8 04. The last test covers how a TypedMap treats missing
 * keys and values of another type.
 */
#include "net/Frames.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

using namespace net;

/// "01 ff" as two bytes.
std::string bytes(const std::string& hex) {
    // Extraction skips any run of blanks, so the double spaces in the cases merely group fields,
    // and an empty string gives no bytes.
    std::istringstream digits(hex);
    std::string result;
    for (int byte = 0; digits >> std::hex >> byte;) result += static_cast<char>(byte);
    return result;
}

/// A frame around the given version, type and body.
std::string framed(const std::string& content) {
    const auto size = content.size();
    // The length is big-endian and does not count itself. Its top byte is fixed at zero, so the
    // content must stay below 16777216 bytes.
    return std::string{'\0', static_cast<char>(size >> 16), static_cast<char>(size >> 8), static_cast<char>(size)} +
           content;
}

// Feeds the stream in pieces of readSize bytes and takes out every finished frame after each
// piece; by default it all goes in at once. A readSize of 0 would never advance. Bytes of an
// unfinished last frame are not reported.
template <typename Frame>
std::vector<Frame> decode(std::string_view stream, size_t readSize = SIZE_MAX) {
    FrameDecoder<Frame> decoder;
    std::vector<Frame> frames;
    for (; !stream.empty(); stream.remove_prefix(std::min(readSize, stream.size()))) {
        decoder.append(stream.substr(0, readSize));
        while (auto frame = decoder.next()) frames.push_back(std::move(*frame));
    }
    return frames;
}

// Compares both directions with fixed bytes, because a mistake shared by encoder and decoder would
// survive a mere round trip.
template <typename Frame>
void expectPinned(const std::vector<std::pair<Frame, std::string>>& cases) {
    for (const auto& [frame, hex] : cases) {
        SCOPED_TRACE(hex);
        EXPECT_EQ(encode(frame), framed(bytes(hex)));
        EXPECT_EQ(decode<Frame>(framed(bytes(hex))), std::vector{frame});
    }
}

// Encoded as 01 01 61 01 02: one entry, a key of length 1, "a", the integer tag, and the value 1
// in zigzag form.
const TypedMap SMALL = TypedMap().setInteger("a", 1);

// A depth of 1 is an empty map and each further level wraps it once. The depth must be at least 1,
// or the recursion would not end.
TypedMap nested(int depth) {
    return depth == 1 ? TypedMap() : TypedMap().setTypedMap("m", nested(depth - 1));
}

TEST(Frames, RequestsKeepTheirBytes) {
    // Written out in full, so the length prefix is checked without the help of framed().
    EXPECT_EQ(encode(PingRequest{}), bytes("00 00 00 02 01 02"));
    // An optional field starts with 01 when present and 00 when absent: the second quick join ends
    // in 00 00 01 0a, which is no name, an empty map, and game id 5 as zigzag 10. Text lengths
    // count bytes, so "ş" has length 2.
    expectPinned<Request>({
        {LoginRequest{SMALL, "t"}, "01 01  01 01 61 01 02  01 74"},
        {JoinRoomRequest{"17"}, "01 03  02 31 37  00"},
        {LeaveRoomRequest{3, 300}, "01 04  06  d8 04"},
        {QuickJoinRequest{"B", "4", true, false, true, SMALL, SearchCriteria{"B", SMALL}},
         "01 05  01 01 42  01 01 34  01 01  01 00  01 01  01 01 01 61 01 02  01  01 01 42  01 01 01 61 01 02  00"},
        {QuickJoinRequest{.criteria = SearchCriteria{.gameId = 5}}, "01 05  00 00 00 00 00 00  01  00 00 01 0a"},
        {JoinGameRequest{7, true}, "01 06  0e  01"},
        {PluginRequest{"I", -1, 2, SMALL}, "01 07  01 49  01  04  01 01 61 01 02"},
        {PublicMessageRequest{1, 2, "ş"}, "01 08  02 04  02 c5 9f"},
        {UsersInRoomRequest{INT_MAX, INT_MIN}, "01 09  fe ff ff ff 0f  ff ff ff ff 0f"},
    });
}

TEST(Frames, EventsKeepTheirBytes) {
    // Holds one entry for each value type, whose tags run from 00 to 06 in the bytes below; tag 07
    // is then the unknown one among the broken frames.
    TypedMap everyType;
    everyType.setBoolean("b", true).setInteger("i", -2).setString("s", "x").setIntegerArray("j", {1, -1});
    everyType.setStringArray("t", {"y", ""}).setTypedMap("m", SMALL).setTypedMapArray("n", {{}, SMALL});
    expectPinned<Event>({
        {LoginResponse{true, "e", SMALL, "t"}, "01 81  01  01 65  01 01 61 01 02  01 74"},
        {PingResponse{}, "01 82"},
        {JoinRoomEvent{1, 2, "7"}, "01 83  02 04  01 37"},
        {LeaveRoomEvent{1, 2}, "01 84  02 04"},
        {CreateOrJoinGameResponse{true, "", 3, SMALL}, "01 85  01  00  06  01 01 61 01 02"},
        {PluginMessageEvent{everyType},
         "01 87  07  01 62 00 01  01 69 01 03  01 73 02 01 78  01 6a 03 02 02 01  01 74 04 02 01 79 00"
         "  01 6d 05 01 01 61 01 02  01 6e 06 02 00 01 01 61 01 02"},
        {PublicMessageEvent{"hi"}, "01 88  02 68 69"},
        {UsersInRoomResponse{1, 2, {"u"}}, "01 89  02 04  01 01 75"},
        {GenericErrorResponse{"e"}, "01 8a  01 65"},
        {ServerKickUserEvent{"e", {}}, "01 8b  01 65  00"},
    });
}

TEST(Frames, SplitAndJoinedReadsMakeNoDifferenceAndUnknownTypesAreSkipped) {
    const std::vector<Event> sent = {PingResponse{}, PublicMessageEvent{std::string(300, 'x')},
                                     PluginMessageEvent{nested(MAX_MAP_DEPTH)}};
    std::string stream;
    // A frame of unknown type f0 stands before each event. The decoder can step over it by its
    // length, without understanding the body.
    for (const Event& event : sent) stream += framed(bytes("01 f0 ff ff")) + encode(event);

    for (size_t readSize = 1; readSize <= stream.size(); ++readSize) {
        ASSERT_EQ(decode<Event>(stream, readSize), sent) << readSize;
    }
}

TEST(Frames, BrokenFramesAreRefused) {
    TypedMap wide;
    // The comparison includes the limit itself, so the map ends up one entry too large.
    for (size_t i = 0; i <= MAX_MAP_ENTRIES; ++i) wide.setBoolean(std::to_string(i), true);
    // Each case breaks one rule. A length of 00 10 00 01, which is 1048577, must be refused before
    // any body arrives. In the 33-bit number, the fifth byte 1f adds five bits to the 28 before
    // it. The text claims 3 bytes where its frame holds one, and must not borrow from the ping
    // behind it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"too large, known from the length alone", bytes("00 10 00 01")},
        {"empty", framed("")},
        {"no type", framed(bytes("01"))},
        {"another version", framed(bytes("02 82"))},
        {"missing field", framed(bytes("01 84 02"))},
        {"bytes left over", framed(bytes("01 82 00"))},
        {"boolean 2", framed(bytes("01 85 02 00 00 00"))},
        {"33-bit number", framed(bytes("01 84 ff ff ff ff 1f 00"))},
        {"endless number", framed(bytes("01 84 80 80 80 80 80 00 00"))},
        {"text that runs into the next frame", framed(bytes("01 88 03 68")) + encode(PingResponse{})},
        {"four billion users", framed(bytes("01 89 00 00 ff ff ff ff 0f"))},
        {"unknown tag", framed(bytes("01 87 01 01 61 07 00"))},
        {"too deep", encode(PluginMessageEvent{nested(MAX_MAP_DEPTH + 1)})},
        {"too many entries", encode(PluginMessageEvent{wide})},
        {"too many items", encode(UsersInRoomResponse{1, 1, std::vector<std::string>(MAX_LIST_ITEMS + 1)})},
    };
    for (const auto& [name, stream] : cases) EXPECT_THROW(decode<Event>(stream), WireError) << name;
}

TEST(Frames, InvalidUtf8IsRepaired) {
    // Of the four bytes, ff can never occur in UTF-8 and c5 lacks the byte that should follow it;
    // each becomes one U+FFFD, and the letters stay.
    EXPECT_EQ(decode<Event>(framed(bytes("01 88 04 61 ff 62 c5"))),
              std::vector<Event>{PublicMessageEvent{"a\uFFFDb\uFFFD"}});
}

TEST(TypedMap, AMissingKeyFailsAWrongTypeIsEmptyAndAKeyKeepsItsPlace) {
    TypedMap map;
    // The last call changes both value and type of "first" without moving it behind "second",
    // which is why it now reads as 0 when asked for as an integer.
    map.setInteger("first", 1).setInteger("second", 2).setString("first", "again");

    EXPECT_EQ(map.toString(), R"({first: "again", second: 2})");
    EXPECT_THROW(map.getInteger("third"), PayloadError);
    EXPECT_EQ(map.getInteger("first"), 0);
    EXPECT_FALSE(map.getBoolean("second"));
    EXPECT_EQ(map.getString("second"), "");
    EXPECT_TRUE(map.getTypedMapArray("second").empty());
}

}  // namespace
