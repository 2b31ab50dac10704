#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ImageCodec.h"
#include "platform/ImageHeader.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "platform/desktop/Images.h"

namespace {

using namespace platform;
using namespace std::string_literals;

Bitmap grey(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4, 128)};
}

/// A lossless picture of one pixel.
const Bytes WEBP = "RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\0\0\0\x10\x07\x10\x11\x11\x88\x88\xFE\x07\0"s;

TEST(DesktopImages, PngKeepsPremultipliedPixels) {
    const Bitmap picture{3, 1, {255, 10, 0, 255, 128, 64, 0, 128, 0, 0, 0, 0}};
    EXPECT_EQ(images::decode(images::encodePng(picture).value()).value().pixels, picture.pixels);
}

TEST(DesktopImages, AJpegWithoutAlphaBecomesOpaquePixels) {
    const Bitmap decoded = images::decode(images::encodeJpeg(grey(5, 3), 90).value()).value();
    ASSERT_EQ(decoded.pixels.size(), 5U * 3 * 4);
    for (size_t at = 0; at < decoded.pixels.size(); ++at) {
        EXPECT_NEAR(decoded.pixels[at], at % 4 == 3 ? 255 : 128, 2) << at;
    }
}

TEST(DesktopImages, AnOversizedPictureIsRefusedFromItsHeader) {
    for (const int side : {ImageCodec::MAX_SIDE, ImageCodec::MAX_SIDE + 1}) {
        for (const auto& file : {images::encodePng(grey(side, 2)), images::encodeJpeg(grey(2, side), 80)}) {
            EXPECT_EQ(acceptableImageSize(file.value()).has_value(), side == ImageCodec::MAX_SIDE);
            EXPECT_EQ(images::decode(*file).has_value(), side == ImageCodec::MAX_SIDE);
        }
    }
    EXPECT_TRUE(images::decode(WEBP));
    EXPECT_FALSE(acceptableImageSize(Bytes(WEBP).replace(22, 1, "\x10")));
}

TEST(DesktopImages, BrokenFilesAndOtherFormatsFail) {
    const Bytes png = images::encodePng(grey(40, 30)).value();
    EXPECT_FALSE(images::decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(images::decode("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));

    for (const Bytes& file : {png, images::encodeJpeg(grey(40, 30), 80).value(), WEBP}) {
        for (size_t length = 0; length < file.size(); ++length) {
            const auto size = acceptableImageSize(file.substr(0, length));
            EXPECT_TRUE(!size || size == acceptableImageSize(file)) << length;
        }
    }
}

TEST(DesktopImages, TheCodecDecodesSideBySideAndEachCallerGetsItsOwnPicture) {
    const auto inbox = std::make_shared<Inbox>();
    DesktopImageCodec codec(inbox);
    std::vector<std::optional<Bitmap>> results(12);
    std::vector<Handle> handles;
    for (size_t i = 0; i < results.size(); ++i) {
        const Bytes file = i == 5 ? "broken"s : images::encodePng(grey(10 + static_cast<int>(i), 7)).value();
        handles.push_back(codec.decode(file, [&results, i](std::optional<Bitmap> bitmap) { results[i] = bitmap; }));
    }
    handles[7].reset();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto answered = [&] {
        return std::count_if(results.begin(), results.end(), [](const auto& result) { return result.has_value(); });
    };
    while (answered() < 10 && std::chrono::steady_clock::now() < deadline) {
        if (!inbox->deliver()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (size_t i = 0; i < results.size(); ++i) {
        if (i == 5 || i == 7) {
            EXPECT_FALSE(results[i]) << i;
        } else {
            ASSERT_TRUE(results[i]) << i;
            EXPECT_EQ(results[i]->width, 10 + static_cast<int>(i));
        }
    }
}

TEST(DesktopImages, AWorkerOfSeveralThreadsFinishesEveryJobBeforeItEnds) {
    std::atomic<int> done = 0;
    {
        Worker worker(std::make_shared<Inbox>(), 3);
        for (int i = 0; i < 200; ++i) {
            worker.run([&done] {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                ++done;
            });
        }
    }
    EXPECT_EQ(done, 200);
}

}  // namespace
