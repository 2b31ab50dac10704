/*
 * Composes the brand pictures from two SVG sheets, a board and rendered dice. Each drawing starts
 * an empty Sketch and places parts on it from back to front, so the order of the calls decides
 * what covers what. Lettering that needs a shadow is drawn on a sketch of its own first, so that
 * the shadow follows the letters alone.
 */
#include "props/splash/Brand.h"

#include "props/dice/Die.h"
#include "props/draw/Lettering.h"
#include "props/draw/Noise.h"

namespace art::props {

Brand::Brand(const Path& root)
    : _sheet(root / "props/splash/splash.svg"),
      _scenes(root / "props/scenes/backgrounds.svg"),
      _board(skins().front(), root) {}

Sketch Brand::drawLogo(const std::string& game) const {
    Sketch logo(440, 260, 12);
    logo.place(_sheet.draw("crest", 440, 260), logo.centre());
    logo.place(drawDie({Rotation::about({0.7, 1, -0.5}, 0.5) * restingPose(6).rotation, {}}, 1.05), {196, 66});
    logo.place(drawDie({Rotation::about({1, -0.8, 0.6}, 0.55) * restingPose(5).rotation, {}}, 0.95), {251, 72});

    Sketch name(440, 260);
    writeInGold(name, {"Brindel", "Lobster Two Bold Italic", 132, 400}, {220, 134});
    logo.place(name.addShadow(4, 4, SHADOW.faded(0.6)), logo.centre());

    const Line title{game, "PT Serif, Noto Sans Arabic Bold", 31, 240};
    // The dark copy lies 1.5 lower and has to be written first, so that it shows as an edge under
    // the pale one.
    write(logo, title, {220, 219.5}, 0x4a0a0e);
    write(logo, title, {220, 218}, 0xfff4d6);
    return logo;
}

Sketch Brand::drawMakersLogo() const {
    Sketch logo(150, 40, 4);
    logo.place(_sheet.draw("maker", 36, 36), {20, 20});
    write(logo, {"Pelnar Labs", "PT Sans Bold", 20}, {94, 20}, 0xf0dcae);
    return logo.addShadow(1.5, 1, SHADOW.faded(0.7));
}

Sketch Brand::drawStrewnCheckers() const {
    const Sketch ivory = _board.drawChecker(true, 1.6);
    const Sketch ebony = _board.drawChecker(false, 1.6);
    Sketch strewn(800, 220);
    // Checkers further down are larger, from 0.85 to 0.95, as if nearer. Two of one colour placed
    // 7 apart in height make a stack, the upper one last.
    strewn.place(ebony, {140, 100}, 0.85).place(ivory, {58, 124}, 0.9).place(ivory, {58, 117}, 0.9);
    strewn.place(ivory, {132, 168}, 0.95);
    strewn.place(ivory, {728, 98}, 0.85).place(ebony, {662, 134}, 0.9);
    strewn.place(ebony, {740, 172}, 0.95).place(ebony, {740, 165}, 0.95);
    return strewn;
}

Sketch Brand::drawBackdrop() const {
    Sketch backdrop = drawScene("Splash", 840, 560, 0.49);
    // The far half of a board, below the login buttons, and dimmed so that it does not compete with them.
    backdrop.place(_board.setUp(_board.drawCase()), {420, 610}, 0.76);
    // Shading comes last so that it darkens the board too. It starts at y = 340 and would reach
    // 0.5 at 600, below the lower edge at 560.
    return backdrop.shade([](Point point) { return SHADOW.faded(0.5 * smoothStep(340, 600, point.y)); });
}

// The scene is drawn as a square as wide as the result, then shifted so that `middle` falls on
// half the height. For 605 by 440 and 0.55 its centre goes to 220 - 0.05 * 605 = 189.75. Half the
// height must fit into the square on either side of `middle`, or a strip stays empty.
Sketch Brand::drawScene(const std::string& name, double width, double height, double middle) const {
    constexpr double SCENE_SIDE = 960;
    return Sketch(width, height)
        .place(_scenes.draw(name, SCENE_SIDE, SCENE_SIDE, width / SCENE_SIDE),
               {width / 2, height / 2 + (0.5 - middle) * width});
}

}  // namespace art::props
