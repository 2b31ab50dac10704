/*
 * Draws the market's gifts and gold from emoji and an SVG sheet. Still pictures go into the job's
 * layout atlas, and animated gifts into an atlas of their own as numbered frames. Animations are
 * functions of a phase from 0 to 1 that end where they began, so the last frame leads into the
 * first. Gifts get their shadow after everything else has been drawn.
 */
#include "props/Jobs.h"
#include "props/draw/Lettering.h"
#include "props/draw/Noise.h"
#include "props/draw/Publish.h"
#include "props/draw/SvgSheet.h"

#include <cmath>

namespace art::props {
namespace {

constexpr const char* EMOJI_LICENCE = "/usr/share/doc/fonts-noto-color-emoji/copyright";
constexpr double GIFT_SIDE = 80;
constexpr Point MIDDLE{GIFT_SIDE / 2, GIFT_SIDE / 2};
/// Two seconds, at the fifteen frames a second that the game plays.
constexpr size_t LOOP_FRAMES = 30;

constexpr std::pair<const char*, const char*> EMOJI_GIFTS[]{
    {"Angel", "😇"},      {"Heart_Evil", "😈"},  {"Heart_Beat", "💓"},    {"Love_Eyes", "😍"},  {"Flower_All", "💐"},
    {"Flower_Red", "🌹"}, {"Flower_Pink", "🌷"}, {"Flower_Orange", "🌻"}, {"Applause", "👏"},   {"Chocolate", "🍫"},
    {"Coffee", "☕"},     {"Cool", "😎"},        {"Goblet", "🏆"},        {"Heart", "❤️"}, {"Ice_Cream", "🍨"},
    {"Cupcake", "🧁"}, {"Lipstick", "💄"},    {"Kiss", "💋"},          {"Shock", "😱"},      {"Shy", "🤭"}};

// The bleed holds the shadow of withShadow(): three blurs of 2 pixels reach 3 units, and the drop
// adds 2, which makes 5 of the 6.
Sketch blankGift() {
    return {GIFT_SIDE, GIFT_SIDE, 6};
}

// Takes a copy, so the caller's sketch stays without a shadow.
Sketch withShadow(Sketch gift) {
    return gift.addShadow(2, 2, SHADOW.faded(0.35));
}

Sketches stillPictures(const SvgSheet& sheet) {
    Sketches pictures;
    for (const auto& [name, characters] : EMOJI_GIFTS) {
        Sketch gift = blankGift().place(emoji(characters, 70), MIDDLE);
        // `name` is a plain character pointer; without the std::string, == would compare addresses
        // instead of letters.
        if (name == std::string("Heart_Evil")) gift.place(emoji("❤️", 30), {63, 62}, 1, 15);
        pictures.push_back({std::string("gift/") + name, withShadow(gift)});
    }
    for (const std::string name : {"Macaron", "Easter", "Hurma", "Pide"}) {
        pictures.push_back(
            {"gift/" + name, withShadow(blankGift().place(sheet.draw(name, GIFT_SIDE, GIFT_SIDE), MIDDLE))});
    }
    for (const std::string name : {"gold1", "gold2", "gold3", "gold4", "gold5"}) {
        // Gold has neither bleed nor an added shadow, and its own size.
        pictures.push_back({"market/gold/" + name, sheet.draw(name, 110, 90)});
    }
    return pictures;
}

/// Three of `thing` that rise from `start` one after another, swaying, and fade in and out on their way.
void rise(Sketch& frame, const Sketch& thing, Point start, double spread, double height, double phase) {
    for (int i = 0; i < 3; ++i) {
        // The three are a third of the loop apart: at phase 0.5 their ages are 0.5, 0.83 and 0.17.
        // Opacity is 0 at age 0 and nears 0 again towards 1, so the jump back to the start isn't
        // seen.
        const double age = std::fmod(phase + i / 3.0, 1);
        frame.place(thing, {start.x + (i - 1) * spread + 2 * std::sin(age * TURN), start.y - age * height},
                    0.7 + 0.4 * age, 0, std::sqrt(std::sin(age * TURN / 2)));
    }
}

Sketches animatedGifts(const SvgSheet& sheet) {
    Sketches frames;
    const auto animate = [&](const std::string& prefix, const std::function<void(Sketch&, double)>& drawAt) {
        for (size_t i = 0; i < LOOP_FRAMES; ++i) {
            Sketch frame = blankGift();
            // The phase runs from 0 to 29/30. Phase 1 would repeat the first frame, so `drawAt`
            // must use whole turns of its sines to close the loop.
            drawAt(frame, static_cast<double>(i) / LOOP_FRAMES);
            frames.push_back({frameName(prefix, i), withShadow(frame)});
        }
    };
    // The captured pictures are drawn once and reused for the 30 frames. The cat bobs twice for
    // each sway to both sides.
    animate("Cat", [cat = emoji("😻", 62), heart = emoji("❤️", 14)](Sketch& frame, double phase) {
        frame.place(cat, {40, 48 + 1.5 * std::cos(2 * phase * TURN)}, 1, 9 * std::sin(phase * TURN));
        rise(frame, heart, {40, 24}, 14, 20, phase);
    });
    animate("Coffee",
            [cup = sheet.draw("cup", 80, 80), steam = sheet.draw("steam", 12, 22)](Sketch& frame, double phase) {
                rise(frame.place(cup, MIDDLE), steam, {38, 26}, 9, 17, phase);
            });
    animate("CupCake", [cake = emoji("🧁", 62), sparkle = sheet.draw("glint", 16, 16)](Sketch& frame, double phase) {
        // The absolute sine makes two hops a loop: y is 48 at phase 0, 39 at 0.25 and 48 again at
        // 0.5.
        frame.place(cake, {40, 48 - 9 * std::abs(std::sin(phase * TURN))}, 1, 8 * std::sin(phase * TURN));
        rise(frame, sparkle, {40, 44}, 28, 38, phase);
    });
    animate("Fish", [bowl = sheet.draw("bowl", 80, 80), fish = emoji("🐠", 32), bubble = sheet.draw("bubble", 8, 8)](
                        Sketch& frame, double phase) {
        // The tilt follows the cosine, so it is greatest as the fish crosses the middle and zero
        // where it turns back.
        frame.place(bowl, MIDDLE)
            .place(fish, {41 + 7 * std::sin(phase * TURN), 47 + 2.5 * std::sin(2 * phase * TURN)}, 1,
                   10 * std::cos(phase * TURN));
        rise(frame, bubble, {24, 46}, 3, 22, phase);
    });
    return frames;
}

}  // namespace

void addMarketJobs(std::vector<Job>& jobs, const Path& root) {
    jobs.push_back({"gifts and gold", {"props/draw", "props/market"}, "Collection", [root](Output& output) {
                        // The sheet is read when the job runs, not when it is added.
                        const SvgSheet sheet(root / "props/market/things.svg");
                        publishRegions(output, stillPictures(sheet));
                        publishAtlas(output, "media/img/gift/AnimatedGift", animatedGifts(sheet));
                        // The licence goes wherever the pictures made from the emoji font go.
                        for (const Scale& scale : SCALES)
                            output.addFile(scale.folder + std::string("/media/emoji.licence.txt"),
                                           readFile(EMOJI_LICENCE));
                    }});
}

}  // namespace art::props
