/*
 * Feeds XML, JSON, region lists and skeletons to their readers, with sound documents beside broken
 * ones. The first tests need no engine, as they only parse text. Those on Formats decode fake
 * pictures through the test platform, and the armature is also played in the scene and checked by
 * the vertices that are drawn.
 */
#include "EngineFixture.h"
#include "engine/Armature.h"
#include "engine/Json.h"
#include "engine/TextureAtlas.h"
#include "engine/Xml.h"

namespace engine {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(XmlReading, GivesTextsAndNumbersAndFallsBackForTheRest) {
    // A byte order mark, a declaration and a comment may stand before the root. 1e99 is beyond a
    // float and so gives the fallback, and &#xD800; is half of a surrogate pair, no character by
    // itself, and becomes U+FFFD.
    const auto xml = Xml::parse(
        "\xEF\xBB\xBF<?xml version='1.0'?><!-- <a> --><row id='7' x=\"-1.5e1\" far='1e99' to='a>b' "
        "box='1 2.5'><name>a &amp; <![CDATA[<b>]]>&#xD800;</name><price> 84 </price></row>");
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->integer("id"), 7);
    EXPECT_EQ(xml->number("x"), -15);
    EXPECT_EQ(xml->number("far", 3), 3);
    EXPECT_EQ(xml->integer("far", 3), 3);
    EXPECT_EQ(xml->numbers("box"), (std::vector{1.0F, 2.5F}));
    EXPECT_TRUE(xml->child("name").text().starts_with("a & <b>\uFFFD"));
    EXPECT_EQ(xml->child("price").textAsInteger(), 84);
    // A missing child is an empty element that can be asked for children in turn, so callers need
    // no check at each step.
    EXPECT_FALSE(xml->child("missing").child("deeper"));
}

TEST(XmlReading, RefusesWhatIsMalformedOrTooDeepHoweverItIsDisguised) {
    // The 65 nested elements are well formed, so only their depth can refuse them. The last three
    // open 100,000 elements, with quotes and comments that look like closing tags to a simple
    // count.
    for (const std::string& document :
         {std::string(), std::string("<a><b></a></b>"), std::string("<a>"), std::string("<a/><b/>"),
          std::string("<a x='1>"), repeated("<a>", 65) + repeated("</a>", 65), repeated("<a x='/>'>", 100'000),
          repeated("<a><!-- </a> -->", 100'000), repeated("<a'><a'/>", 100'000)}) {
        EXPECT_FALSE(Xml::parse(document)) << document.substr(0, 30);
    }
}

TEST(JsonReading, IsLenientAboutTypesAndStrictAboutSyntaxAndDepth) {
    const std::string document =
        R"({"response":[{"uid":9007199254740993,"id":"12","name":"ş\"","on":true}],"no":null})";
    const auto json = Json::parse(document);
    ASSERT_TRUE(json);
    const Json& user = (*json)["response"][0];
    // This is 2^53 + 1, which a double can't hold, so integers must not pass through one.
    EXPECT_EQ(user["uid"].asInteger(), 9007199254740993);
    // A string of digits reads as a number; any other string gives the fallback, as the next line
    // shows.
    EXPECT_EQ(user["id"].asInteger(), 12);
    EXPECT_EQ(user["name"].asInteger(-1), -1);
    EXPECT_TRUE(user["on"].asBoolean());
    EXPECT_TRUE(user["name"][3]["deeper"].isNull());
    EXPECT_EQ(json->dump(), document);
    // The second set("a") replaces the value and keeps the key's place in front of "b".
    EXPECT_EQ(Json().set("a", 1).set("b", Json().push(0.5)).set("a", "x").dump(), R"({"a":"x","b":[0.5]})");

    for (const std::string& broken : {std::string(), std::string("{\"a\":}"), std::string("1 2"),
                                      repeated("[", 100'000) + repeated("]", 100'000)}) {
        EXPECT_FALSE(Json::parse(broken)) << broken.substr(0, 30);
    }
}

class Formats : public EngineTest {
protected:
    std::optional<Skeleton> skeletonOf(const std::string& armature) {
        const std::string text = std::string("skeleton") + '\0' +
                                 "<skeleton><region name='r' width='10' height='10'/>" + armature + "</skeleton>";
        // A chunk's length is big-endian. Only its two low bytes are filled in, so the text must
        // stay below 65536 bytes.
        const std::string length{0, 0, static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
        // The signature's 8 bytes and the IHDR chunk's 25: length 4, type 4, data 13 and checksum
        // 4. The text chunk goes right behind them.
        constexpr std::size_t END_OF_HEADER = 33;
        platform::Bytes png = support::FakeImageCodec::png(64, 64);
        png.resize(END_OF_HEADER);

        std::optional<Skeleton> skeleton;
        const Handle decoding =
            Skeleton::decode(png + length + "tEXt" + text + "CRC.", [&](auto done) { skeleton = done; });
        world.settle();
        return skeleton;
    }
};

TEST_F(Formats, ARegionListGivesNominalSizesAndIsRefusedIfARegionIsUnsound) {
    const Texture sheet = picture(100, 100);
    const auto atlas = TextureAtlas::parse(sheet, R"(<atlas density="2">
        <region name="Dice02" width="40" height="20" density="4"/><region name="Dice01" width="40" height="20"/>
        <region name="Die" width="40" height="20" size="7 8" offset="-1 2"/></atlas>)");
    ASSERT_TRUE(atlas);
    // The names come out sorted, although the list has them the other way round, and "Die" doesn't
    // match the prefix.
    EXPECT_THAT(atlas->names("Dice"), testing::ElementsAre("Dice01", "Dice02"));
    // Pixels divided by density: 40 x 20 at the sheet's 2 is 20 x 10, and at the region's own 4 it
    // is 10 x 5. A given size, as for "Die", is taken as it stands.
    EXPECT_EQ(atlas->texture("Dice01").size(), (Size{20, 10}));
    EXPECT_EQ(atlas->texture("Dice02").size(), (Size{10, 5}));
    EXPECT_EQ(atlas->texture("Die").size(), (Size{7, 8}));

    // In turn: 90 + 20 reaches past the sheet's 100, a negative width, a zero density, a size of
    // one number, and insets with a word among them.
    for (const std::string region :
         {"x='90' width='20'", "width='-5'", "density='0'", "size='4'", "insets='1 2 x 4'"}) {
        EXPECT_FALSE(TextureAtlas::parse(sheet, "<atlas><region name='a' " + region + "/></atlas>")) << region;
    }
    EXPECT_FALSE(decoded("not a picture"));
}

TEST_F(Formats, AnArmatureMovesItsPartsThroughTheirBonesAndReportsItsEnd) {
    const auto skeleton = skeletonOf(R"(<armature name="Cat" width="100" height="100">
        <bone name="body" x="10"/><bone name="head" parent="body" x="20"/><part bone="head" region="r"/>
        <animation name="idle" duration="1"/>
        <animation name="laugh" duration="1"><track bone="body"><key easing="linear"/><key time="1" rotation="90"/></track>
        </animation></armature>)");
    ASSERT_TRUE(skeleton);
    EXPECT_FALSE(skeleton->buildArmature("Dog"));
    Armature& cat = scene.addChild(skeleton->buildArmature("Cat"));
    cat.setPosition(100, 100);
    // The callback starts another animation from within the end of the first, which the armature
    // has to allow.
    cat.playOnce("laugh", [&] { cat.loop("idle"); });

    world.advance(530);
    // The body is at 100 + 10 and turns by 90 degrees in one second. Halfway, at 45 degrees, the
    // head's 20 becomes 20 * 0.707 = 14.1 along both axes; the margin of 1 takes in the 30 ms past
    // the half.
    EXPECT_NEAR(graphics.vertices().front().x, 110 + 14.1, 1);
    EXPECT_NEAR(graphics.vertices().front().y, 100 + 14.1, 1);
    world.advance(600);
    EXPECT_EQ(cat.animation(), "idle");
    // "idle" has no tracks, so the bones are back at rest: 100 + 10 + 20.
    EXPECT_EQ(graphics.vertices().front().x, 130);

    // A bone that is its own parent, a part without its region, an animation of no length, and a
    // track for a bone that isn't there.
    for (const std::string broken :
         {"<bone name='a' parent='a'/>", "<bone name='a'/><part bone='a' region='none'/>",
          "<animation name='idle' duration='0'/>", "<animation duration='1'><track bone='b'/></animation>"}) {
        EXPECT_FALSE(skeletonOf("<armature>" + broken + "</armature>")) << broken;
    }
}

}  // namespace
}  // namespace engine
