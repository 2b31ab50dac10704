#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "game/helper/SoundControlManager.h"
#include "support/Files.h"

namespace game {
namespace {

constexpr int RATE = 22050;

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
    using Manager = SoundControlManager;
    struct Case {
        std::string_view name;
        /// Whether the sound begins with a blow, which must be heard at once.
        bool struck;
    };
    const Decoder decoder;
    ASSERT_TRUE(decoder.open()) << Mix_GetError();
    size_t total = 0;
    for (const Case& sound :
         {Case{Manager::ApplauseSound, false}, Case{Manager::BellSound, true}, Case{Manager::BlankThrowSound, true},
          Case{Manager::DiceRollSound, true}, Case{Manager::LaughSound, false}, Case{Manager::CoinSound, true},
          Case{Manager::WhipSound, false}, Case{Manager::AlarmSound, true}}) {
        SCOPED_TRACE(sound.name);
        const platform::Bytes file = support::contentFile("app/sounds/" + std::string(sound.name) + ".mp3").value();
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

}  // namespace
}  // namespace game
