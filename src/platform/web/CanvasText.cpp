#include "platform/web/CanvasText.h"

namespace platform {

using script::Value;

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
    const Value layout = layOut(block);
    return {layout["width"].as<float>(), layout["height"].as<float>(), layout["lines"]["length"].as<int>(),
            layout["wordBroken"].as<bool>()};
}

TextPicture CanvasText::draw(const TextBlock& block, const TextPaint& paint) {
    Value described = Value::object();
    described.set("color", paint.color);
    described.set("outlineWidth", paint.outlineWidth);
    described.set("outlineColor", paint.outlineColor);
    described.set("shadowOffset", paint.shadowOffset);
    described.set("shadowAlpha", paint.shadowAlpha);
    const Value picture = _text.call<Value>("draw", layOut(block), described, MAX_PICTURE_SIDE);
    return {script::toBitmap(picture["image"]), picture["left"].as<int>(), picture["top"].as<int>()};
}

// A canvas tells no glyph positions, so this is exact for text of one direction; the input element has its own caret.
float CanvasText::caretX(const TextBlock& block, size_t byteOffset) {
    TextBlock before = block;
    before.text = block.text.substr(0, byteOffset);
    const float advance = measure(before).width;
    return block.rightToLeft ? measure(block).width - advance : advance;
}

}  // namespace platform
