/*
 * Sets up an engine with a scene on a test platform and records the faults reported while a test
 * runs. The platform's work is done only when the test moves it on, which decoded() does with
 * settle(), so a texture can be had in a single call. EngineTest fixes the platform to the fake
 * one and makes its graphics easy to reach.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Quad.h"
#include "engine/Texture.h"
#include "platform/Guard.h"
#include "support/FakePlatform.h"

namespace engine {

/// An engine on a test platform. An exception that a test does not take out of `faults` fails it.
template <class Platform>
class EngineOn : public testing::Test {
protected:
    using Phase = platform::PointerEvent::Phase;

    ~EngineOn() override { EXPECT_THAT(faults, testing::IsEmpty()); }

    Texture decoded(platform::Bytes file, DecodeOptions options = {}) {
        Texture texture;
        // The handle is held until settle() has run the callback. A file that can't be decoded
        // gives a texture that tests as false.
        const Handle decoding = Texture::decode(
            std::move(file), [&](Texture done) { texture = std::move(done); }, options);
        world.settle();
        return texture;
    }

    static Quad& quadIn(Node& parent, const Rect& box, Color color = WHITE) {
        Quad& quad = parent.add<Quad>(box.width, box.height, color);
        quad.setPosition(box.origin());
        return quad;
    }

    std::vector<std::string> faults;
    // Declared before the platform and the engine, so that faults from building them are recorded
    // too.
    Handle faultListener = platform::faults().connect([this](std::string_view what) { faults.emplace_back(what); });
    Platform world{{.size = {800, 600}}};
    Engine engine{world};
    Node& scene = engine.scene();
};

class EngineTest : public EngineOn<support::FakePlatform> {
protected:
    Texture picture(int width, int height) { return decoded(support::FakeImageCodec::png(width, height)); }

    support::FakeGraphics& graphics = world.fakeGraphics();
};

}  // namespace engine
