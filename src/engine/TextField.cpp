#include "engine/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Painter.h"
#include "engine/Surface.h"
#include "platform/Platform.h"
#include "platform/TextRasterizer.h"

namespace engine {
namespace {

using platform::TextRasterizer;

/// Texts are fitted at one density, so that they break and shrink alike on every screen.
constexpr float FIT_DENSITY = 2;
constexpr int SHRINK_STEPS = 5;
/// An overhang of this many units still fits.
constexpr float SLACK = 0.5F;
/// A text at rest that its nodes scale down no further than this, like a pressed button's, keeps its pixels.
constexpr float SLIGHT_SHRINK = 0.85F;
/// A text that is growing gets new pixels on the way only when the old ones are enlarged this much.
constexpr float BLURRY_GROWTH = 2;

bool isSame(float density, float other) {
    return std::abs(density - other) <= other * 0.001F;
}

platform::TextBlock blockOf(const std::string& text, const TextStyle& style, float size, float wrapWidth) {
    using platform::TextAlign;
    const TextAlign align = style.hAlign == HAlign::LEFT    ? TextAlign::LEFT
                            : style.hAlign == HAlign::RIGHT ? TextAlign::RIGHT
                                                            : TextAlign::CENTER;
    return {text, style.font, size, style.wrap ? wrapWidth : 0, align, style.rightToLeft};
}

platform::TextPaint paintOf(const TextStyle& style, float density) {
    platform::TextPaint paint{.color = style.color};
    if (style.outline) {
        paint.outlineWidth = style.outline->width * density;
        paint.outlineColor = style.outline->color;
    }
    if (style.shadow) {
        paint.shadowOffset = style.shadow->offset * density;
        paint.shadowAlpha = style.shadow->alpha;
    }
    return paint;
}

/// The share of the spare room that goes before the text.
float leadingShare(HAlign align) {
    return align == HAlign::LEFT ? 0 : align == HAlign::CENTER ? 0.5F : 1;
}

float leadingShare(VAlign align) {
    return align == VAlign::TOP ? 0 : align == VAlign::CENTER ? 0.5F : 1;
}

}  // namespace

struct TextField::Raster {
    Surface surface;
    Point corner;       ///< Of the surface, from the corner of the lines, in its pixels.
    float density = 0;  ///< Pixels per unit; 0 when the pixels are out of date.
    float viewportScale = 0;
    float lastDensity = 0;  ///< What the frame before would have liked.
    bool atRest = false;    ///< `density` has been right for two frames in a row.
};

TextField::TextField(Size box, std::string text, TextStyle style)
    : _box(box), _text(std::move(text)), _style(std::move(style)) {
    setTouchable(false);
}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    layoutChanged();
}

void TextField::setStyle(const TextStyle& style) {
    changeLayout(_style, style);
}

void TextField::setFont(std::string font) {
    changeLayout(_style.font, font);
}

void TextField::setFontSize(float size) {
    changeLayout(_style.size, size);
}

void TextField::setColor(Color color) {
    changeLayout(_style.color, color);
}

void TextField::setBox(Size box) {
    changeLayout(_box, box);
}

void TextField::layoutChanged() {
    _fit.reset();
    if (_raster) _raster->density = 0;
    if (_text.empty()) _raster.reset();
    invalidate();
}

TextField::Fit TextField::measure(float shrink) const {
    const float size = _style.size * shrink;
    const auto metrics =
        platform::current().text().measure(blockOf(_text, _style, size * FIT_DENSITY, _box.width * FIT_DENSITY));
    const Size lines{metrics.width / FIT_DENSITY, metrics.height / FIT_DENSITY};
    // The leading above the first line and below the last may hang over the box.
    const float inkHeight = lines.height - (TextRasterizer::LINE_HEIGHT - 1) * size;
    const bool tooLarge = lines.width > _box.width + SLACK || (_box.height > 0 && inkHeight > _box.height + SLACK);
    return {.shrink = shrink,
            .size = lines,
            .lines = metrics.lines,
            .cutOff = tooLarge,
            .wordBroken = metrics.wordBroken,
            .faceArrivals = platform::current().text().faceArrivals()};
}

const TextField::Fit& TextField::fit() const {
    if (_fit) return *_fit;
    if (_text.empty() || _style.size <= 0) return _fit.emplace(Fit{});
    // A box that grows would rather split a long word than shrink all its text.
    const auto fits = [this](const Fit& fit) { return !fit.cutOff && (!fit.wordBroken || _box.height == 0); };
    Fit best = measure(1);
    if (fits(best) || _style.minShrink >= 1) return _fit.emplace(best);

    best = measure(_style.minShrink);
    const bool wholeWordsFit = fits(best);
    float tooLarge = 1;
    for (int step = 0; step < SHRINK_STEPS && !best.cutOff; ++step) {
        const Fit tried = measure((best.shrink + tooLarge) / 2);
        if (wholeWordsFit ? fits(tried) : !tried.cutOff) {
            best = tried;
        } else {
            tooLarge = tried.shrink;
        }
    }
    return _fit.emplace(best);
}

float TextField::shrinkFactor() const {
    return fit().shrink;
}

bool TextField::isCutOff() const {
    return fit().cutOff;
}

Rect TextField::contentBounds() const {
    return {0, 0, _box.width, _box.height > 0 ? _box.height : fit().size.height};
}

Rect TextField::textBounds() const {
    const Fit& lines = fit();
    const Point spare{_box.width - lines.size.width, contentBounds().height - lines.size.height};
    // Of a text that is cut off, the beginning shows.
    const HAlign start = _style.rightToLeft ? HAlign::RIGHT : HAlign::LEFT;
    const HAlign hAlign = lines.cutOff && spare.x < 0 ? start : _style.hAlign;
    const VAlign vAlign = spare.y >= 0 ? _style.vAlign : lines.cutOff && lines.lines > 1 ? VAlign::TOP : VAlign::CENTER;
    return {spare.x * leadingShare(hAlign), spare.y * leadingShare(vAlign), lines.size.width, lines.size.height};
}

std::optional<Rect> TextField::cut() const {
    const Fit& lines = fit();
    if (!lines.cutOff) return std::nullopt;
    const float lineHeight = lines.size.height / static_cast<float>(std::max(lines.lines, 1));
    const float leading = lineHeight * (1 - 1 / TextRasterizer::LINE_HEIGHT);
    const float wholeLines = std::max(1.0F, std::floor((contentBounds().height + leading + SLACK) / lineHeight));
    return Rect{0, textBounds().y, _box.width, wholeLines * lineHeight};
}

bool TextField::needsRaster(Painter& painter, float density) {
    Raster& raster = *_raster;
    if (raster.density == 0 || (!raster.surface.isResident() && !raster.surface.extent().isEmpty())) return true;
    if (painter.isPaintingGlow()) return false;

    const bool steady = std::exchange(raster.lastDensity, density) == density;
    if (isSame(density, raster.density)) {
        raster.atRest = raster.atRest || steady;
        return false;
    }
    const float scale = density / raster.density;
    if (raster.atRest && scale >= SLIGHT_SHRINK && scale < 1 && raster.viewportScale == painter.viewportScale())
        return false;
    // While the scale is in motion the old pixels serve; the pass after its last change finds it steady.
    painter.requestAnotherPass();
    return steady || scale > BLURRY_GROWTH;
}

void TextField::rasterize(float density, float viewportScale) {
    TextRasterizer& rasterizer = platform::current().text();
    const Fit& lines = fit();
    // A little more than the widest line breaks the lines where the fit broke them, whatever the rounding.
    const bool wrapped = lines.lines > std::count(_text.begin(), _text.end(), '\n') + 1;
    const float wrapWidth = wrapped ? (lines.size.width + SLACK) * density : 0;
    platform::TextPicture picture = rasterizer.draw(
        blockOf(_text, _style, _style.size * lines.shrink * density, wrapWidth), paintOf(_style, density));
    Raster& raster = *_raster;
    raster.surface.assign(std::move(picture.bitmap));
    raster.corner = toRect({picture.left, picture.top, 0, 0}).origin();
    raster.density = raster.lastDensity = density;
    raster.viewportScale = viewportScale;
    raster.atRest = false;
}

void TextField::paint(Painter& painter) {
    if (_text.empty()) return;
    if (_fit && _fit->lines > 0 && _fit->faceArrivals != platform::current().text().faceArrivals()) layoutChanged();
    if (!painter.isInSight(inflated(contentBounds(), _style.size / 4))) return;
    const Rect lines = textBounds();
    const float longestSide = std::max(lines.width, lines.height) + 2 * _style.size;
    const float density = std::min(painter.transform().magnification(),
                                   static_cast<float>(Engine::current().textures()->maxSide()) / longestSide);
    if (lines.isEmpty() || !(density > 0)) return;

    if (!_raster) _raster = std::make_unique<Raster>();
    if (needsRaster(painter, density)) {
        rasterize(density, painter.viewportScale());
        painter.requestAnotherPass();
    }

    const float texel = 1 / _raster->density;
    Matrix toWindow =
        painter.transform() * Matrix::placing(lines.origin() + _raster->corner * texel, {texel, texel}, 0);
    if (toWindow.isUpright() && isSame(toWindow.a, 1) && isSame(toWindow.d, 1)) {
        toWindow = {.tx = std::round(toWindow.tx), .ty = std::round(toWindow.ty)};
    }
    painter.drawSurface(_raster->surface, toWindow, cut());
}

}  // namespace engine
