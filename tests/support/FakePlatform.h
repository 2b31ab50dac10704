#pragma once

#include "platform/DeviceServices.h"
#include "platform/KeyboardTextInput.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "support/FakeAudio.h"
#include "support/FakeBundle.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/FakeGraphics.h"
#include "support/FakeHttp.h"
#include "support/FakeImageCodec.h"
#include "support/FakeNetwork.h"
#include "support/FakeOptions.h"
#include "support/FakePage.h"
#include "support/FakeStorage.h"
#include "support/FakeTextRasterizer.h"
#include "support/FakeWindow.h"

namespace support {

struct FakeSetup {
    platform::PixelSize size{1440, 960};
    /// With parameters the program runs in a page; without, on a device.
    std::optional<platform::PageBridge::Parameters> page;
    platform::DeviceFacts device{
        .description = "Linux", .architecture = "x86", .language = "en", .deviceId = "device-1"};
    std::uint64_t seed = 1;
};

/// The outside world of a test: nothing happens, and no time passes, until the test lets it.
/// It is the current platform while it lives.
class FakePlatform : public platform::Platform {
public:
    using Key = platform::KeyboardTextInput::Key;
    using Phase = platform::PointerEvent::Phase;

    explicit FakePlatform(FakeSetup setup = {});

    FakeWindow& window() override { return _window; }
    FakeDevice& device() override { return _device; }
    platform::DeviceServices& services() override { return _services; }
    FakeClock& clock() override { return _clock; }
    platform::Random& random() override { return _random; }
    FakeHttp& http() override { return _http; }
    FakeNetwork& network() override { return _network; }
    FakeOptions& options() override { return _options; }
    FakeStorage& storage() override { return _storage; }
    FakeBundle& bundle() override { return _bundle; }
    FakeAudio& audio() override { return _audio; }
    platform::KeyboardTextInput& textInput() override { return _textInput; }
    FakePage* page() override { return _page ? &*_page : nullptr; }

    // What makes pixels; `PixelPlatform` puts the desktop's in their place.
    platform::Graphics& graphics() override { return _graphics; }
    platform::ImageCodec& images() override { return _images; }
    platform::TextRasterizer& text() override { return _text; }
    FakeGraphics& fakeGraphics() { return _graphics; }
    FakeImageCodec& fakeImages() { return _images; }
    FakeTextRasterizer& fakeText() { return _text; }

    /// Delivers all that is due, and all that follows from it at once, with a frame after it. No time passes.
    void settle();
    /// Lets time pass, with every frame and delivery that falls into it.
    void advance(platform::Milliseconds span);
    /// Lets time pass until the condition holds, `limit` at most. Answers whether it holds.
    bool advanceUntil(const std::function<bool()>& condition, platform::Milliseconds limit = 60'000);

    // Input, in the window's pixels. Each is delivered at once and then settles.
    void pointer(Phase phase, float x, float y, int id = 0);
    void tap(float x, float y);
    void wheel(float x, float y, float notches);
    void type(std::string_view text);
    void press(Key key);

private:
    void runDue(bool frameOwed);

    FakeClock _clock;
    FakeWindow _window;
    FakeDevice _device;
    platform::DeviceServices _services;
    platform::SeededRandom _random;
    FakeHttp _http{_clock};
    FakeNetwork _network{_clock};
    FakeOptions _options;
    FakeStorage _storage{_clock};
    FakeBundle _bundle{_clock};
    FakeAudio _audio;
    platform::KeyboardTextInput _textInput;
    std::optional<FakePage> _page;
    FakeGraphics _graphics;
    FakeImageCodec _images{_clock};
    FakeTextRasterizer _text;
};

}  // namespace support
