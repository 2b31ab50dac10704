#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "game/helper/SoundControlManager.h"
#include "support/Files.h"

namespace game {
namespace {

constexpr size_t HEADER_SIZE = 44;
constexpr size_t RATE = 22050;

/// The level of the loudest tenth of a second, in decibels.
double loudness(const std::vector<int16_t>& samples) {
    constexpr size_t WINDOW = RATE / 10;
    double most = 0;
    for (size_t start = 0; start + WINDOW <= samples.size(); start += WINDOW / 10) {
        most = std::max(most, std::inner_product(&samples[start], &samples[start] + WINDOW, &samples[start], 0.0));
    }
    return 10 * std::log10(most / WINDOW / INT16_MAX / INT16_MAX);
}

TEST(Sounds, AreShortEvenlyLoudAndNeitherClipNorClick) {
    using Manager = SoundControlManager;
    size_t total = 0;
    for (const std::string_view name :
         {Manager::ApplauseSound, Manager::BellSound, Manager::BlankThrowSound, Manager::DiceRollSound,
          Manager::LaughSound, Manager::CoinSound, Manager::WhipSound, Manager::AlarmSound}) {
        SCOPED_TRACE(name);
        const platform::Bytes wav = support::contentFile("app/sounds/" + std::string(name) + ".wav").value();
        ASSERT_GT(wav.size(), HEADER_SIZE);
        total += wav.size();
        std::vector<int16_t> samples((wav.size() - HEADER_SIZE) / 2);
        std::memcpy(samples.data(), wav.data() + HEADER_SIZE, samples.size() * 2);

        EXPECT_LT(samples.size(), 2 * RATE);
        EXPECT_NEAR(loudness(samples), -17, 1.5);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int sample) { return std::abs(sample) < 31000; }));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 100);
    }
    EXPECT_LT(total, 400'000U);
}

}  // namespace
}  // namespace game
