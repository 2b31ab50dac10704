#include "props/Jobs.h"
#include "props/draw/Publish.h"
#include "props/draw/SvgSheet.h"

namespace art::props {
namespace {

constexpr double SCENE_SIDE = 960;
/// A background is soft, and lies behind everything: it needs fewer pixels than what is drawn on it.
constexpr double ZOOM = 0.8;
/// Soft gradients and fine texture under the whole screen: as close to the drawing as WebP at quality 70 was, for a
/// third of the bytes.
constexpr AvifLook SCENE_LOOK{.quantizer = 43};

Sketch marketPicture(const Sketch& scene) {
    Sketch picture(MARKET_WIDTH, MARKET_HEIGHT);
    const Canvas context = picture.canvas();
    cairo_t* canvas = context.get();
    traceBox(canvas, {4, 3}, MARKET_WIDTH - 8, MARKET_HEIGHT - 9, 9);
    stroke(canvas, 0xd9ac54, 4);
    cairo_clip(canvas);
    cairo_translate(canvas, 0, (MARKET_HEIGHT - MARKET_WIDTH) / 2);
    cairo_scale(canvas, MARKET_WIDTH / scene.width(), MARKET_WIDTH / scene.width());
    scene.paintOn(canvas);
    return picture.addShadow(1, 1.5, SHADOW.faded(0.5));
}

}  // namespace

void addSceneJobs(std::vector<Job>& jobs, const Path& root) {
    for (const std::string name : {"Default", "Ramadan", "Bosphorus", "Iznik", "Cappadocia", "Desert", "Winter",
                                   "Fang_Building", "Fang_Fly", "Fang_Castle"}) {
        jobs.push_back(
            {"background " + name, {"props/Jobs.h", "props/draw", "props/scenes"}, "Collection", [=](Output& output) {
                 const Sketch scene =
                     SvgSheet(root / "props/scenes/backgrounds.svg").draw(name, SCENE_SIDE, SCENE_SIDE, ZOOM);
                 publishPicture(output, "media/background/" + name, scene, SCENE_LOOK);
                 publishRegions(output, {{"market/background/" + name, marketPicture(scene)}});
             }});
    }
}

}  // namespace art::props
