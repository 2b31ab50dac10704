/*
 * Tests the content that is downloaded while playing: backgrounds, board skins, avatar figures and
 * gift clips. A request looks in the device's storage first, then asks the content host, and keeps
 * what it could parse. The tests plant or break files on either side and count the downloads to
 * see where an answer came from. The helpers wait for the answer, so a test reads as a plain
 * sequence of calls.
 */
#include "game/app/AvatarLoader.h"
#include "game/app/DragonLoader.h"
#include "game/util/BackgammonLoader.h"
#include "game/util/BackgroundLoader.h"
#include "shell/ShellTest.h"
#include "support/Files.h"

namespace {

using namespace game;
using namespace testing;

constexpr const char* GIFTS = "media/img/gift/AnimatedGift";

class ContentCache : public ShellTest {
protected:
    void SetUp() override { logIn(); }

    std::map<std::string, platform::Bytes>& cached() { return platform().storage().files; }
    size_t downloads(std::string_view pattern) { return platform().http().requestsTo(pattern).size(); }

    // The optional tells "no answer yet" from an answer of null, which means that no skin could be
    // had. The handle is held until the answer has come, because dropping it cancels the request.
    const engine::TextureAtlas* skin(const std::string& name) {
        std::optional<const engine::TextureAtlas*> answer;
        const auto load = BackgammonLoader::load(name, [&](const engine::TextureAtlas* atlas) { answer = atlas; });
        waitUntil([&] { return answer.has_value(); }, "the skin");
        return *answer;
    }

    std::shared_ptr<engine::Armature> figure(const std::string& name) {
        std::optional<std::shared_ptr<engine::Armature>> answer;
        const auto load = DragonLoader::getDragon(name, "", [&](auto armature) { answer = armature; });
        waitUntil([&] { return answer.has_value(); }, "the figure");
        return *answer;
    }
};

TEST_F(ContentCache, ABackgroundIsDownloadedOnceAndKeptAsJpeg) {
    int shown = 0;
    for (int round = 0; round < 2; ++round) {
        // Declared before the call so that the callback can drop its own handle while it runs.
        // Both rounds must deliver a picture, though there is one download.
        platform::Handle load;
        load = BackgroundLoader::load("Iznik", [&](const auto& picture) {
            shown += picture != nullptr;
            load.reset();
        });
        wait(100);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(downloads("Iznik"), 1U);
    // The key keeps the name ending in .png, but the bytes begin with FF D8, the start of a JPEG.
    // The kind of file has to be judged by its content.
    EXPECT_THAT(cached().at("media/background/Iznik.png"), StartsWith("\xFF\xD8"));
}

TEST_F(ContentCache, ABackgroundThatFailsLeavesThePreviousOne) {
    // The address of the node is compared, so a new node with the same picture would count as a
    // change.
    const engine::Node* before = &node("Screen_Layer/Background");
    root().updateBackground(-5);
    wait(100);
    EXPECT_EQ(&node("Screen_Layer/Background"), before);
    EXPECT_THAT(toasts(), ElementsAre(text("backgroundFailed")));
}

// Both a background and a skin fail on the unreadable host, yet the page is told once. A host that
// answers 404 can be read and merely lacks the file, so it causes no such message.
TEST_F(ContentCache, AContentHostThatThePageMayNotReadIsToldOfOnceOverTheGame) {
    prepare({.page = support::PageParameters{}});
    platform().http().answer("/content/", "", platform::HttpResponse::UNREADABLE);
    logIn();
    root().updateBackground(-5);
    EXPECT_EQ(skin("Red"), nullptr);
    EXPECT_THAT(platform().page()->callsOf("showFailure"), ElementsAre(ElementsAre(text("contentRefused"))));

    prepare({.page = support::PageParameters{}});
    platform().http().answer("/content/", "", 404);
    logIn();
    EXPECT_EQ(skin("Red"), nullptr);
    EXPECT_THAT(platform().page()->callsOf("showFailure"), IsEmpty()) << "a host that answers what it has";
}

// Three faults in the cache: a list that breaks off, beside a good picture, and a valid picture
// that holds no figure. The skin is fetched as a pair, so Red costs two downloads although its
// picture was fine, and Cat costs one.
TEST_F(ContentCache, ACachedFileThatCannotBeParsedIsAMiss) {
    cached()["media/backgammon/Red.png"] = *support::contentFile("x/media/backgammon/Red.png");
    cached()["media/backgammon/Red.xml"] = "<atlas><regi";
    cached()["media/avatar/Cat.png"] = support::FakeImageCodec::png(64, 64);

    EXPECT_TRUE(skin("Red")->has("Backgammon"));
    EXPECT_NE(figure("Cat"), nullptr);
    EXPECT_EQ(downloads("/Red."), 2U);
    for (const std::string path : {"media/backgammon/Red.xml", "media/avatar/Cat.png"}) {
        EXPECT_TRUE(cached().at(path) == support::contentFile("x/" + path)) << path;
    }

    launch();
    logIn();
    EXPECT_NE(skin("Red"), nullptr);
    EXPECT_NE(figure("Cat"), nullptr);
    // Still 2 + 1 = 3 downloads after the second launch, so the replaced files were read from
    // storage.
    EXPECT_EQ(downloads("/Red.") + downloads("/Cat."), 3U) << "the next run reads the cache";
}

TEST_F(ContentCache, ASkinThatCannotBeHadGivesWayToTheDefaultAndIsTriedAgainNextTime) {
    // With the whole folder failing the default skin cannot be had either, and the answer is null.
    // Later just single files fail, and the default stands in.
    platform().http().fail("/backgammon/");
    EXPECT_EQ(skin("Red"), nullptr);

    platform().http().forget("/backgammon/");
    platform().http().stall("Red.xml");
    platform().http().answer("Zebra.png", "<html>Not a picture</html>");
    const engine::TextureAtlas* fallback = skin("Red");
    EXPECT_EQ(fallback, skin("Default"));
    EXPECT_EQ(fallback, skin("Zebra"));
    EXPECT_THAT(toasts(), Contains(text("skinFailed")));
    EXPECT_FALSE(cached().contains("media/backgammon/Zebra.png"));

    platform().http().forget("Red.xml");
    // A skin that cannot be stored must still be delivered from the download.
    platform().storage().failWrites = true;
    EXPECT_THAT(skin("Red"), AllOf(NotNull(), Ne(fallback)));
}

// Cat, CupCake, Fish and Dodo are asked for while the atlas loads. CupCake's handle is dropped,
// and the rest are served from the last to the first: "Dodo! Fish Cat". Dodo is not in the atlas
// and gets null.
TEST_F(ContentCache, ThoseWhoWaitForOneAtlasShareItsDownloadAndAreServedLastFirst) {
    std::string served;
    const auto ask = [&](const std::string& prefix) {
        return AvatarLoader::getAvatar(GIFTS, prefix,
                                       [&, prefix](auto clip) { served += prefix + (clip ? " " : "! "); });
    };
    const auto first = ask("Cat");
    ask("CupCake").reset();
    const auto second = ask("Fish");
    const auto unknown = ask("Dodo");
    wait(100);
    // The atlas is there by now, so the callback runs inside the call, and dropping the handle
    // afterwards comes too late to stop it.
    ask("Coffee").reset();
    EXPECT_EQ(served, "Dodo! Fish Cat Coffee ");
    EXPECT_EQ(downloads("AnimatedGift.png"), 1U);
}

// Unlike a skin, a figure that failed is remembered: the second request is answered with null and
// no download.
TEST_F(ContentCache, AnAvatarThatHasFailedIsNotAskedForAgain) {
    EXPECT_EQ(figure("Nobody"), nullptr);
    EXPECT_EQ(figure("Nobody"), nullptr);
    EXPECT_EQ(downloads("Nobody"), 1U);
}

}  // namespace
