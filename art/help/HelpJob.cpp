/*
 * Builds the help atlas in one job: grounds come from the lobby and the board, marks from
 * Marks.xml, and marked lays one over the other as a region. For each scale the board pictures go
 * into a common atlas first, since they carry no text. Each language then adds its own lettered
 * lobby to a copy of that atlas and gets its own texture. Ground and marks are matched by name,
 * and a ground without marks ends the job with the exception of map::at.
 */
#include "help/HelpJob.h"

#include "help/BoardFigures.h"
#include "help/LobbyFigure.h"
#include "layout/LayoutSource.h"
#include "packer/Atlas.h"
#include "packer/Encode.h"

#include <map>
#include <stdexcept>

namespace art {
namespace {

using props::Sketch;

constexpr const char* TEXTS = "../src/game/data/tables/language.xml";
/// In the order of their codes.
constexpr std::array LANGUAGES{"tr", "ru", "en", "ar"};
/// The game shows the regions at this scale.
constexpr double PAGE_SCALE = 0.6;
constexpr double BLEED = 6;

/// A picture's marks, on a sketch of its size.
std::map<std::string, Sketch> drawMarks(const Path& root) {
    // Marks.xml may use the components and constants of the kit, like any layout source.
    const LayoutSource source(root / "help/Marks.xml", Kit(root / "kit"));
    std::map<std::string, Sketch> marks;
    source.forEachNode([&](const Element& node) {
        const Region region = source.render(node, Sketch::DENSITY);
        Sketch sketch(region.geometry.width, region.geometry.height, BLEED);
        const Canvas canvas = sketch.canvas();
        // The offset is negative by the margin of the render, so the nominal box of the mark
        // starts at the sketch's zero point.
        cairo_translate(canvas.get(), region.geometry.offsetX, region.geometry.offsetY);
        // The render has DENSITY pixels to a unit; this brings it back to units.
        cairo_scale(canvas.get(), 1 / Sketch::DENSITY, 1 / Sketch::DENSITY);
        region.picture.setAsSource(canvas.get());
        cairo_paint(canvas.get());
        marks.emplace(region.name, sketch);
    });
    return marks;
}

// The picture takes the size of the marks, and the ground is centred on it, so a ground of another
// size would sit off its marks by half the difference. Sizes are divided by PAGE_SCALE and the
// density multiplied by it, which leaves the pixels as they are: 480 units become a region 800
// wide, and 800 * 0.6 is 480 again. The bleed of 6 becomes an offset of -10.
Region marked(const std::string& name, const Sketch& ground, const Sketch& marks, double density) {
    Sketch picture(marks.width(), marks.height(), BLEED);
    picture.place(ground, ground.centre()).place(marks, marks.centre());
    const double bleed = BLEED / PAGE_SCALE;
    return {name,
            picture.picture(density),
            {density * PAGE_SCALE, marks.width() / PAGE_SCALE, marks.height() / PAGE_SCALE, -bleed, -bleed}};
}

// The result points into `texts`, which must outlive it. A missing language stops the job instead
// of giving a picture without words.
const Element& sectionOf(const Element& texts, const std::string& language) {
    for (const Element& section : texts.children) {
        if (section.tag == language) return section;
    }
    throw std::runtime_error("the language file has no section " + language);
}

void publishHelp(Output& output, const Path& root) {
    const std::map<std::string, Sketch> marks = drawMarks(root);
    const Element texts = Element::parseFile(root / TEXTS);
    const LobbyFigure lobby(root);
    const props::Sketches boards = drawBoardFigures(root);
    for (const Scale& scale : SCALES) {
        // Region sizes are in units of the game, hence the same factor as in marked.
        Atlas common(scale.density * PAGE_SCALE);
        for (const auto& [name, board] : boards) common.add(marked(name, board, marks.at(name), scale.density));

        const std::string path = std::string(scale.folder) + "/media/help/Help";
        // The index of the language is its code in the file name, so the second entry, "ru", gives
        // Help_1.webp. Reordering LANGUAGES would swap the textures.
        for (std::size_t code = 0; code < LANGUAGES.size(); ++code) {
            // No region is trimmed, so every language packs alike.
            Atlas atlas = common;
            const Sketch dashboard = lobby.lettered(sectionOf(texts, LANGUAGES[code]));
            atlas.add(marked("Dashboard", dashboard, marks.at("Dashboard"), scale.density));
            const PackedAtlas packed = atlas.pack();
            output.addFile(path + '_' + std::to_string(code) + ".webp", encodeWebp(packed.texture));
            // One list serves all the textures of a scale, so it is written with the first only.
            if (code == 0) output.addFile(path + ".xml", packed.regionList);
        }
    }
}

}  // namespace

void addHelpJob(std::vector<Job>& jobs, const Path& root) {
    // The root is captured by value, so the job does not depend on the caller's reference when it
    // runs.
    jobs.push_back({"help",
                    {"help", TEXTS, "kit", "layout", "tool", "templates/Room_Screen", "props/draw", "props/board",
                     "props/dice", "props/scenes"},
                    {},
                    [root](Output& output) { publishHelp(output, root); }});
}

}  // namespace art
