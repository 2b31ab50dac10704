/*
 * Moves and dresses the picture of one checker. Jumps and flights both end in standAt, which sets
 * position and scale together, so the size follows the height on the board at every step. The
 * flight and the hint's timeout each live in a handle of the checker, and a new one takes the
 * place of the old.
 */
#include "game/piece/Checker.h"

#include <cmath>

#include "engine/Timers.h"
#include "engine/Tween.h"
#include "game/app/Assets.h"
#include "game/piece/BoardGeometry.h"

namespace game {
namespace {

constexpr engine::Milliseconds FLIGHT_TIME = 500;
constexpr engine::Milliseconds HINT_TIME = 6000;
/// From the corner of the checker's picture to the corner of its glow and hint.
constexpr engine::Point HALO_OFFSET{-12, -13};

}  // namespace

Checker::Checker(Side type)
    : Node("Checker"),
      _type(type),
      _image(add<engine::Image>()),
      _glow(addChild(Assets::getImage("Collection", "Glow"))),
      _hint(addChild(Assets::getImage("Collection", "Hint"))) {
    _glow.setVisible(false);
    _hint.setVisible(false);
}

void Checker::changeSkin(const engine::Texture& mine, const engine::Texture& opponent) {
    _image.setTexture(_type == Side::MY_CHECKER ? mine : opponent);
    // The offset is taken from the size after the texture is set. A picture of 60 by 60 would
    // stand at -30, -30 and its halos at -42, -43.
    _image.setPosition(-_image.size().width / 2, -_image.size().height / 2);
    for (engine::Image* halo : {&_glow, &_hint}) {
        halo->setPosition(_image.x() + HALO_OFFSET.x, _image.y() + HALO_OFFSET.y);
    }
}

void Checker::jumpTo(engine::Point place) {
    _flight.reset();
    standAt(place);
}

void Checker::flyTo(engine::Point place, std::function<void()> onArrival) {
    // The start is captured once, at the call, so a flight that replaces another sets out from
    // wherever the checker is at that moment.
    const auto step = [this, from = position(), place](float progress) {
        standAt({std::lerp(from.x, place.x, progress), std::lerp(from.y, place.y, progress)});
    };
    _flight = engine::animate(FLIGHT_TIME, engine::Easing::OUT, step, std::move(onArrival));
}

void Checker::showHint() {
    _hint.setVisible(true);
    // Showing a hint again replaces the timer, so the full six seconds start anew.
    _hintTimer = engine::after(HINT_TIME, [this] { hideHint(); });
}

void Checker::hideHint() {
    _hint.setVisible(false);
    _hintTimer.reset();
}

void Checker::standAt(engine::Point place) {
    setPosition(place);
    setScale(geometry::perspectiveScale(place.y));
}

}  // namespace game
