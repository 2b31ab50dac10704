#pragma once

#include "engine/Node.h"
#include "engine/TextStyle.h"

namespace engine {

/// Plain UTF-8 text in a box, which is its bounds. It takes no touches unless it is made touchable.
///
/// The text is drawn at the screen's own pixel density, and only when it is in sight. One that is too large for
/// the box shrinks; what still does not fit is cut off. A box of height 0 grows with its text.
class TextField : public Node {
public:
    TextField(Size box, std::string text, TextStyle style);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setFont(std::string font);
    void setFontSize(float size);
    void setColor(Color color);
    Size box() const { return _box; }
    void setBox(Size box);

    /// Where the lines stand in the box, after wrapping and shrinking.
    Rect textBounds() const;
    /// The share of the style's size that is in use: 1 unless the text had to shrink.
    float shrinkFactor() const;
    /// Whether the text is too large for the box even at its smallest.
    bool isCutOff() const;

protected:
    Rect contentBounds() const override;
    void paint(Painter& painter) override;

private:
    struct Fit {
        float shrink = 1;
        Size size;
        int lines = 0;
        bool cutOff = false;
        bool wordBroken = false;
        /// `TextRasterizer::faceArrivals` when it was measured.
        unsigned faceArrivals = 0;
    };
    struct Raster;

    const Fit& fit() const;
    Fit measure(float shrink) const;
    /// The part of a text that is cut off that still shows: whole lines only.
    std::optional<Rect> cut() const;
    template <class T>
    void changeLayout(T& field, const T& value) {
        if (field == value) return;
        field = value;
        layoutChanged();
    }
    void layoutChanged();
    bool needsRaster(Painter& painter, float density);
    void rasterize(float density, float viewportScale);

    Size _box;
    std::string _text;
    TextStyle _style;
    mutable std::optional<Fit> _fit;
    std::unique_ptr<Raster> _raster;
};

}  // namespace engine
