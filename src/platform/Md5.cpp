/*
 * Computes an MD5 digest in memory: the input is copied and padded to whole 64-byte blocks, each
 * block is absorbed into four running words, and these are printed as hex. Word arithmetic is
 * unsigned and relies on wrapping modulo 2^32.
 */
#include "platform/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 4>;

constexpr size_t BLOCK_SIZE = 64;
constexpr size_t LENGTH_SIZE = 8;
constexpr int ROTATIONS[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The first 32 bits of the fractions of sin 1 to sin 64.
const std::array<Word, 64>& sines() {
    static const auto SINES = [] {
        std::array<Word, 64> words{};
        for (size_t i = 0; i < words.size(); ++i) {
            // The cast drops the fraction: sin 1 is about 0.84147, which gives 0xd76aa478.
            words[i] = static_cast<Word>(std::abs(std::sin(static_cast<double>(i + 1))) * 0x1p32);
        }
        return words;
    }();
    return SINES;
}

Word wordAt(std::string_view block, size_t index) {
    Word word = 0;
    // Lowest byte first, whatever the machine's own order. The index wraps at 16, so step 17 of
    // round 1 asks for 5 * 17 + 1 = 86 and reads word 6.
    for (size_t byte = 0; byte < 4; ++byte) {
        word |= Word{static_cast<unsigned char>(block[index % 16 * 4 + byte])} << (8 * byte);
    }
    return word;
}

void absorb(State& state, std::string_view block) {
    auto [a, b, c, d] = state;
    for (size_t step = 0; step < 64; ++step) {
        const size_t round = step / 16;
        Word sum = a + sines()[step];
        switch (round) {
            case 0: sum += ((b & c) | (~b & d)) + wordAt(block, step); break;
            case 1: sum += ((d & b) | (~d & c)) + wordAt(block, 5 * step + 1); break;
            case 2: sum += (b ^ c ^ d) + wordAt(block, 3 * step + 5); break;
            default: sum += (c ^ (b | ~d)) + wordAt(block, 7 * step); break;
        }
        // The old `a` is already in `sum`, and `b` must move to `c` before it changes.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, ROTATIONS[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// The 0x80 byte is added even to a full block. 55 bytes still fit one block (55 + 1 + 8 = 64),
// while 56 bytes grow to 128.
std::string padded(std::string_view bytes) {
    std::string message(bytes);
    message += '\x80';
    while ((message.size() + LENGTH_SIZE) % BLOCK_SIZE != 0) message += '\0';
    // The length counts the input's bits without the padding, and is stored lowest byte first.
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    for (size_t byte = 0; byte < LENGTH_SIZE; ++byte) message += static_cast<char>(bits >> (8 * byte));
    return message;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    const std::string message = padded(bytes);
    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (size_t at = 0; at < message.size(); at += BLOCK_SIZE) {
        absorb(state, std::string_view(message).substr(at, BLOCK_SIZE));
    }

    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const Word word : state) {
        // Bytes go out lowest first, but each with its high digit first: 0x67452301 prints as
        // 01234567.
        for (int shift = 0; shift < 32; shift += 8)
            hex += {DIGITS[word >> (shift + 4) & 15], DIGITS[word >> shift & 15]};
    }
    return hex;
}

}  // namespace platform
