// Opens and closes a real window, as the desktop's tests do, and then loses a block of its own. The leak check at
// the end must report that block, and that block alone: a GL driver that was loaded for the window and that leaves
// memory of its own behind must neither hide it nor be taken for it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SystemClock.h"
#include "platform/desktop/SdlWindow.h"

namespace {

/// A size that nothing else allocates, so that the report can be told apart.
constexpr std::size_t OWN_LEAK_BYTES = 4242;

void* volatile lost = nullptr;

TEST(OwnLeak, IsReportedAfterAWindowHasComeAndGone) {
    ASSERT_EQ(::setenv("SDL_VIDEODRIVER", "offscreen", 1), 0);
    {
        platform::SystemClock clock;
        platform::SdlWindow window{clock, platform::PixelSize{64, 64}};
    }
    lost = std::malloc(OWN_LEAK_BYTES);
    lost = nullptr;
}

}  // namespace
