/*
 * Loads a damaged sound, a text that is no sound and a real one, then checks which of them is
 * reported and which takes a mixer channel.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Guard.h"
#include "platform/desktop/SdlAudio.h"
#include "support/Files.h"

namespace {

using namespace platform;
using testing::HasSubstr;
using testing::Not;

TEST(DesktopAudio, ASoundThatCantBeDecodedIsToldOnceAndTheOthersStillPlay) {
    // Set before SdlAudio is built, so that SDL opens its dummy driver and needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> told;
    const Handle log = faults().connect([&told](std::string_view fault) { told.emplace_back(fault); });
    SdlAudio audio;
    // An MP3's header over what no decoder takes, and something that is no sound at all.
    audio.load("Bell", std::string("ID3\x04\0\0\0\0\0\0", 10) + std::string(4000, '\x55'));
    audio.load("Coin", "a sound, said the file");
    audio.load("Whip", support::contentFile("app/sounds/Whip.mp3").value());

    ASSERT_EQ(told.size(), 1U);
    EXPECT_THAT(told[0], HasSubstr("\"Bell\" can't be decoded"));
    EXPECT_THAT(told[0], Not(HasSubstr("Coin")));

    constexpr int ALL_VOICES = -1;
    audio.play("Bell");
    audio.play("Coin");
    // Mix_Playing(-1) counts the busy channels, so 0 means that neither bad sound took one, and 1
    // below is "Whip" alone.
    EXPECT_EQ(Mix_Playing(ALL_VOICES), 0);
    audio.play("Whip");
    EXPECT_EQ(Mix_Playing(ALL_VOICES), 1);
}

}  // namespace
