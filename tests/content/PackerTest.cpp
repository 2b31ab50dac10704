#include "layout/LayoutJobs.h"
#include "packer/Atlas.h"
#include "packer/Encode.h"
#include "packer/Fidelity.h"
#include "packer/Packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <webp/decode.h>

#include <cmath>

namespace art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Picture filled(int width, int height, std::uint32_t color) {
    Picture picture(width, height);
    picture.pixels().assign(picture.pixels().size(), color);
    return picture;
}

class Packing : public testing::Test {
protected:
    Packing() {
        writeFile(folder / "art/layout/code", "");
        fs::create_directories(folder / "art/pictures");
    }
    ~Packing() override { fs::remove_all(folder); }

    void build(const std::vector<Job>& jobs) {
        Packer(folder / "art", folder / "content", folder / "cache").build(jobs);
    }

    /// Packs the template "Popup" from two sources, and a kit of one component.
    void buildLayouts(const std::string& first, const std::string& second = "") {
        writeFile(folder / "art/kit/kit.xml", R"(<kit><define tag="Box" size="10" fill="red">
            <picture name="{name}" x="{x}" width="{size}" height="{size}" insets="2 2 2 2">
              <rect width="{w}" height="{h}" fill="{fill}"/>
            </picture></define></kit>)");
        writeFile(folder / "art/templates/Popup/First.xml", "<layout>" + first + "</layout>");
        writeFile(folder / "art/templates/Popup/Second.xml", "<layout>" + second + "</layout>");
        std::vector<Job> jobs;
        addLayoutJobs(jobs, folder / "art");
        build(jobs);
    }

    const Path folder = fs::temp_directory_path() / ("brindel-packing-" + std::to_string(getpid()));
};

TEST_F(Packing, ASourceBecomesNodesAndOneRegionForEachName) {
    buildLayouts(R"(<group name="Row" y="5"><repeat count="2"><Box name="Cell" x="{10+i*2*(3+4)}" size="30"/></repeat>
                      <holder name="Text" width="40" height="8" sample="Hi"/><Box if="{1>2}" name="Dropped"/></group>)",
                 R"(<Box name="Cell" size="50"/>)");

    EXPECT_EQ(readFile(folder / "content/templates/Popup.xml"), R"(<template name="Popup">
<node name="Row" x="0" y="5">
<node name="Cell" x="10" y="0" width="30" height="30"/>
<node name="Cell" x="24" y="0" width="30" height="30"/>
<node name="Text" x="0" y="0" width="40" height="8"/>
</node>
<node name="Cell" x="0" y="0" width="50" height="50"/>
</template>
)");
    EXPECT_EQ(readFile(folder / "content/2x/media/layout/Popup.xml"), R"(<atlas density="2">
<region name="Cell" x="2" y="2" width="24" height="24" size="12 12" insets="2 2 2 2"/>
</atlas>
)");
}

TEST_F(Packing, ABadSourceStopsTheBuildWithItsName) {
    const std::pair<std::string, std::string> cases[] = {
        {"<group name='Open'>", "line 1"},
        {"<Missing/>", "<Missing>"},
        {"<Box sise='3'/>", "sise"},
        {"<Box x='{1+nowhere}'/>", "nowhere"},
        {"<Box fill='url(#unknown)'/>", "#unknown"},
        {"<rect/>", "inside a picture"},
        {"<picture name='Flat' width='4'/>", "Flat"},
        {"<define tag='Loop'><Loop/></define><Loop/>", "uses itself"},
        {"<Box name='Taken' fill='blue'/>", "First.xml"},
        {"<holder name='Taken'/>", "First.xml"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { buildLayouts("<Box name='Taken'/>", bad.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Second.xml"), HasSubstr(bad.second))))
            << bad.first;
    }
}

TEST_F(Packing, AJobRunsAgainOnlyForNewSourcesAndLeavesNoOldFiles) {
    int runs = 0;
    const Job job{.name = "echo", .sources = {"word"}, .run = [&](Output& output) {
                      ++runs;
                      output.addFile(readFile(folder / "art/word"), "made");
                  }};
    const auto buildFrom = [&](const char* word) {
        writeFile(folder / "art/word", word);
        build({job});
    };
    buildFrom("one");
    buildFrom("two");
    EXPECT_FALSE(fs::exists(folder / "content/one"));
    buildFrom("one");
    fs::remove(folder / "content/one");
    buildFrom("one");
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(fs::exists(folder / "content/one"));

    for (const Path& entry : filesAt(folder / "cache")) {
        writeFile(entry, "damaged");
    }
    buildFrom("two");
    EXPECT_EQ(readFile(folder / "content/two"), "made");
}

TEST(Atlas, EveryRegionKeepsItsPixelsInsideABorderOfItsOwn) {
    Atlas atlas(1);
    const auto colorOf = [](int index) { return 0xFF000000U + index; };
    for (int i = 0; i < 60; ++i) {
        atlas.add(Region::of(std::to_string(i), filled(1 + i * 7 % 40, 1 + i * 13 % 31, colorOf(i)), 1));
    }
    const PackedAtlas packed = atlas.pack(256);
    for (int i = 0; i < 60; ++i) {
        PixelRect place;
        const char* line = &packed.regionList.at(packed.regionList.find("name=\"" + std::to_string(i) + '"'));
        ASSERT_EQ(std::sscanf(line, R"(%*s x="%d" y="%d" width="%d" height="%d")", &place.x, &place.y, &place.width,
                              &place.height),
                  4);
        const PixelRect bordered{place.x - 2, place.y - 2, place.width + 4, place.height + 4};
        EXPECT_TRUE(packed.texture.cropped(bordered) == filled(bordered.width, bordered.height, colorOf(i))) << i;
    }
}

TEST(Atlas, EqualPicturesShareAPlaceAndAnOverfullAtlasNamesItsLargest) {
    Atlas atlas(1);
    atlas.add(Region::of("One", filled(50, 50, 0xFF112233), 1));
    atlas.add(Region::of("Twin", filled(50, 50, 0xFF112233), 1));
    EXPECT_EQ(atlas.pack(64).texture.width(), 54);

    atlas.add(Region::of("Large", filled(56, 56, 0xFF445566), 1), "Large.xml");
    EXPECT_THAT([&] { atlas.pack(64); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("overfull"), HasSubstr("Large.xml"))));
}

TEST(Encoding, FewerAlphaLevelsKeepASoftShadowWithinFiveOfItsFallOffForFewerBytes) {
    // A die's shadow: black, fading from half opacity at the centre to nothing over 90 pixels, with the
    // one-level grain that a drawn blur leaves.
    Picture shadow(200, 200);
    std::uint32_t grain = 1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            grain = grain * 1103515245 + 12345;
            const double fall = std::max(0.0, 1 - std::hypot(x - 100, y - 100) / 90);
            const long alpha = fall > 0 ? std::lround(128 * fall * fall) + static_cast<long>(grain >> 30 & 1) : 0;
            shadow.at(x, y) = static_cast<std::uint32_t>(alpha) << 24;
        }
    }
    const auto worstAlpha = [&](const std::string& file) {
        int width = 0;
        int height = 0;
        std::uint8_t* pixels =
            WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width, &height);
        EXPECT_TRUE(pixels != nullptr && width == 200 && height == 200);
        int worst = 0;
        for (int i = 0; pixels && i < width * height; ++i) {
            worst = std::max(worst, std::abs(pixels[4 * i + 3] - static_cast<int>(shadow.pixels()[i] >> 24)));
        }
        WebPFree(pixels);
        return worst;
    };
    const std::string lossless = encodeWebp(shadow, WebpLook{.quality = 53});
    const std::string levelled = encodeWebp(shadow, WebpLook{.quality = 53, .alphaQuality = 73});
    EXPECT_EQ(worstAlpha(lossless), 0);
    EXPECT_LE(worstAlpha(levelled), 5);
    EXPECT_LT(levelled.size(), lossless.size());
}

TEST(Encoding, AnAvifKeepsFaintAndNearlyOpaqueAlphaAndItsFidelityIsMeasured) {
    // Bands of every eighth alpha level and 1, 5, 250 and 254 besides, over colours that vary across each band.
    std::vector<int> levels{0, 1, 5, 250, 254, 255};
    for (int level = 8; level < 255; level += 8) levels.push_back(level);
    Picture bands(64, 8 * static_cast<int>(levels.size()));
    for (int y = 0; y < bands.height(); ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t alpha = static_cast<std::uint32_t>(levels[static_cast<size_t>(y / 8)]);
            const std::uint32_t red = (x * 4 * alpha + 127) / 255;
            bands.at(x, y) = alpha << 24 | red << 16 | (alpha / 2) << 8;
        }
    }
    const Picture exact = decodePicture(encodeAvif(bands, {.quantizer = 0, .alphaQuantizer = 0}));
    int worstAlpha = 0;
    for (size_t i = 0; i < bands.pixels().size(); ++i) {
        worstAlpha = std::max(worstAlpha, std::abs(static_cast<int>(exact.pixels()[i] >> 24) -
                                                   static_cast<int>(bands.pixels()[i] >> 24)));
    }
    // The limited range has 220 steps for 256 levels.
    EXPECT_LE(worstAlpha, 1);

    const Fidelity same = fidelity(bands, bands);
    EXPECT_EQ(same.ssim, 1);
    EXPECT_TRUE(std::isinf(same.psnr));
    const Fidelity lossless = fidelity(bands, exact);
    const Fidelity lossy = fidelity(bands, decodePicture(encodeAvif(bands, {.quantizer = 50, .alphaQuantizer = 50})));
    EXPECT_LT(lossy.ssim, lossless.ssim);
    EXPECT_LT(lossy.psnr, lossless.psnr);
    EXPECT_GT(lossy.psnr, 25);
}

}  // namespace
}  // namespace art
