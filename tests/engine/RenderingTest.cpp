/*
 * Runs scenes against a fake window, clock, text drawer, image codec and graphics, and checks
 * counters instead of pixels: quads, draw calls, frames, texture bytes, reads and vertices. Time
 * passes only when a test advances it, so timers, decodes and the removal of unseen pictures
 * happen at known moments. Most picture tests follow one path: show, hide for longer than
 * UNSEEN_MS, see the memory go, show again and see what comes back and when. The last engine test
 * compares frames that reuse earlier work with ones painted afresh, and the packer is tested by
 * itself.
 */
#include <functional>
#include <random>

#include "AllocationCount.h"
#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/MovieClip.h"
#include "engine/ScrollView.h"
#include "engine/ShelfPacker.h"
#include "engine/Surface.h"
#include "engine/TextField.h"
#include "engine/TextureStore.h"
#include "engine/Timers.h"
#include "engine/Tween.h"

namespace engine {
namespace {

using Rendering = EngineTest;

TEST_F(Rendering, TextsPicturesAndClipsShareOneDrawCallAndGiveTheirMemoryBack) {
    Node& lobby = scene.add();
    {
        // Lives in this block alone, so that afterwards the nodes are what keeps the texture, and
        // removing the lobby lets it go.
        const Texture atlas = picture(2048, 1024);
        for (int i = 0; i < 100; ++i) {
            Node& cell = lobby.add();
            // Ten columns of 80 by ten rows of 60 fill the screen of 800 x 600, so no cell is
            // skipped as out of sight.
            cell.setPosition(static_cast<float>(i % 10 * 80), static_cast<float>(i / 10 * 60));
            cell.setClip(Rect{0, 0, 70, 50});
            cell.add<Image>(atlas);
            if (i % 3 == 0) cell.add<Image>(picture(100, 100));
            cell.add<TextField>(Size{70, 50}, std::to_string(i), TextStyle{});
        }
    }
    world.advance(100);
    // 100 atlas pictures, 100 texts and 34 small pictures, for i = 0, 3 to 99. Neither the hundred
    // clips nor the change of textures may break the batch.
    EXPECT_EQ(graphics.quads(), 234U);
    EXPECT_EQ(graphics.drawCalls(), 1U);

    lobby.removeFromParent();
    world.advance(100);
    EXPECT_EQ(graphics.textureBytes(), 0U);
}

TEST_F(Rendering, WhatIsOutOfSightCostsNoRasterAndNoFrame) {
    auto& view = scene.add<ScrollView>(Size{200, 100}, ScrollDirection::VERTICAL);
    // Rows of 40 in a view of 100: the first three, from 0, 40 and 80, are at least partly in
    // sight, hence three texts drawn below.
    for (int i = 0; i < 50; ++i) view.append(std::make_shared<TextField>(Size{200, 40}, "row", TextStyle{}));
    const auto clip = std::make_shared<MovieClip>(std::vector{picture(20, 20), picture(20, 20)});
    view.append(clip);
    clip->play();
    // Past the right edge at 800. The tween further down changes only its y, so it never comes
    // into sight.
    Quad& beyond = quadIn(scene, {900, 0, 10, 10});
    world.advance(100);
    EXPECT_EQ(world.fakeText().drawn, 3);

    const int frames = graphics.framesDrawn();
    const Handle moving = tween(beyond, 500, {.y = 300});
    // Hidden and shown again before time moves on, which leaves nothing to draw.
    view.setVisible(false);
    view.setVisible(true);
    world.advance(1000);
    EXPECT_EQ(graphics.framesDrawn(), frames);
    // Nothing in sight is moving, so no frame is due, although the tween and the clip were
    // started.
    EXPECT_EQ(world.window().nextFrame(), support::FakeClock::NEVER);

    view.scrollTo(view.maxScroll());
    world.advance(1000);
    EXPECT_NEAR(graphics.framesDrawn() - frames, 15, 1) << "the clip runs once it is in sight";
}

TEST_F(Rendering, InTheBackgroundTimeAndMotionGoOnUndrawnUntilTheApplicationComesBack) {
    Quad& quad = quadIn(scene, {0, 0, 10, 10});
    world.advance(100);
    int rings = 0;
    // Due at 300, 600 and 900 ms, hence three rings in the 1000 ms in the background.
    const Handle timer = every(300, [&rings] { ++rings; });
    const Handle moving = tween(quad, 500, {.y = 300});

    world.device().activeChanged.emit(false);
    const int frames = graphics.framesDrawn();
    world.advance(1000);
    EXPECT_EQ(graphics.framesDrawn(), frames);
    EXPECT_EQ(rings, 3);
    EXPECT_EQ(quad.y(), 300);

    world.device().activeChanged.emit(true);
    world.advance(100);
    // One frame catches up with all that changed meanwhile; the frames missed are not made up for.
    EXPECT_EQ(graphics.framesDrawn(), frames + 1);
}

TEST_F(Rendering, ADraggedNodeIsDrawnAtThePointerAtOnceAndNothingIsAllocated) {
    Quad& checker = quadIn(scene, {0, 0, 40, 40});
    // Moves the node's corner straight to the pointer, without keeping the offset at which it was
    // grabbed, so the vertex checked below equals the pointer's x.
    const Handle dragging = checker.onTouch([&](const Touch& touch) { checker.setPosition(touch.locationIn(scene)); });
    auto& clip = scene.add<MovieClip>(std::vector{picture(20, 20), picture(20, 20)});
    clip.setPosition(100, 100);
    clip.play();
    auto& label = scene.add<TextField>(Size{200, 40}, "Your turn", TextStyle{});
    const Handle sliding = tween(label, 5000, {.x = 500, .alpha = 0.5F});
    world.pointer(Phase::DOWN, 10, 10);
    // Lets buffers grow to their working size, so that the count taken next covers steady running
    // only.
    world.advance(200);

    const std::size_t before = allocationCount();
    for (float x = 11; x < 60; ++x) {
        world.pointer(Phase::MOVE, x, 10);
        // Read before the clock moves: the touch itself must bring the new position to the screen,
        // not the next regular frame. The checker was added first, so the first vertex is its own.
        ASSERT_EQ(graphics.vertices().front().x, x);
        world.advance(17);
    }
    // Covers the drag as well as the clip and the sliding label, which ran on through all the
    // moves.
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(Rendering, PicturesAndTextsComeBackAfterALostContext) {
    scene.add<Image>(picture(1000, 800));
    Node& dropped = scene.add<Image>(picture(50, 50));
    auto& label = scene.add<TextField>(Size{200, 40}, "before", TextStyle{});
    world.advance(100);
    const std::size_t bytes = graphics.textureBytes();

    graphics.loseContext();
    // All three changes happen while there is no context, so none of them can reach video memory
    // until it is restored.
    dropped.removeFromParent();
    scene.add<Image>(picture(60, 60));
    label.setText("meanwhile");
    world.advance(100);
    const int frames = graphics.framesDrawn();
    graphics.restoreContext();
    world.advance(100);

    EXPECT_GT(graphics.framesDrawn(), frames);
    // The large picture, the new small one and the label. The byte count is the same as before, as
    // small pictures share a page rather than taking memory of their own size.
    EXPECT_EQ(graphics.quads(), 3U);
    EXPECT_EQ(graphics.textureBytes(), bytes);
}

TEST_F(Rendering, APictureThatNoFrameDrawsLeavesVideoMemoryAndIsBackBeforeAFrameShowsIt) {
    // Can be decoded again from its file, so it may leave video memory; the picture added next
    // can't, and must stay.
    auto& atlas = scene.add<Image>(decoded(support::FakeImageCodec::png(1000, 800), {.reloadable = true}));
    auto& kept = scene.add<Image>(picture(500, 500));
    world.advance(100);
    const std::size_t both = graphics.textureBytes();
    const std::size_t keptBytes = 500 * 500 * 4;

    atlas.setVisible(false);
    kept.setVisible(false);
    // Stops 100 ms short of the limit; the next step goes 100 ms past it.
    world.advance(TextureStore::UNSEEN_MS - 100);
    EXPECT_EQ(graphics.textureBytes(), both) << "a picture put away a moment ago is still at hand";
    world.advance(200);
    EXPECT_EQ(graphics.textureBytes(), keptBytes) << "only what can be decoded again leaves";

    // Out of video memory it is not brought back by a lost context, only when it is wanted.
    graphics.loseContext();
    graphics.restoreContext();
    world.advance(100);
    EXPECT_EQ(graphics.textureBytes(), keptBytes);

    atlas.setVisible(true);
    kept.setVisible(true);
    // Gives the new frame a mark of its own: a first vertex at 10 can't come from a frame drawn
    // before the picture went.
    atlas.setX(10);
    const int frames = graphics.framesDrawn();
    // Taking the figure starts it afresh, so the one read below covers only the frames since the
    // picture was shown again. Two as the lowest means that no frame went out with the atlas
    // missing.
    graphics.takeFewestQuads();
    world.advance(100);
    EXPECT_GT(graphics.framesDrawn(), frames);
    EXPECT_EQ(graphics.takeFewestQuads(), 2U) << "a frame shows without its picture";
    EXPECT_EQ(graphics.vertices().front().x, 10);
    EXPECT_EQ(graphics.textureBytes(), both);
}

TEST_F(Rendering, ATweenThatBeginsWhileItsPictureComesBackIsFirstSeenFromItsStart) {
    auto& dialog = scene.add<Image>(decoded(support::FakeImageCodec::png(400, 300), {.reloadable = true}));
    Quad& clock = quadIn(scene, {0, 500, 10, 10});
    // Something in sight that keeps moving, so frames go on being due while the dialog's picture
    // is decoded.
    const Handle ticking = tween(clock, 100'000, {.x = 700});
    dialog.setVisible(false);
    world.advance(TextureStore::UNSEEN_MS + 100);
    ASSERT_EQ(graphics.textureBytes(), 0U);

    // Longer than several frames, so a tween that ran on during the decode would be seen well past
    // its start.
    world.fakeImages().decodeTime = 80;
    dialog.setVisible(true);
    dialog.setX(100);
    const Handle opening = tween(dialog, 300, {.x = 400});
    const float started = clock.x();
    // Steps by single milliseconds to stop at the very first frame after the picture is wanted,
    // before the motion goes further.
    const int frames = graphics.framesDrawn();
    while (graphics.framesDrawn() == frames) world.advance(1);

    EXPECT_EQ(graphics.quads(), 2U);
    // The first frame shown may be one frame into the motion, no more.
    EXPECT_LT(graphics.vertices().front().x, 100 + 300 * 20 / 300.0F) << "the opening's first frames are lost";
    // 20 ms take the clock 0.14 units on. Had it run through the decode of 80 ms, it would be 0.56
    // on, so it must have been held along with the dialog.
    EXPECT_LT(clock.x() - started, 700 * 20 / 100'000.0F) << "what moves meanwhile waits as well";
    world.advance(400);
    EXPECT_EQ(dialog.x(), 400);
}

TEST_F(Rendering, WhatAHiddenScreenDrawsCanBeAskedBackAheadOfItsFirstFrame) {
    Node& screen = scene.add();
    // The two ways back differ: this picture has to be decoded again, while the parkable one keeps
    // its pixels in main memory.
    screen.add<Image>(decoded(support::FakeImageCodec::png(400, 300), {.reloadable = true}));
    screen.add<Image>(decoded(support::FakeImageCodec::png(600, 300), {.parkable = true}));
    world.advance(100);
    const std::size_t both = graphics.textureBytes();
    screen.setVisible(false);
    world.advance(TextureStore::UNSEEN_MS + 100);
    ASSERT_EQ(graphics.textureBytes(), 0U);

    world.fakeImages().decodeTime = 80;
    engine.prepare(screen);
    // Checked before time moves, so it counts only what needs no decode. The other picture follows
    // within the 100 ms, after its decode of 80.
    EXPECT_EQ(graphics.textureBytes(), 600U * 300 * 4) << "parked pixels come back at once";
    world.advance(100);
    EXPECT_EQ(graphics.textureBytes(), both);

    const int frames = graphics.framesDrawn();
    screen.setVisible(true);
    world.advance(20);
    // With both pictures back, the first frame comes at once and holds both.
    EXPECT_EQ(graphics.framesDrawn(), frames + 1);
    EXPECT_EQ(graphics.quads(), 2U);
}

TEST_F(Rendering, APictureDecodedOnceWaitsInMainMemoryWhileNoFrameDrawsIt) {
    auto& clip = scene.add<Image>(decoded(support::FakeImageCodec::png(760, 1368), {.parkable = true}));
    auto& small = scene.add<Image>(decoded(support::FakeImageCodec::png(40, 40), {.parkable = true}));
    world.advance(100);
    const std::size_t both = graphics.textureBytes();

    clip.setVisible(false);
    small.setVisible(false);
    world.advance(TextureStore::UNSEEN_MS + 100);
    // The large picture's 760 x 1368 pixels at four bytes are gone. The small one shares its page
    // with others, and moving it out would free nothing.
    EXPECT_EQ(graphics.textureBytes(), both - 760 * 1368 * 4) << "a picture of its own leaves; one in a page stays";
    // Parking reads the pixels back from video memory, once for the picture that left and not at
    // all for the one that stayed.
    EXPECT_EQ(graphics.reads(), 1);

    // No decode brings it back, and no frame waits for it.
    world.fakeImages().decodeTime = 1'000'000;
    clip.setVisible(true);
    small.setVisible(true);
    const int frames = graphics.framesDrawn();
    world.advance(20);
    EXPECT_EQ(graphics.framesDrawn(), frames + 1);
    EXPECT_EQ(graphics.quads(), 2U);
    EXPECT_EQ(graphics.textureBytes(), both);

    // A lost context meanwhile leaves the parked pixels as they are.
    clip.setVisible(false);
    world.advance(TextureStore::UNSEEN_MS + 100);
    // What the lost context took with it is decoded again, so decodes have to finish once more.
    world.fakeImages().decodeTime = 0;
    graphics.loseContext();
    graphics.restoreContext();
    world.advance(100);
    clip.setVisible(true);
    world.advance(20);
    EXPECT_EQ(graphics.quads(), 2U);
    EXPECT_EQ(graphics.textureBytes(), both);
}

TEST_F(Rendering, APictureThatCanBeDecodedAgainIsHeldAtTheDensityThatTheScreenShows) {
    const auto atlasFile = support::FakeImageCodec::png(1000, 800);
    const DecodeOptions reloadable{.density = 2, .reloadable = true};
    world.fakeImages().setHalving(true);
    engine.textures()->setHalfDensityEnough(true);
    // Halved on the way: 500 x 400 pixels at four bytes, while size() still gives the file's 1000
    // x 800 texels over the density of 2.
    const Texture atlas = decoded(atlasFile, reloadable);
    // Frame atlases are decoded once per run, so they are whole from the first.
    const Texture once = decoded(atlasFile, {.density = 2});
    const std::size_t onceBytes = 1000U * 800 * 4;
    EXPECT_EQ(graphics.textureBytes(), 500U * 400 * 4 + onceBytes);
    EXPECT_EQ(atlas.size(), (Size{500, 400})) << "the texels are counted as in the file";

    // The lower right quarter, as an atlas names it in the file's texels.
    auto& corner =
        scene.add<Image>(atlas.withRegion({.texels = {500, 400, 500, 400}, .density = 2, .size = {250, 200}}));
    const auto drawnPart = [&] {
        // Starts inside out, so that the first vertex sets every edge. width and height hold the
        // largest u and v here, not an extent: the lower right quarter gives {0.5, 0.5, 1, 1}.
        Rect part{1, 1, 0, 0};
        for (const platform::Vertex& vertex : graphics.vertices()) {
            part.x = std::min(part.x, vertex.u);
            part.y = std::min(part.y, vertex.v);
            part.width = std::max(part.width, vertex.u);
            part.height = std::max(part.height, vertex.v);
        }
        return part;
    };
    const Rect quarter{0.5F, 0.5F, 1, 1};
    world.advance(100);
    // The region is named in the file's texels, yet the same quarter must come out whether the
    // picture is held whole or halved.
    EXPECT_EQ(drawnPart(), quarter);

    // A larger window wants every texel: the frames draw the halved picture till the whole one has come.
    engine.textures()->setHalfDensityEnough(false);
    // Makes a frame due while the whole picture is on its way, so the lowest quad count below can
    // show a gap.
    corner.setX(10);
    graphics.takeFewestQuads();
    world.advance(100);
    EXPECT_EQ(graphics.takeFewestQuads(), 1U) << "a frame shows without its picture";
    // Two whole pictures: the new one has replaced the halved one rather than lying beside it.
    EXPECT_EQ(graphics.textureBytes(), 2 * onceBytes);
    EXPECT_EQ(drawnPart(), quarter);

    engine.textures()->setHalfDensityEnough(true);
    world.advance(100);
    EXPECT_EQ(graphics.textureBytes(), 500U * 400 * 4 + onceBytes);
    EXPECT_EQ(drawnPart(), quarter);

    // Where the codec can't halve on the way, the frame loop doesn't do it either.
    world.fakeImages().setHalving(false);
    const Texture whole = decoded(atlasFile, reloadable);
    EXPECT_EQ(graphics.textureBytes(), 500U * 400 * 4 + 2 * onceBytes);
}

TEST_F(Rendering, AParkablePictureWhoseReadBackMetALostContextIsParkedOnceTheContextIsBack) {
    auto& clip = scene.add<Image>(decoded(support::FakeImageCodec::png(760, 1368), {.parkable = true}));
    world.advance(100);
    const std::size_t held = graphics.textureBytes();
    clip.setVisible(false);
    // Draws a frame without the clip, from which its unseen time counts.
    world.advance(100);
    graphics.loseContext();
    // The picture becomes due for parking while there is no context to read its pixels from.
    world.advance(TextureStore::UNSEEN_MS + 100);
    graphics.restoreContext();
    world.advance(100);
    // With nothing read back, the picture takes up video memory again, hidden or not, and has to
    // go unseen for a full period before it is parked.
    ASSERT_EQ(graphics.textureBytes(), held) << "the picture is decoded again for the new context";

    world.advance(TextureStore::UNSEEN_MS + 100);
    EXPECT_EQ(graphics.textureBytes(), 0U);
    // The count holds the one read that parked it.
    EXPECT_EQ(graphics.reads(), 1);
}

TEST_F(Rendering, AParkablePictureInASharedPageLeavesTheStoreWithItsEnd) {
    {
        // Shares a page, so it stays in video memory when its time is up. It remains a candidate
        // for parking until it is removed below.
        auto& small = scene.add<Image>(decoded(support::FakeImageCodec::png(40, 40), {.parkable = true}));
        world.advance(100);
        small.setVisible(false);
        world.advance(TextureStore::UNSEEN_MS + 100);
        small.removeFromParent();
        world.advance(100);
    }
    // More passes over what may leave video memory, which must not meet the picture that has gone.
    scene.add<Image>(decoded(support::FakeImageCodec::png(700, 500), {.parkable = true})).setVisible(false);
    world.advance(TextureStore::UNSEEN_MS + 100);
    EXPECT_EQ(graphics.textureBytes(), 0U);
    // Only the large picture was read back; the small one ended with its page.
    EXPECT_EQ(graphics.reads(), 1);
}

TEST_F(Rendering, APictureWhoseDecodeFailsOnItsWayBackIsTriedAgainAFewTimes) {
    auto& atlas = scene.add<Image>(decoded(support::FakeImageCodec::png(1000, 800), {.reloadable = true}));
    Quad& marker = quadIn(scene, {0, 0, 10, 10});
    world.advance(100);
    const std::size_t held = graphics.textureBytes();
    const auto putAway = [&] {
        atlas.setVisible(false);
        world.advance(TextureStore::UNSEEN_MS + 100);
        // A failed ASSERT leaves the lambda, not the test.
        ASSERT_EQ(graphics.textureBytes(), 0U);
    };
    putAway();

    // The next two decodes fail and later ones succeed; the codec counts this down, which is how
    // the tries are told further on.
    world.fakeImages().failures = 2;
    atlas.setVisible(true);
    world.advance(100);
    // Makes a frame due. It must not wait for a picture whose decode has failed, so it shows the
    // marker alone.
    marker.setX(20);
    world.advance(100);
    EXPECT_EQ(graphics.quads(), 1U) << "after a failure the screen goes on without the picture";
    EXPECT_EQ(graphics.textureBytes(), 0U);
    // Time enough for both failures to be retried, after which the picture is back unasked.
    world.advance(3 * Surface::RETRY_MS + 100);
    EXPECT_EQ(graphics.textureBytes(), held);
    EXPECT_EQ(graphics.quads(), 2U);

    // One that never decodes is given up, and then asks for nothing.
    putAway();
    // More failures than there are tries, so what is left of the number tells how many decodes
    // were attempted: exactly MOST_TRIES.
    world.fakeImages().failures = 100;
    atlas.setVisible(true);
    world.advance(60'000);
    EXPECT_EQ(world.fakeImages().failures, 100 - Surface::MOST_TRIES);
    const int frames = graphics.framesDrawn();
    world.advance(10'000);
    // A picture given up must not keep frames coming, even though its node is still visible.
    EXPECT_EQ(graphics.framesDrawn(), frames);
}

TEST_F(Rendering, APictureArrivesAtTheDensityThatHoldsWhenItArrives) {
    const std::size_t whole = 1000U * 800 * 4;
    const std::size_t half = 500U * 400 * 4;
    world.fakeImages().setHalving(true);
    world.fakeImages().decodeTime = 80;
    for (const bool halfAtFirst : {true, false}) {
        SCOPED_TRACE(halfAtFirst ? "from half to whole" : "from whole to half");
        engine.textures()->setHalfDensityEnough(halfAtFirst);
        // Declared inside the loop, so that the first round's texture is gone before the second
        // counts bytes. The handle comes after it and so goes first, which keeps the callback from
        // writing to a texture already destroyed.
        Texture atlas;
        const Handle decoding = Texture::decode(support::FakeImageCodec::png(1000, 800),
                                                [&](Texture done) { atlas = std::move(done); }, {.reloadable = true});
        world.advance(40);
        // The setting changes at 40 ms, halfway through the decode. The 200 ms that follow leave
        // room for a second decode where the first result has the wrong density.
        engine.textures()->setHalfDensityEnough(!halfAtFirst);
        world.advance(200);
        ASSERT_TRUE(atlas);
        // The setting in force on arrival decides, not the one at the start: 3,200,000 bytes from
        // half to whole, 800,000 the other way.
        EXPECT_EQ(graphics.textureBytes(), halfAtFirst ? whole : half);
    }
}

TEST_F(Rendering, AHalvedPictureWithOddSidesIsSampledWhereItsTexelsLie) {
    world.fakeImages().setHalving(true);
    engine.textures()->setHalfDensityEnough(true);
    // Two ways to the same halving: the codec does it because half density is enough, or a largest
    // side of 512 asks for it, which 501 fits.
    const struct {
        const char* how;
        DecodeOptions options;
    } cases[] = {{"by the codec", {.density = 2, .reloadable = true}},
                 {"to fit its largest side", {.density = 2, .maxSide = 512}}};
    for (const auto& [how, options] : cases) {
        SCOPED_TRACE(how);
        Node& shown = scene.add<Image>(decoded(support::FakeImageCodec::png(1001, 801), options));
        world.advance(100);
        float u = 0;
        float v = 0;
        for (const platform::Vertex& vertex : graphics.vertices()) {
            u = std::max(u, vertex.u);
            v = std::max(v, vertex.v);
        }
        // 501 x 401 pixels, each of which covers two texels a side, the last one half past the picture.
        EXPECT_FLOAT_EQ(u, 1001.0F / 1002);
        EXPECT_FLOAT_EQ(v, 801.0F / 802);
        shown.removeFromParent();
    }
}

TEST_F(Rendering, WhatIsPreparedAheadHasItsTextsDrawnAtTheDensityItIsShownAt) {
    // At scale 2 the screen of 800 pixels shows 400 units, at 0.5 it shows 1600, so a text needs a
    // different density each time.
    for (const float scale : {2.0F, 0.5F}) {
        SCOPED_TRACE(scale);
        engine.setViewport(Rect{0, 0, 800, 600}, Size{800 / scale, 600 / scale});
        Node& layer = scene.add();
        layer.setPosition(10, 10);
        const auto dialog = std::make_shared<Node>();
        dialog->add<TextField>(Size{200, 40}, "Challenge your friends", TextStyle{});
        // The dialog has no parent yet; the layer passed along tells where it will hang, and so at
        // what scale its text has to be drawn.
        engine.prepare(*dialog, &layer);
        const int drawn = world.fakeText().drawn;
        ASSERT_GT(drawn, 0);

        layer.addChild(dialog);
        world.advance(100);
        EXPECT_EQ(graphics.quads(), 1U);
        // An unchanged count means that the text prepared ahead was used. A wrong density would
        // have meant drawing it once more.
        EXPECT_EQ(world.fakeText().drawn, drawn) << "the first frame draws the text again";
        layer.removeFromParent();
    }
}

TEST_F(Rendering, ADecodeWhoseHandleIsLetGoInItsOwnAnswerEndsThere) {
    for (const bool broken : {false, true}) {
        Handle decoding;
        int answers = 0;
        const platform::Bytes file = broken ? platform::Bytes("not a picture") : support::FakeImageCodec::png(10, 10);
        decoding = Texture::decode(file, [&](Texture texture) {
            // Lets go of the decode from inside its own callback, which then goes on using its
            // captures; they have to stay alive until it returns.
            decoding.reset();
            // One for a picture and ten for none, so that the sum tells the kind of answer and
            // would also show a second one.
            answers += texture ? 1 : 10;
        });
        world.settle();
        EXPECT_EQ(answers, broken ? 10 : 1);
    }
}

TEST_F(Rendering, AnOpaquePictureTakesHalfTheMemory) {
    {
        const Texture sky = decoded(support::FakeImageCodec::png(1000, 800), {.opaque = true});
        // Two bytes a pixel instead of four.
        EXPECT_EQ(graphics.textureBytes(), 1000U * 800 * 2);
    }
    // The texture ended with the block above; its memory is free once time has moved on.
    world.advance(100);
    EXPECT_EQ(graphics.textureBytes(), 0U);
}

/// Counts the times that the painter asks it for its content.
class Counted : public Node {
public:
    int painted = 0;

protected:
    // Adds nothing to the frame, so the count can be watched without changing the vertices that
    // are compared.
    void paint(Painter&) override { ++painted; }
};

TEST_F(Rendering, WhatHasNotChangedIsDrawnAgainFromTheLastFrameAndAnyChangeShowsAtOnce) {
    // A board of pictures, texts and plain quads, some turned, clipped or glowing, with a die moving over it, and
    // beside it a group under a mask.
    Node& board = scene.add();
    auto& counted = board.add<Counted>();
    Node& masked = scene.add();
    const Texture atlas = picture(256, 256);
    const Texture other = picture(64, 64);
    std::vector<Node*> nodes{&counted, &masked};
    for (int i = 0; i < 24; ++i) {
        // The first three go to the board, and from then on each entry of nodes from the second
        // takes three: 3 to 5 go under the masked group, 6 to 8 under the node made for i = 0. i /
        // 3 never points past the nodes already made.
        Node& parent = i < 3 ? board : *nodes[static_cast<std::size_t>(i) / 3];
        Node* made = nullptr;
        if (i % 3 == 0) made = &parent.add<Image>(atlas);
        if (i % 3 == 1) made = &quadIn(parent, {0, 0, 30, 20}, 0x336699);
        if (i % 3 == 2) made = &parent.add<TextField>(Size{80, 20}, "point " + std::to_string(i), TextStyle{});
        made->setPosition(static_cast<float>(i * 31 % 700), static_cast<float>(i * 47 % 500));
        nodes.push_back(made);
    }
    // Node i sits at index i + 2, after the two put in at the start. Index 2 is thus the first
    // picture, which a change below relies on when it casts.
    nodes[4]->setRotation(0.3F);
    nodes[5]->setClip(Rect{0, 0, 20, 10});
    nodes[7]->setGlow(Glow{.color = 0xFF0000, .radius = 3});
    quadIn(masked, {0, 0, 100, 100}, 0x00FF00);
    auto& mask = scene.add<Image>(other);
    mask.setPosition(300, 200);
    masked.setMask(&mask);
    Quad& die = quadIn(scene, {0, 0, 20, 20});
    world.advance(200);

    const int painted = counted.painted;
    for (int frame = 0; frame < 10; ++frame) {
        die.setPosition(static_cast<float>(frame * 10), 100);
        world.advance(17);
        // The die was added to the scene last, so the last four vertices are its own and the first
        // of them is its corner. This shows that the frames really followed the die.
        ASSERT_EQ(graphics.vertices()[graphics.vertices().size() - 4].x, static_cast<float>(frame * 10));
    }
    EXPECT_EQ(counted.painted, painted) << "the board is not walked while nothing in it changes";

    // After each change, once the frames have settled, the screen is what painting every node afresh shows.
    const auto shows = [&](std::string_view what) {
        world.advance(3 * 17);
        const std::vector<platform::Vertex> drawn = graphics.vertices();
        // Makes the next frame paint every node afresh, so the vertices taken just before, which
        // may come from reused work, are compared with a full walk of the same scene.
        world.window().resized.emit();
        world.advance(17);
        ASSERT_EQ(drawn, graphics.vertices()) << what;
    };
    // A fixed seed gives the same sequence each run, so a failing step can be repeated.
    std::mt19937 random(7);
    const auto any = [&] { return nodes[random() % nodes.size()]; };
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a node moves", [&] { any()->setX(static_cast<float>(random() % 700)); }},
        {"a node fades", [&] { any()->setAlpha(static_cast<float>(random() % 4) / 3); }},
        {"a node hides or shows",
         [&] {
             Node* node = any();
             // Turns the state round, so that a node hidden at one step can come back at a later
             // one.
             node->setVisible(!node->visible());
         }},
        {"a node is clipped",
         [&] {
             // The width runs from 0 to 29, so a clip that leaves nothing to see is tried too.
             any()->setClip(Rect{0, 0, static_cast<float>(random() % 30), 15});
         }},
        {"a node turns", [&] { any()->setRotation(static_cast<float>(random() % 7) / 10); }},
        {"a node moves to another parent",
         [&] {
             Node* node = any();
             Node* parent = any();
             // Keeps a node from being hung below one of its own descendants, which would close
             // the tree into a ring.
             if (!node->contains(*parent)) parent->addChild(*node);
         }},
        {"a quad is recoloured",
         [&] {
             for (Node* node : nodes) {
                 if (auto* quad = dynamic_cast<Quad*>(node)) quad->setColor(static_cast<Color>(random()));
             }
         }},
        {"a text changes",
         [&] {
             for (Node* node : nodes) {
                 if (auto* text = dynamic_cast<TextField*>(node)) text->setText(std::to_string(random() % 100));
             }
         }},
        {"a picture changes", [&] { dynamic_cast<Image&>(*nodes[2]).setTexture(random() % 2 ? other : atlas); }},
        {"the mask moves", [&] { mask.setPosition(static_cast<float>(random() % 600), 200); }},
        {"the board moves", [&] { board.setY(static_cast<float>(random() % 50)); }},
        {"the scene is scaled",
         [&] {
             // Gives 1, 1.25 or 1.5.
             const float scale = 1 + static_cast<float>(random() % 3) / 4;
             engine.setViewport(Rect{0, 0, 800, 600}, Size{800 / scale, 600 / scale});
         }},
    };
    // The changes pile up without a reset, so later steps meet combinations such as a turned node
    // inside a clip under a faded parent.
    for (int step = 0; step < 200; ++step) {
        const auto& [what, change] = changes[random() % changes.size()];
        change();
        shows(what);
    }
}

TEST(ShelfPacking, NeverOverlapsAndEndsEmpty) {
    std::mt19937 random(1);
    // Gives 1 to most, never 0, so each rectangle has an area. most itself must not be 0.
    const auto upTo = [&](std::size_t most) { return static_cast<int>(random() % most) + 1; };
    ShelfPacker packer(256);
    std::vector<platform::PixelRect> taken;
    for (int step = 0; step < 3000; ++step) {
        if (const auto rect = packer.allocate({upTo(120), upTo(60)})) {
            ASSERT_TRUE((Rect{0, 0, 256, 256}.contains(toRect(*rect))));
            // Compares the new rectangle with all those still held; earlier pairs were checked
            // when they came in.
            for (const auto& other : taken) ASSERT_TRUE(intersection(toRect(*rect), toRect(other)).isEmpty());
            taken.push_back(*rect);
        } else {
            // Picks a random one, since upTo() gives 1 to the size and so steps back to an element
            // between the last and the first. taken can't be empty here, as a packer with nothing
            // in it has room for 120 x 60.
            const auto victim = taken.end() - upTo(taken.size());
            packer.release(*victim);
            taken.erase(victim);
        }
    }
    // Given back in the order taken, not in reverse. Whatever the mix of sizes and shelves,
    // nothing may stay marked as used.
    for (const auto& rect : taken) packer.release(rect);
    EXPECT_TRUE(packer.isEmpty());
}

}  // namespace
}  // namespace engine
