/*
 * Builds the browser's services and starts the program on them. `runInBrowser` makes the one
 * `WebPlatform`, whose members stand behind the `Platform` interface, then passes the settings to
 * `start` and keeps what that returns. An exception from either step goes to the page's `fail`,
 * while reported faults are written to the browser's console.
 */
#include "platform/web/WebPlatform.h"

#include <random>

#include "platform/DeviceServices.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"
#include "platform/web/BrowserAudio.h"
#include "platform/web/BrowserDevice.h"
#include "platform/web/BrowserFolder.h"
#include "platform/web/BrowserImageCodec.h"
#include "platform/web/BrowserOptions.h"
#include "platform/web/CanvasText.h"
#include "platform/web/CanvasWindow.h"
#include "platform/web/FetchHttp.h"
#include "platform/web/HostingPage.h"
#include "platform/web/InputElement.h"
#include "platform/web/WebSocketNetwork.h"

namespace platform {
namespace {

void logFault(std::string_view what) {
    script::Value::global("console").call<void>("error", std::string(what));
}

class WebPlatform final : public Platform {
public:
    Window& window() override { return _window; }
    // The window owns the graphics, as they draw into its canvas's context.
    Graphics& graphics() override { return _window.graphics(); }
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
    TextInput& textInput() override { return _textInput; }
    PageBridge* page() override { return &_page; }

private:
    // Declared first, so faults are already logged while the members below are being made, and
    // still are while those are destroyed.
    Handle _faultLog = faults().connect(logFault);
    // Throws without WebGL; the members below are then not made, and the exception ends up in
    // `runInBrowser`.
    CanvasWindow _window;
    BrowserDevice _device;
    DeviceServices _services;
    SystemClock _clock;
    SeededRandom _random{std::random_device()()};
    FetchHttp _http;
    WebSocketNetwork _network;
    BrowserOptions _options;
    // One class serves as both `StorageFolder` and `Bundle`; the name passed here tells the two
    // apart.
    BrowserFolder _storage{"storage"};
    BrowserFolder _bundle{"bundle"};
    BrowserAudio _audio;
    BrowserImageCodec _images;
    CanvasText _text;
    InputElement _textInput;
    HostingPage _page;
};

}  // namespace

void runInBrowser(const std::function<std::shared_ptr<void>(std::string_view)>& start) {
    try {
        static WebPlatform platform;
        // Made second, so `start` runs with a complete platform. If it throws, the platform stays,
        // and only `program` counts as not made.
        static const std::shared_ptr<void> program = start(script::service("settings").as<std::string>());
    } catch (const std::exception& error) {
        script::service("fail")(std::string(error.what()));
    }
}

}  // namespace platform
