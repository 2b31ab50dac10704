#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <string_view>

#include "game/helper/SoundControlManager.h"
#include "support/Files.h"

namespace game {
namespace {

constexpr int RATE = 22050;

/// Each sound, as long as it is made.
struct Sound {
    std::string_view name;
    double seconds;
    /// Whether the sound begins with a blow, which must be heard at once.
    bool struck;
};

using Manager = SoundControlManager;
constexpr Sound SOUNDS[] = {{Manager::ApplauseSound, 1.9, false},   {Manager::BellSound, 1.2, true},
                            {Manager::BlankThrowSound, 0.65, true}, {Manager::DiceRollSound, 0.8, true},
                            {Manager::LaughSound, 1.1, false},      {Manager::CoinSound, 0.6, true},
                            {Manager::WhipSound, 0.34, false},      {Manager::AlarmSound, 0.9, true}};

platform::Bytes soundFile(const Sound& sound) {
    return support::contentFile("app/sounds/" + std::string(sound.name) + ".mp3").value();
}

/// The level of the loudest tenth of a second, in decibels.
double loudness(const std::vector<int16_t>& samples) {
    constexpr size_t WINDOW = RATE / 10;
    double most = 0;
    for (size_t start = 0; start + WINDOW <= samples.size(); start += WINDOW / 10) {
        most = std::max(most, std::inner_product(&samples[start], &samples[start] + WINDOW, &samples[start], 0.0));
    }
    return 10 * std::log10(most / WINDOW / INT16_MAX / INT16_MAX);
}

/// Decodes a sound as the desktop client does, into mono samples at the rate the sounds are made at.
class Decoder {
public:
    Decoder() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        _open = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(RATE, AUDIO_S16SYS, 1, 1024) == 0;
    }
    ~Decoder() {
        if (_open) Mix_CloseAudio();
        SDL_Quit();
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool open() const { return _open; }

    std::vector<int16_t> decode(const platform::Bytes& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        if (!chunk) return {};
        std::vector<int16_t> samples(chunk->alen / 2);
        std::memcpy(samples.data(), chunk->abuf, samples.size() * 2);
        Mix_FreeChunk(chunk);
        return samples;
    }

private:
    bool _open = false;
};

TEST(Sounds, DecodeShortEvenlyLoudAndNeitherClipNorClickNorLag) {
    const Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    size_t total = 0;
    for (const Sound& sound : SOUNDS) {
        SCOPED_TRACE(sound.name);
        const platform::Bytes file = soundFile(sound);
        total += file.size();
        const std::vector<int16_t> samples = decoder.decode(file);
        ASSERT_GT(samples.size(), RATE / 10U) << Mix_GetError();

        EXPECT_LT(samples.size(), 2U * RATE);
        EXPECT_NEAR(loudness(samples), -17, 1.5);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int sample) { return std::abs(sample) < 31000; }));
        // A sharp blow comes back band-limited, so it may rise a little before its first sample; a click is a leap.
        EXPECT_LT(std::abs(samples.front()), 1000);
        EXPECT_LT(std::abs(samples.back()), 100);
        if (sound.struck) {
            const auto heard =
                std::find_if(samples.begin(), samples.end(), [](int sample) { return std::abs(sample) > 1000; });
            EXPECT_LT(heard - samples.begin(), RATE / 100) << "the encoder's silence was left in front";
        }
    }
    EXPECT_LT(total, 100'000U);
}

/// What the info frame that opens an MP3 file tells a decoder: how many frames follow it, and how many samples of
/// the decoded stream to cut from its start and from its end.
struct InfoTag {
    size_t frames;
    size_t delay;
    size_t padding;
};

std::optional<InfoTag> readInfoTag(const platform::Bytes& file) {
    // The sounds are mono MPEG-2 layer III without checksums: the side information takes 9 bytes after the header,
    // and the Xing header that follows it has all four of its fields before the LAME tag.
    constexpr size_t XING = 13;
    constexpr size_t LAME = XING + 120;
    const auto at = [&](size_t offset) { return static_cast<size_t>(static_cast<unsigned char>(file[offset])); };
    const auto text = [&](size_t offset) { return std::string_view(file).substr(offset, 4); };
    if (file.size() < LAME + 36 || at(0) != 0xFF || at(1) != 0xF3 || (at(3) >> 6) != 3) return {};
    if ((text(XING) != "Xing" && text(XING) != "Info") || at(XING + 7) != 0x0F || text(LAME) != "LAME") return {};
    return InfoTag{(at(XING + 8) << 24) | (at(XING + 9) << 16) | (at(XING + 10) << 8) | at(XING + 11),
                   (at(LAME + 21) << 4) | (at(LAME + 22) >> 4), ((at(LAME + 22) & 0xF) << 8) | at(LAME + 23)};
}

TEST(Sounds, EveryDecoderKeepsTheWholeSound) {
    /// The samples in a frame, and the lag of a decoder's synthesis filter, which it adds to the tag's delay and
    /// takes off its padding.
    constexpr size_t FRAME = 576;
    constexpr size_t DECODER_DELAY = 529;
    const Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    for (const Sound& sound : SOUNDS) {
        SCOPED_TRACE(sound.name);
        const platform::Bytes file = soundFile(sound);
        const std::optional<InfoTag> tag = readInfoTag(file);
        ASSERT_TRUE(tag) << "no LAME tag";
        // Firefox cuts the padding past the decoder's lag two or three times over, and so the end of the sound:
        // there must be none, so that every decoder keeps the stream to its end.
        EXPECT_LE(tag->padding, DECODER_DELAY);
        const size_t kept = tag->frames * FRAME - tag->delay - std::max(tag->padding, DECODER_DELAY);
        const auto made = static_cast<size_t>(sound.seconds * RATE);
        EXPECT_GE(kept, made);
        EXPECT_LE(kept, made + RATE * 3 / 1000) << "more than a few milliseconds of silence after the sound";
        EXPECT_EQ(decoder.decode(file).size(), kept) << "the desktop keeps another length";
    }
}

}  // namespace
}  // namespace game
