#pragma once

namespace platform {

class Audio;
class Bundle;
class Clock;
class Device;
class Graphics;
class Http;
class ImageCodec;
class KeyValueStore;
class Network;
class PageBridge;
class Random;
class StorageFolder;
class TextInput;
class TextRasterizer;
class Window;
struct DeviceServices;

/// Everything that the outside world offers. All of it is used, and calls back, on the one thread of the
/// frame loop, and nothing blocks that loop. A process has one platform, which outlives the game.
class Platform {
public:
    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    virtual Window& window() = 0;
    virtual Graphics& graphics() = 0;
    virtual Device& device() = 0;
    virtual DeviceServices& services() = 0;
    virtual Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual Http& http() = 0;
    virtual Network& network() = 0;
    virtual KeyValueStore& options() = 0;
    virtual StorageFolder& storage() = 0;
    virtual Bundle& bundle() = 0;
    virtual Audio& audio() = 0;
    virtual ImageCodec& images() = 0;
    virtual TextRasterizer& text() = 0;
    virtual TextInput& textInput() = 0;
    /// Null outside a page.
    virtual PageBridge* page() = 0;
};

/// The platform of this process.
Platform& current();

}  // namespace platform
