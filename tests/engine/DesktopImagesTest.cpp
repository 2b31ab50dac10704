/*
 * Checks the desktop picture code with round trips, edited headers and real content files. Most
 * tests call images::decode() directly and hold it against acceptableImageSize(), so that the size
 * check and the decoder agree on what is refused. The last two put the work on threads: there the
 * codec's results come back through an Inbox that the test has to deliver itself, and the starting
 * of threads is made to fail.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/ImageCodec.h"
#include "platform/ImageHeader.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "platform/desktop/Images.h"
#include "support/Files.h"

namespace {

using namespace platform;
using namespace std::string_literals;

// All four channels are 128, so as premultiplied pixels this is white at half cover. A format
// without alpha gives the same colour back with an alpha of 255.
Bitmap grey(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4, 128)};
}

/// A lossless picture of one pixel.
const Bytes WEBP = "RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\0\0\0\x10\x07\x10\x11\x11\x88\x88\xFE\x07\0"s;

// PNG stores straight alpha, so the pixels are divided on the way out and multiplied on the way
// in. The middle one's 64 at alpha 128 becomes 127.5; whether that is stored as 127 or 128, times
// 128/255 it rounds to 64 again. The clear pixel covers the division by zero alpha.
TEST(DesktopImages, PngKeepsPremultipliedPixels) {
    const Bitmap picture{3, 1, {255, 10, 0, 255, 128, 64, 0, 128, 0, 0, 0, 0}};
    EXPECT_EQ(images::decode(images::encodePng(picture).value()).value().pixels, picture.pixels);
}

/// An opaque 16-bit RGB picture of one pixel, with a gAMA chunk of the given value (100000 is linear light) or an sRGB
/// chunk when asked.
Bytes sixteenBitPng(std::array<std::uint16_t, 3> pixel, std::optional<int> gamma, bool srgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Bytes file;
    // Without an error handler of its own, libpng reports a failure by jumping back to here. The
    // empty result then stops the caller at its check for an empty file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &file,
        [](png_structp self, png_bytep data, png_size_t size) {
            // libpng takes a plain function pointer, so the lambda can't capture; the output
            // string reaches it through the io pointer.
            static_cast<Bytes*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, 1, 1, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The fixed-point form is the gamma times 100000, so 45455 stands for 0.45455, about 1/2.2.
    if (gamma) png_set_gAMA_fixed(png, info, *gamma);
    if (srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // Writes the chunks that go before the pixels, so the colour space has to be set by now.
    png_write_info(png, info);
    // Big-endian samples, as the file holds them.
    std::array<png_byte, 6> row{};
    // Each sample goes high byte first: 128 * 257 is 0x8080, which gives 0x80 twice.
    for (size_t channel = 0; channel < pixel.size(); ++channel) {
        row[channel * 2] = static_cast<png_byte>(pixel[channel] >> 8);
        row[channel * 2 + 1] = static_cast<png_byte>(pixel[channel] & 0xFF);
    }
    png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

TEST(DesktopImages, ASixteenBitPngIsSrgbUnlessItSaysItIsLinear) {
    // Each eight-bit value twice over, so that the top byte is what an sRGB reading gives.
    const std::array<std::uint16_t, 3> pixel{128 * 257, 64 * 257, 192 * 257};
    // The first three cases all mean sRGB and keep the top byte. Linear light has to be
    // brightened: 255 * (128/255)^(1/2.2) is about 186, and in the same way 64 becomes 136 and 192
    // becomes 224.
    const struct {
        const char* name;
        std::optional<int> gamma;
        bool srgb;
        std::array<int, 3> expected;
    } cases[] = {
        {"no colour space", std::nullopt, false, {128, 64, 192}},
        {"an sRGB chunk", std::nullopt, true, {128, 64, 192}},
        {"the gamma of sRGB", 45455, false, {128, 64, 192}},
        {"linear light", 100000, false, {186, 136, 224}},
    };
    for (const auto& [name, gamma, srgb, expected] : cases) {
        SCOPED_TRACE(name);
        const Bytes file = sixteenBitPng(pixel, gamma, srgb);
        ASSERT_FALSE(file.empty());
        const Bitmap decoded = images::decode(file).value();
        ASSERT_EQ(decoded.pixels.size(), 4U);
        for (size_t channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(decoded.pixels[channel], expected[channel], 1) << channel;
        }
        // The file has no alpha channel, so the pixel must come out opaque.
        EXPECT_EQ(decoded.pixels[3], 255);
    }
}

TEST(DesktopImages, AJpegWithoutAlphaBecomesOpaquePixels) {
    const Bitmap decoded = images::decode(images::encodeJpeg(grey(5, 3), 90).value()).value();
    ASSERT_EQ(decoded.pixels.size(), 5U * 3 * 4);
    for (size_t at = 0; at < decoded.pixels.size(); ++at) {
        // Indexes 3, 7, 11 and so on are alpha, which JPEG lacks and which must be 255. The
        // colours get a margin because the format is lossy.
        EXPECT_NEAR(decoded.pixels[at], at % 4 == 3 ? 255 : 128, 2) << at;
    }
}

TEST(DesktopImages, AnOversizedPictureIsRefusedFromItsHeader) {
    // The limit itself is still accepted and one more is not. The PNG tries the width and the JPEG
    // the height, while the other side stays at 2 to keep the picture small.
    for (const int side : {ImageCodec::MAX_SIDE, ImageCodec::MAX_SIDE + 1}) {
        for (const auto& file : {images::encodePng(grey(side, 2)), images::encodeJpeg(grey(2, side), 80)}) {
            EXPECT_EQ(acceptableImageSize(file.value()).has_value(), side == ImageCodec::MAX_SIDE);
            EXPECT_EQ(images::decode(*file).has_value(), side == ImageCodec::MAX_SIDE);
        }
    }
    EXPECT_TRUE(images::decode(WEBP));
    // In a lossless WebP the 14 bits after the signature byte are the width less one, low byte
    // first. Setting the second of those bytes to 0x10 gives 0x1000 + 1 = 4097.
    EXPECT_FALSE(acceptableImageSize(Bytes(WEBP).replace(22, 1, "\x10")));

    // The primary item's width, in its `ispe`, one over the limit.
    const Bytes avif = support::contentFile("x/media/layout/Game_Screen.avif").value();
    ASSERT_TRUE(acceptableImageSize(avif));
    // The box's type takes four bytes and its version and flags four more, so the width starts 8
    // after the name. It is big-endian: 0, 0, 0x10, 1 is 4097.
    const size_t width = avif.find("ispe") + 8;
    Bytes wide = avif;
    wide.replace(width, 4, std::string{0, 0, 0x10, 1});
    EXPECT_FALSE(acceptableImageSize(wide));
    EXPECT_FALSE(images::decode(wide));
}

TEST(DesktopImages, AnAvifDecodesToTheSizeInItsHeaderWithItsAlphaAtFullRange) {
    const Bytes avif = support::contentFile("x/media/layout/Game_Screen.avif").value();
    const auto size = acceptableImageSize(avif);
    const auto decoded = images::decode(avif);
    ASSERT_TRUE(size && decoded);
    // Both reads have to agree, as the header's size is what a caller learns before any pixel is
    // decoded.
    EXPECT_EQ((PixelSize{decoded->width, decoded->height}), *size);
    // An atlas has clear texels between its pictures and opaque ones inside them: limited-range alpha read as it is
    // would hold neither.
    std::array<size_t, 256> alphas{};
    for (size_t at = 3; at < decoded->pixels.size(); at += 4) ++alphas[decoded->pixels[at]];
    // size() counts four bytes for each pixel, so a fortieth of it is a tenth of the pixels.
    EXPECT_GT(alphas[0], decoded->pixels.size() / 40);
    EXPECT_GT(alphas[255], decoded->pixels.size() / 40);
}

TEST(DesktopImages, BrokenFilesAndOtherFormatsFail) {
    const Bytes png = images::encodePng(grey(40, 30)).value();
    EXPECT_FALSE(images::decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(images::decode("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));

    const Bytes avif = support::contentFile("x/media/layout/Game_Screen.avif").value();
    EXPECT_FALSE(images::decode(avif.substr(0, avif.size() / 2)));
    // Each prefix of a file must give either no size or the right one, never a number from a field
    // that was cut. A prefix is copied for each length, so the work grows with the square of the
    // file; the AVIF is cut to 600 bytes for that.
    for (const Bytes& file : {png, images::encodeJpeg(grey(40, 30), 80).value(), WEBP, avif.substr(0, 600)}) {
        for (size_t length = 0; length < file.size(); ++length) {
            const auto size = acceptableImageSize(file.substr(0, length));
            EXPECT_TRUE(!size || size == acceptableImageSize(file)) << length;
        }
    }
}

TEST(DesktopImages, TheCodecDecodesManyPicturesOfEachFormatAtOnceAsOneByOne) {
    std::vector<Bytes> files;
    for (const std::string atlas : {"Collection.avif", "Game_Screen.avif", "Popup.avif", "Popup2.avif", "Popup3.avif",
                                    "Room_Screen.avif", "Dice.png"}) {
        files.push_back(support::contentFile("x/media/layout/" + atlas).value());
    }
    for (int side = 40; side < 400; side += 60) {
        files.push_back(images::encodePng(grey(side, side / 2 + 3)).value());
        files.push_back(images::encodeJpeg(grey(side / 2 + 5, side), 80).value());
    }
    files.insert(files.end(), 3, WEBP);
    // Has to stay last, as the check on `alone.back()` below expects this one to fail.
    files.push_back("broken");
    // Four copies of each, in a shuffled order, so that every format is decoded on several threads together.
    std::vector<size_t> order;
    for (size_t copy = 0; copy < 4; ++copy) {
        // There are 23 files, which share no factor with 7, so each copy takes every file once: 0,
        // 7, 14, 21, 5 and so on. A number of files that is a multiple of 7 would repeat some and
        // leave out others.
        for (size_t i = 0; i < files.size(); ++i) order.push_back((i * 7 + copy * 3) % files.size());
    }

    const auto inbox = std::make_shared<Inbox>();
    DesktopImageCodec codec(inbox);
    // The outer optional tells whether the callback came, the inner one whether the file could be
    // decoded. The vector has its full size from the start, since the callbacks write into it by
    // index.
    std::vector<std::optional<std::optional<Bitmap>>> results(order.size());
    std::vector<Handle> handles;
    for (size_t at = 0; at < order.size(); ++at) {
        handles.push_back(codec.decode(files[order[at]], [&results, at](auto bitmap) { results[at] = bitmap; }));
    }
    const size_t dropped = order.size() / 2;
    // Dropped before the first deliver(), so its callback must not run even if a thread has
    // finished the picture already.
    handles[dropped].reset();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // One slot, that of the dropped job, stays empty for good, so the wait ends when a single
    // empty one is left. The deadline turns a lost answer into a failed check instead of an
    // endless loop.
    while (std::count(results.begin(), results.end(), std::nullopt) > 1 &&
           std::chrono::steady_clock::now() < deadline) {
        if (!inbox->deliver()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The reference: each file decoded once on this thread, with nothing running beside it.
    std::vector<std::optional<Bitmap>> alone;
    for (const Bytes& file : files) alone.push_back(images::decode(file));
    EXPECT_FALSE(alone.back());
    for (size_t at = 0; at < order.size(); ++at) {
        if (at == dropped) {
            EXPECT_FALSE(results[at]);
            continue;
        }
        ASSERT_TRUE(results[at]) << at;
        const auto& expected = alone[order[at]];
        ASSERT_EQ(results[at]->has_value(), expected.has_value()) << order[at];
        if (expected) {
            EXPECT_TRUE((*results[at])->pixels == expected->pixels) << order[at];
        }
    }
}

TEST(DesktopImages, AWorkerFinishesEveryJobOnTheThreadsThatTheSystemGives) {
    for (const int given : {3, 2, 1, 0}) {
        SCOPED_TRACE(given);
        int started = 0;
        // Starts real threads until `given` of them exist, then throws the error that std::thread
        // itself throws when the system has none left. With 0 the very first start fails.
        const auto start = [&](std::function<void()> body) {
            if (started == given)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            return std::thread(std::move(body));
        };
        // Atomic because several threads count at once, and declared outside the block so that it
        // outlives the worker.
        std::atomic<int> done = 0;
        {
            Worker worker(std::make_shared<Inbox>(), 3, start);
            for (int i = 0; i < 200; ++i) {
                worker.run([&done] {
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                    ++done;
                });
            }
            // With no thread of its own, it has done each job as it was given.
            if (given == 0) {
                EXPECT_EQ(done, 200);
            }
        }
        // The worker's destructor has run at the brace above, so it has to have finished the jobs
        // still queued, not thrown them away.
        EXPECT_EQ(done, 200);
    }
}

}  // namespace
