/*
 * Lays out, measures and draws text through the `text` script service, and caches the results
 * under keys built from everything that affects them. Caching starts once the `fonts` service
 * reports a full share, and each later arrival of a face empties the caches. Measures are dropped
 * all at once when their table fills, while pictures leave one by one, least recently used first,
 * to stay within a byte budget.
 */
#include "platform/web/CanvasText.h"

#include <cstring>

namespace platform {
namespace {

using script::Value;

/// Texts of a few screens and a list's worth of rows.
constexpr std::size_t MAX_MEASURES = 8192;
// 24 MiB, or 25,165,824 bytes of pixels; the keys and list nodes aren't counted.
constexpr std::size_t MAX_PICTURE_BYTES = std::size_t{24} << 20;

// Appends the number's raw bytes, which is exact and quicker than formatting it. The key is only
// compared, never read back.
template <typename Number>
void append(std::string& key, Number number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    key.append(bytes, sizeof number);
}

// The zero byte after each string keeps text "ab" with face "c" apart from text "a" with face
// "bc". The numbers have fixed widths and need no separator. A new field of `TextBlock` that
// affects layout must be added here, or differing blocks would share one result.
std::string keyOf(const TextBlock& block) {
    std::string key;
    key.reserve(block.text.size() + block.face.size() + 16);
    key.append(block.text).push_back('\0');
    key.append(block.face).push_back('\0');
    append(key, block.size);
    append(key, block.wrapWidth);
    append(key, static_cast<char>(block.align));
    append(key, block.rightToLeft);
    return key;
}

// Extends the layout key with the paint, so one text in two colours makes two pictures but shares
// one measure.
std::string keyOf(const TextBlock& block, const TextPaint& paint) {
    std::string key = keyOf(block);
    append(key, paint.color);
    append(key, paint.outlineWidth);
    append(key, paint.outlineColor);
    append(key, paint.shadowOffset);
    append(key, paint.shadowAlpha);
    return key;
}

}  // namespace

CanvasText::CanvasText() {
    script::Function report = script::function([this](const Value& share) {
        // A share below 1 means fonts are still loading, and until then nothing is cached.
        if (share.as<float>() < 1) return;
        _fontsArrived = true;
        forget();
    });
    script::service("fonts").call<void>("watch", report.value);
    _fontsWatch = std::move(report.handle);
    script::Function arrived = script::function([this](const Value&) {
        // The caches are emptied before the arrival is announced, so that whoever measures again
        // in response gets the new face and not a kept result.
        forget();
        noteFaceArrived();
    });
    script::service("fonts").call<void>("watchArrivals", arrived.value);
    _arrivalsWatch = std::move(arrived.handle);
}

// All four must be cleared together: `_pictureOf` holds iterators into `_pictures`, and
// `_pictureBytes` is the sum of their sizes.
void CanvasText::forget() {
    _measures.clear();
    _pictures.clear();
    _pictureOf.clear();
    _pictureBytes = 0;
}

// Both `measure` and `draw` lay text out here, so a picture breaks its lines just as the measure
// said. Line height and baseline are given as multiples of the font size.
Value CanvasText::layOut(const TextBlock& block) const {
    Value described = Value::object();
    described.set("text", block.text);
    described.set("face", block.face);
    described.set("size", block.size);
    described.set("wrapWidth", block.wrapWidth);
    described.set("slackOnLeft", slackOnLeft(block.align));
    described.set("rightToLeft", block.rightToLeft);
    described.set("lineHeight", LINE_HEIGHT * block.size);
    described.set("baseline", BASELINE * block.size);
    return _text.call<Value>("layOut", described);
}

TextMetrics CanvasText::measure(const TextBlock& block) {
    // Before the fonts arrive the key would go unused, so it isn't built.
    std::string key = _fontsArrived ? keyOf(block) : std::string();
    if (_fontsArrived) {
        if (const auto kept = _measures.find(key); kept != _measures.end()) return kept->second;
    }
    const Value layout = layOut(block);
    const TextMetrics metrics{layout["width"].as<float>(), layout["height"].as<float>(),
                              layout["lines"]["length"].as<int>(), layout["wordBroken"].as<bool>()};
    if (_fontsArrived) {
        // With 8192 entries held, the next new text empties the table and becomes its only entry.
        if (_measures.size() >= MAX_MEASURES) _measures.clear();
        _measures.emplace(std::move(key), metrics);
    }
    return metrics;
}

TextPicture CanvasText::draw(const TextBlock& block, const TextPaint& paint) {
    std::string key = _fontsArrived ? keyOf(block, paint) : std::string();
    if (_fontsArrived) {
        if (const auto kept = _pictureOf.find(key); kept != _pictureOf.end()) {
            // Splicing moves the node to the front without invalidating iterators, so the entry in
            // `_pictureOf` stays right.
            _pictures.splice(_pictures.begin(), _pictures, kept->second);
            return kept->second->picture;
        }
    }
    Value described = Value::object();
    described.set("color", paint.color);
    described.set("outlineWidth", paint.outlineWidth);
    described.set("outlineColor", paint.outlineColor);
    described.set("shadowOffset", paint.shadowOffset);
    described.set("shadowAlpha", paint.shadowAlpha);
    const Value drawn = _text.call<Value>("draw", layOut(block), described, MAX_PICTURE_SIDE);
    TextPicture picture{script::toBitmap(drawn["image"]), drawn["left"].as<int>(), drawn["top"].as<int>()};
    if (_fontsArrived) keep(std::move(key), picture);
    return picture;
}

void CanvasText::keep(std::string key, const TextPicture& picture) {
    const std::size_t bytes = picture.bitmap.pixels.size();
    // A picture above 3 MiB isn't kept, as it would push out many small ones. At four bytes a
    // pixel, 1024 by 768 is exactly the limit and still fits.
    if (bytes > MAX_PICTURE_BYTES / 8) return;
    // Drops the oldest until the new one fits: with 23 MiB held and 2 MiB coming, until at most 22
    // MiB remain.
    while (!_pictures.empty() && _pictureBytes + bytes > MAX_PICTURE_BYTES) {
        _pictureBytes -= _pictures.back().picture.bitmap.pixels.size();
        // The map entry goes first, while the node that holds its key still exists.
        _pictureOf.erase(_pictures.back().key);
        _pictures.pop_back();
    }
    _pictures.push_front({std::move(key), picture});
    // `draw` calls this only after a miss, so the key is new to the map.
    _pictureOf.emplace(_pictures.front().key, _pictures.begin());
    _pictureBytes += bytes;
}

// A canvas tells no glyph positions, so this is exact for text of one direction; the input element has its own caret.
float CanvasText::caretX(const TextBlock& block, size_t byteOffset) {
    TextBlock before = block;
    // The caret stands where the text before it ends, so that part is measured as a text of its
    // own. An offset equal to the length takes it all; a larger one makes `substr` throw.
    before.text = block.text.substr(0, byteOffset);
    const float advance = measure(before).width;
    // Right-to-left text starts at the right edge: with a width of 100 and 30 before the caret, it
    // stands at 70, not 30.
    return block.rightToLeft ? measure(block).width - advance : advance;
}

}  // namespace platform
