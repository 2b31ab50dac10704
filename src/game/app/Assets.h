#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Image.h"
#include "engine/TextureAtlas.h"
#include "platform/Handle.h"

namespace engine {
class Xml;
}

namespace game {

/// The seven atlases and the five layout templates.
///
/// Everything asked for here is content that the program requires. What is missing is reported as a fault
/// (`platform::faults`) and comes back empty, so that one missing picture does not take a whole screen with it.
class Assets {
public:
    Assets() = delete;

    /// Starts reading and decoding the atlases ahead of `init`, where they are the program's own files. It
    /// counts nothing and shows nothing: `init` does that, at its moment.
    static void loadAhead();
    /// Loads the atlases on the first call, for 100 start-up points. Only the latest `done` runs: when they
    /// are there, which may be at once. The handle ends the wait: `done` is dropped, and no more points are
    /// counted for it. An atlas that failed is tried again by the next call.
    static platform::Handle init(std::function<void()> done);

    static const engine::TextureAtlas& getAtlas(std::string_view name);
    static std::shared_ptr<engine::Image> getImage(std::string_view atlas, std::string_view texture);
    /// The region of that name in whichever atlas holds it.
    static engine::Texture getTexture(std::string_view name);
    static std::shared_ptr<engine::Image> getTextureImage(std::string_view name);
    /// Whether any atlas holds the region; for names that come from outside.
    static bool hasTexture(std::string_view name);

    /// The template's root element.
    static const engine::Xml& getTemplate(std::string_view name);
};

}  // namespace game
