/*
 * Measures and draws text with Pango and Cairo. `measure`, `caretX` and `draw` each build a fresh
 * `Layout` from the block, so they agree on line breaks and positions and keep no state between
 * calls. The `Layout` lets Pango break the text, places the lines itself, and answers size, caret
 * and picture box from them. Its fonts come from `fontsOf`, which sets up a folder on first use
 * and shares the result with later objects for the same folder.
 */
#include "platform/desktop/PangoText.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/desktop/Owned.h"

namespace platform {
namespace {

struct Face {
    std::string_view name;
    // In order of preference: a character that the first family lacks is sought in the next. The
    // font description keeps this pointer without copying, so the string must outlive it.
    const char* families;
    PangoWeight weight;  ///< Chooses between the two Arabic fonts; every other family has one.
};

constexpr Face FACES[] = {
    {face::BOLD, "PT Sans,Noto Sans Arabic,Open Sans", PANGO_WEIGHT_BOLD},
    {face::SEMI_BOLD, "Open Sans,Noto Sans Arabic,PT Sans", PANGO_WEIGHT_NORMAL},
    {face::BOLD_ARABIC, "Noto Sans Arabic,PT Sans,Open Sans", PANGO_WEIGHT_BOLD},
    // Every text of the Arabic game is set in this face, and the regular weight is too thin for titles and buttons.
    {face::SEMI_BOLD_ARABIC, "Noto Sans Arabic,PT Sans,Open Sans", PANGO_WEIGHT_BOLD},
    {face::SCRIPT, "Lobster Two,PT Sans,Noto Sans Arabic", PANGO_WEIGHT_BOLD},
};

const Face& faceNamed(std::string_view name) {
    const Face* found =
        std::find_if(std::begin(FACES), std::end(FACES), [&](const Face& face) { return face.name == name; });
    // An unknown name gets the first entry, so reordering `FACES` changes the fallback.
    return found == std::end(FACES) ? FACES[0] : *found;
}

/// The emoji are pictures of one size, which fontconfig leaves unscaled unless it is told.
constexpr const char* FONT_RULES = R"(<fontconfig><match target="font">
  <test name="outline"><bool>false</bool></test>
  <edit name="pixelsizefixupfactor">
    <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
  </edit>
  <edit name="matrix">
    <matrix>
      <name>pixelsizefixupfactor</name><double>0</double><double>0</double><name>pixelsizefixupfactor</name>
    </matrix>
  </edit>
</match></fontconfig>)";

// Pango counts 1024 units to the pixel: 1536 becomes 1.5.
float toPixels(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

// Takes 0xRRGGBB and ignores the top byte: 0xFF8000 gives red 1, green 0.502 and blue 0.
void setColor(cairo_t* cairo, std::uint32_t color) {
    const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(cairo, channel(16), channel(8), channel(0));
}

/// Pango would otherwise read through all fonts of the machine, only for them to go unused.
PangoFontMap* newFontMapWithoutFonts() {
    const Owned<FcConfig, FcConfigDestroy> empty(FcConfigCreate());
    // This sets the default configuration of the whole process. Fontconfig takes its own
    // reference, so the local one may go.
    FcConfigSetCurrent(empty.get());
    return pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
}

/// Cairo keeps a pixel as one native word, alpha highest.
void cairoToRgba(std::vector<std::uint8_t>& pixels) {
    // On a little-endian machine the word lies in memory as blue, green, red, alpha, so swapping
    // bytes 0 and 2 gives RGBA. Opaque 0xFFFF8000 is stored as 00 80 FF FF and becomes FF 80 00
    // FF.
    static_assert(G_BYTE_ORDER == G_LITTLE_ENDIAN);
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        std::swap(pixel[0], pixel[2]);
    }
}

}  // namespace

// One font map with a context for each base direction. `fontsOf` creates the contexts after it has
// given the map its configuration.
struct PangoText::Fonts {
    Owned<PangoFontMap, g_object_unref> map{newFontMapWithoutFonts()};
    Owned<PangoContext, g_object_unref> leftToRight;
    Owned<PangoContext, g_object_unref> rightToLeft;

    /// Advances are neither hinted nor rounded, so that a text is equally wide at every pixel density.
    PangoContext* newContext(PangoDirection direction) const {
        PangoContext* context = pango_font_map_create_context(map.get());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, FALSE);
        // Fixed, because Pango would otherwise take the language from the machine's locale, which
        // can affect the choice of fonts and shapes.
        pango_context_set_language(context, pango_language_from_string("en"));
        pango_context_set_base_dir(context, direction);
        return context;
    }
};

/// Pango breaks, shapes and orders the lines; they are placed here, at the one line height of all scripts.
class PangoText::Layout {
public:
    Layout(const Fonts& fonts, const TextBlock& block)
        : _layout(pango_layout_new((block.rightToLeft ? fonts.rightToLeft : fonts.leftToRight).get())) {
        const Face& face = faceNamed(block.face);
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family_static(font.get(), face.families);
        pango_font_description_set_weight(font.get(), face.weight);
        // An absolute size is in pixels, free of any screen resolution: 20 becomes 20480 units.
        // Sizes below 1 are shaped at 1, though `placeLines` still spaces the lines by the size
        // given.
        pango_font_description_set_absolute_size(font.get(), std::max(block.size, 1.0F) * PANGO_SCALE);
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));

        PangoLayout* layout = _layout.get();
        // The layout copies the description and takes its own reference to the attributes, so both
        // locals may end with the constructor.
        pango_layout_set_font_description(layout, font.get());
        pango_layout_set_attributes(layout, attributes.get());
        // The direction comes from the block and not from its first letters: an Arabic text that
        // opens with a Latin name still runs right to left.
        pango_layout_set_auto_dir(layout, FALSE);
        // Breaks between words, and inside a word when it does not fit a line by itself;
        // `placeLines` reports the latter as `wordBroken`.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout, block.wrapWidth > 0 ? pango_units_from_double(block.wrapWidth) : -1);
        pango_layout_set_text(layout, block.text.c_str(), -1);
        placeLines(block);
    }

    const TextMetrics& metrics() const { return _metrics; }

    // Looks at the first line alone. Pango gives even an empty text one line, so `front()` exists,
    // and the caret then stands at 0.
    float caretX(size_t byteOffset) const {
        const Line& line = _lines.front();
        const size_t length = static_cast<size_t>(line.glyphs->length);
        if (length == 0) return 0;
        // At the end the caret follows the last character, whichever way that one runs.
        const bool atEnd = byteOffset >= length;
        const char* text = pango_layout_get_text(_layout.get());
        // For "abc", offset 3 is the end and asks for the trailing edge of the character at byte
        // 2; offset 1 asks for the leading edge of "b".
        const auto index = atEnd ? g_utf8_prev_char(text + length) - text : static_cast<std::ptrdiff_t>(byteOffset);
        int x = 0;
        pango_layout_line_index_to_x(line.glyphs, static_cast<int>(index), atEnd, &x);
        return line.x + toPixels(x);
    }

    /// The measured box and all ink, with a margin round them.
    PixelRect pictureBox(float margin) const {
        float left = 0, top = 0, right = _metrics.width, bottom = _metrics.height;
        for (const Line& line : _lines) {
            // Ink is measured from the line's start on the baseline, so `ink.y` is negative for
            // what rises above it.
            left = std::min(left, line.x + toPixels(line.ink.x));
            right = std::max(right, line.x + toPixels(line.ink.x + line.ink.width));
            top = std::min(top, line.baseline + toPixels(line.ink.y));
            bottom = std::max(bottom, line.baseline + toPixels(line.ink.y + line.ink.height));
        }
        const int x = static_cast<int>(std::floor(left - margin));
        const int y = static_cast<int>(std::floor(top - margin));
        // The size runs between rounded edges: with margin 1, a left of -0.4 and a right of 10.2
        // give x = -2 and width 12 + 2 = 14. A picture over the limit loses its right or bottom
        // part, as the corner stays.
        return {x, y, std::min(static_cast<int>(std::ceil(right + margin)) - x, MAX_PICTURE_SIDE),
                std::min(static_cast<int>(std::ceil(bottom + margin)) - y, MAX_PICTURE_SIDE)};
    }

    // `paint` either adds outlines to the path or shows the glyphs. Both start from the same
    // points, so outline and filling coincide.
    void forEachLine(cairo_t* cairo, void (*paint)(cairo_t*, PangoLayoutLine*)) const {
        for (const Line& line : _lines) {
            cairo_move_to(cairo, line.x, line.baseline);
            paint(cairo, line.glyphs);
        }
    }

private:
    struct Line {
        // Borrowed from `_layout`, and valid as long as that is not changed.
        PangoLayoutLine* glyphs = nullptr;
        PangoRectangle ink{};
        float width = 0;
        float x = 0;
        float baseline = 0;
    };

    void placeLines(const TextBlock& block) {
        const char* text = pango_layout_get_text(_layout.get());
        int characters = 0;
        const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(_layout.get(), &characters);
        for (GSList* item = pango_layout_get_lines_readonly(_layout.get()); item; item = item->next) {
            Line line{static_cast<PangoLayoutLine*>(item->data)};
            PangoRectangle logical;
            pango_layout_line_get_extents(line.glyphs, &line.ink, &logical);
            line.width = toPixels(logical.width);
            // The count of lines so far is this line's index. Each baseline is rounded from the
            // top of the block, so rounding errors do not add up.
            line.baseline = std::round((static_cast<float>(_lines.size()) * LINE_HEIGHT + BASELINE) * block.size);
            _lines.push_back(line);

            _metrics.width = std::max(_metrics.width, line.width);
            // The attributes go by character but `start_index` by byte: in "é a" the last letter
            // is at byte 3 and character 2.
            const glong first = g_utf8_pointer_to_offset(text, text + line.glyphs->start_index);
            // A line that neither starts a paragraph nor begins at a permitted break has cut a
            // word.
            _metrics.wordBroken |= !line.glyphs->is_paragraph_start && !breaks[first].is_line_break;
        }
        _metrics.lines = static_cast<int>(_lines.size());
        _metrics.height = static_cast<float>(_lines.size()) * LINE_HEIGHT * block.size;

        // Needs a second pass, since the widest line is known only now. With width 100, a line of
        // 60 and a factor of 0.5, x is 20.
        for (Line& line : _lines) line.x = (_metrics.width - line.width) * slackOnLeft(block.align);
    }

    Owned<PangoLayout, g_object_unref> _layout;
    std::vector<Line> _lines;
    TextMetrics _metrics;
};

namespace {

// Starts from an empty configuration, so the machine's own fonts stay out. Files that fontconfig
// rejects are passed over if at least one loads; a folder that cannot be opened ends in the same
// exception as an empty one. The caller owns the result.
FcConfig* configWithFontsOf(const std::filesystem::path& fontFolder) {
    Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(FONT_RULES), FcTrue);
    bool found = false;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(fontFolder, error)) {
        if (file.path().extension() == ".txt") continue;
        found |= FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.path().c_str())) == FcTrue;
    }
    if (!found) throw std::runtime_error("no fonts in " + fontFolder.string());
    return config.release();
}

}  // namespace

/// Pango matches and sorts the fonts of a new pattern on threads of its own, and such a thread may free the pattern
/// from the font map's table while the frame loop fills or empties that table. So a map, once made, is never emptied
/// or dropped: the fonts of each folder are set up once, for the whole process.
const PangoText::Fonts& PangoText::fontsOf(const std::filesystem::path& fontFolder) {
    static std::map<std::filesystem::path, Fonts*> made;
    // A reference into the table: if the setup throws, the slot stays null and the next call tries
    // again.
    Fonts*& fonts = made[fontFolder];
    if (fonts) return *fonts;

    const Owned<FcConfig, FcConfigDestroy> config(configWithFontsOf(fontFolder));
    auto fresh = std::make_unique<Fonts>();
    // The map takes its own reference to the configuration, so the local one may be dropped.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fresh->map.get()), config.get());
    fresh->leftToRight.reset(fresh->newContext(PANGO_DIRECTION_LTR));
    fresh->rightToLeft.reset(fresh->newContext(PANGO_DIRECTION_RTL));
    fonts = fresh.release();
    return *fonts;
}

PangoText::PangoText(const std::filesystem::path& fontFolder) : _fonts(&fontsOf(fontFolder)) {}

PangoText::~PangoText() = default;

TextMetrics PangoText::measure(const TextBlock& block) {
    return Layout(*_fonts, block).metrics();
}

float PangoText::caretX(const TextBlock& block, size_t byteOffset) {
    return Layout(*_fonts, block).caretX(byteOffset);
}

TextPicture PangoText::draw(const TextBlock& block, const TextPaint& paint) {
    const Layout layout(*_fonts, block);
    // The margin holds the outline, the shifted shadow and one pixel for soft edges: outline 2 and
    // offset -3 give 1 + 2 + 3 = 6 on each side.
    const PixelRect box = layout.pictureBox(1 + paint.outlineWidth + std::abs(paint.shadowOffset));
    Bitmap bitmap{box.width, box.height, std::vector<std::uint8_t>(static_cast<size_t>(box.width * box.height) * 4)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, box.width, box.height, box.width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_t* cairo = context.get();
    // Moves the box's corner to the bitmap's origin: with x = -6 the text starts 6 pixels in.
    cairo_translate(cairo, -box.x, -box.y);

    // Outline and letters are gathered in a group, so that they cast one shadow together.
    cairo_push_group(cairo);
    if (paint.outlineWidth > 0) {
        layout.forEachLine(cairo, pango_cairo_layout_line_path);
        setColor(cairo, paint.outlineColor);
        // A stroke is centred on its path, so twice the width leaves `outlineWidth` outside the
        // letter; the filling then covers the inner half.
        cairo_set_line_width(cairo, 2 * paint.outlineWidth);
        // Round joins stay within the margin, where mitred corners could stick out beyond it.
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    setColor(cairo, paint.color);
    layout.forEachLine(cairo, pango_cairo_show_layout_line);
    const Owned<cairo_pattern_t, cairo_pattern_destroy> letters(cairo_pop_group(cairo));

    if (paint.shadowAlpha > 0) {
        cairo_save(cairo);
        cairo_translate(cairo, 0, paint.shadowOffset);
        cairo_set_source_rgba(cairo, 0, 0, 0, paint.shadowAlpha);
        // The mask uses the alpha of the letters and not their colour. It goes down before the
        // letters, which must cover it.
        cairo_mask(cairo, letters.get());
        cairo_restore(cairo);
    }
    cairo_set_source(cairo, letters.get());
    cairo_paint(cairo);
    // Completes the drawing and ends Cairo's use of the buffer, before the bytes are swapped and
    // the bitmap is moved away.
    cairo_surface_finish(surface.get());

    cairoToRgba(bitmap.pixels);
    // The corner goes along so that the caller can place the picture relative to the block's
    // origin.
    return {std::move(bitmap), box.x, box.y};
}

}  // namespace platform
