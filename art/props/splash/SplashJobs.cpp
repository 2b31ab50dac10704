/*
 * Publishes the splash atlas and backdrop, the promotion panels and the wall posts, all drawn with
 * the help of Brand. One table of wordings supplies the texts in four languages: the splash takes
 * a logo from each row, the promotions a headline and a caption. Costly grounds are drawn once and
 * copied for each variant, because placing something on a Sketch changes it. Each of the three
 * jobs builds its own Brand when it runs, so they share no drawing state.
 */
#include "packer/Encode.h"
#include "packer/Fidelity.h"
#include "props/Jobs.h"
#include "props/draw/Lettering.h"
#include "props/draw/Publish.h"
#include "props/splash/Brand.h"

#include <array>
#include <cmath>

namespace art::props {
namespace {

struct Wording {
    // Ends the file name of a promotion, as in "promotion/1_tr".
    const char* section;
    // The name of the logo's region in the splash atlas.
    const char* logo;
    const char* game;
    /// The headlines of promotions 1 and 2.
    std::array<const char*, 2> offers;
    const char* yourCode;
};

// Letter spacing is part of the text: the Turkish and Russian names have spaces between their
// letters, while the Arabic one must not, as its letters join.
constexpr Wording WORDINGS[]{
    {"tr",
     "Logo_TR",
     "T A V L A",
     {"Hoş geldin hediyen hazır!", "Dolunay sürprizini kaçırma!"},
     "Oyunda kullanacağın kod:"},
    {"ru", "Logo_RU", "Н А Р Д Ы", {"Вас ждёт подарок новичку!", "Сюрприз в полнолуние!"}, "Ваш код для игры:"},
    {"en",
     "Logo_EN",
     "BACKGAMMON",
     {"Your welcome gift is waiting!", "A full-moon surprise!"},
     "Your code for the game:"},
    {"ar", "Logo_AR", "طاولة الزهر", {"هدية الترحيب بانتظارك!", "مفاجأة ليلة البدر!"}, "رمزك في اللعبة:"}};

void publishSplash(Output& output, const Brand& brand) {
    Sketches pictures{{"PelnarLabs", brand.drawMakersLogo()},
                      {"Checkers", brand.drawStrewnCheckers()},
                      {"FacebookButton", brand.sheet().draw("FacebookButton", 150, 150)},
                      {"GuestButton", brand.sheet().draw("GuestButton", 150, 150)},
                      {"Loading_Track", brand.sheet().draw("Loading_Track", 360, 28)},
                      {"Loading_Fill", brand.sheet().draw("Loading_Fill", 360, 28)},
                      {"Loading_Checker_Light", brand.board().drawChecker(true, 0.75)},
                      {"Loading_Checker_Dark", brand.board().drawChecker(false, 0.75)}};
    // Logos join the list before packing, so that they share one texture and one region list with
    // the buttons and the loading bar.
    for (const Wording& wording : WORDINGS) pictures.push_back({wording.logo, brand.drawLogo(wording.game)});
    const PackedAtlas packed = pack(pictures, Sketch::DENSITY);
    output.addFile("app/splash.xml", packed.regionList);
    // The first thing fetched, and the two below as close to their drawings as they were in WebP, for a third of the
    // bytes.
    addPicture(output, "app/splash.avif", encodeAvif(packed.texture, {.quantizer = 43, .alphaQuantizer = 47}),
               packed.texture);
    // Behind the page and the splash, soft and busy alike.
    const Picture backdrop = brand.drawBackdrop().picture();
    addPicture(output, "app/background.avif", encodeAvif(backdrop, {.quantizer = 42}), backdrop);
}

/// The dialog writes the code at (176, 238), and its other white text and its buttons below that.
Sketch promotionPanel(const Sketch& scene) {
    // The fixed positions below suit a scene 605 wide, whose centre is at 302.5: the code's box
    // runs from 166 to 439, and the presents stand 198.5 to either side.
    Sketch panel(scene.width(), scene.height());
    const Canvas context = panel.canvas();
    cairo_t* canvas = context.get();
    // The inset of 5 is half the wider stroke, which therefore just fits inside the panel.
    traceBox(canvas, {5, 5}, panel.width() - 10, panel.height() - 10, 20);
    stroke(canvas, 0x5a3a10, 10);
    stroke(canvas, 0xe0b45c, 7);
    // The clip follows the middle of the border, so the scene covers the border's inner half: 3.5
    // of gold stay visible, with 1.5 of brown around them. The wash below is cut to the same
    // rounded shape.
    cairo_clip(canvas);
    scene.paintOn(canvas);
    traceBox(canvas, {0, 0}, panel.width(), panel.height());
    fill(canvas, Colour(0x120824).faded(0.4));
    traceBox(canvas, {166, 234}, 273, 56, 14);
    fill(canvas, 0x120824);
    stroke(canvas, 0xe0b45c, 2);
    writeInGold(panel, {"Fangrun", "Lobster Two Bold Italic", 84}, {panel.centre().x, 82});
    const Sketch present = emoji("🎁", 72);
    return panel.place(present, {104, 258}, 1, -10).place(present, {501, 258}, 1, 10);
}

void publishPromotions(Output& output, const Brand& brand) {
    constexpr std::array SCENES{"Fang_Building", "Fang_Castle"};
    constexpr const char* FONT = "PT Sans, Noto Sans Arabic Bold";
    // `offer` picks both the scene and the headline, so SCENES must not have more entries than
    // Wording::offers. File names count from 1: index 0 gives promotion 1.
    for (size_t offer = 0; offer < SCENES.size(); ++offer) {
        const Sketch panel = promotionPanel(brand.drawScene(SCENES[offer], 605, 440, 0.55));
        for (const Wording& wording : WORDINGS) {
            Sketch words(panel.width(), panel.height());
            write(words, {wording.offers[offer], FONT, 32, 520}, {panel.centre().x, 160}, WHITE);
            write(words, {wording.yourCode, FONT, 20}, {panel.centre().x, 213}, 0xffdc8c);
            // The panel is copied for each language; placing the words on the panel itself would
            // pile the languages up on each other.
            publishPicture(output, "promotion/" + std::to_string(offer + 1) + '_' + wording.section,
                           Sketch(panel).place(words.addShadow(3, 1, SHADOW), panel.centre()));
        }
    }
}

/// Social networks fetch these themselves and go by the extension, so they are true PNG files.
void publishPosts(Output& output, const Brand& brand) {
    Sketch ground(150, 150);
    // The share of dark blue grows with the distance from (75, 58), behind the symbol. The lower
    // corners are 118.7 away, which gives 0.99, so the share stays below 1 everywhere.
    ground.shade(
        [](Point point) { return Colour(0x1aa8a4).mixed(0x0a2450, std::hypot(point.x - 75, point.y - 58) / 120); });
    ground.place(brand.sheet().draw("burst", 300, 300, 0.75), {75, 62});
    for (const auto& [type, symbol] :
         {std::pair{"Level_Up", "🌟"}, {"Mars", "👑"}, {"Tournament", "🏆"}, {"Present", "🎁"}, {"Win", "🥇"}}) {
        Sketch subject(150, 150);
        subject.place(emoji(symbol, 76), {75, 58});
        writeInGold(subject, {"Brindel", "Lobster Two Bold Italic", 40}, {75, 121});
        const Sketch post = Sketch(ground).place(subject.addShadow(3, 2, SHADOW.faded(0.6)), ground.centre());
        // The post is composed once and rasterised anew for each density, rather than scaled from
        // finished pixels.
        for (const Scale& scale : SCALES) {
            output.addFile(std::string(scale.folder) + "/post/" + type + ".png",
                           encodePng(post.picture(scale.density)));
        }
    }
}

}  // namespace

void addSplashJobs(std::vector<Job>& jobs, const Path& root) {
    const auto add = [&](const char* name, void (*publish)(Output&, const Brand&)) {
        // The inner lambda captures by value because the job may run after this function has
        // returned: it keeps its own copy of the path and of the function pointer.
        jobs.push_back({name,
                        {"props/draw", "props/board", "props/dice", "props/scenes", "props/splash"},
                        "",
                        [=](Output& output) { publish(output, Brand(root)); }});
    };
    add("splash", publishSplash);
    add("promotions", publishPromotions);
    add("wall posts", publishPosts);
}

}  // namespace art::props
