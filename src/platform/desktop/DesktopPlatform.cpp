/*
 * Builds the platform's parts into one object and runs its loop. Storage, bundle, image codec,
 * HTTP and network share `_inbox`; a call posted there pushes an SDL event, which ends the loop's
 * sleep. Each pass of `run()` sleeps, handles the input events, delivers the posted calls and lets
 * the window run a frame if one is due.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cmath>
#include <random>

#include "platform/DeviceServices.h"
#include "platform/Guard.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/OptionsFile.h"
#include "platform/desktop/PangoText.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/TcpNetwork.h"
#include "platform/gl/GlGraphics.h"

namespace platform {
namespace {

// Called on the posting thread, which `SDL_PushEvent` allows. The event carries no data; its
// arrival is the message.
void wakeLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

class SdlPlatform final : public DesktopPlatform {
public:
    explicit SdlPlatform(const DesktopOptions& options)
        : _window(_clock, options.size),
          _device(options),
          _options(options.dataFolder / "options"),
          _storage(options.dataFolder / "storage", _inbox),
          _bundle(options.bundleFolder, _inbox),
          _text(options.bundleFolder / "fonts") {}
    // Runs before the members are destroyed, so a late post from another thread no longer reaches
    // `wakeLoop`.
    ~SdlPlatform() override { _inbox->close(); }

    Window& window() override { return _window; }
    Graphics& graphics() override { return _graphics; }
    Device& device() override { return _device; }
    DeviceServices& services() override { return _services; }
    Clock& clock() override { return _clock; }
    Random& random() override { return _random; }
    Http& http() override { return _http; }
    Network& network() override { return _network; }
    KeyValueStore& options() override { return _options; }
    StorageFolder& storage() override { return _storage; }
    Bundle& bundle() override { return _bundle; }
    Audio& audio() override { return _audio; }
    ImageCodec& images() override { return _images; }
    TextRasterizer& text() override { return _text; }
    TextInput& textInput() override { return _input.textInput(); }
    PageBridge* page() override { return nullptr; }

    void run() override {
        _window.wakeIn(0);
        while (!_device.quitting()) {
            sleep();
            bool news = false;
            // `news` is set in the loop's step, so it turns true after each event, even one whose
            // handling failed inside `guarded`.
            for (SDL_Event event; SDL_PollEvent(&event); news = true) guarded([&] { _input.handle(event); });
            if (_inbox->deliver() || news) _window.wakeIn(0);
            _window.runFrameIfDue();
        }
    }

private:
    void sleep() const {
        constexpr Milliseconds LONGEST_SLEEP = 60'000;
        const Milliseconds limit = std::min(_window.timeToFrame().value_or(LONGEST_SLEEP), LONGEST_SLEEP);
        // Rounded up, because 0.4 ms would be cut to 0 and the loop would spin until the frame.
        // The null event leaves what arrived in the queue for `run()` to poll.
        if (limit > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(limit)));
    }

    // Members are built in this order: the clock before the window that takes it, `_inbox` before
    // its users, window and device before `_input`.
    SystemClock _clock;
    SdlWindow _window;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>(wakeLoop);
    GlGraphics _graphics;
    DesktopDevice _device;
    DeviceServices _services;
    SdlInput _input{_window, _device};
    SeededRandom _random{std::random_device()()};
    OptionsFile _options;
    DiskFolder _storage;
    DiskFolder _bundle;
    PangoText _text;
    SdlAudio _audio;
    DesktopImageCodec _images{_inbox};
    CurlHttp _http{_inbox};
    TcpNetwork _network{_inbox};
};

}  // namespace

std::unique_ptr<DesktopPlatform> DesktopPlatform::open(const DesktopOptions& options) {
    return std::make_unique<SdlPlatform>(options);
}

}  // namespace platform
