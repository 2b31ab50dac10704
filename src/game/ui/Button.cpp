#include "game/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "game/app/Config.h"
#include "game/app/Language.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr float PRESSED_SCALE = 0.9F;
constexpr engine::Glow HOVER_GLOW{.color = 0xFFE7A8, .radius = 8, .alpha = 0.9F};
/// The faces have a lip along their lower edge, so their middle lies above the picture's.
constexpr float LABEL_RISE = 4;
/// A label that has to shrink stays this share of the picture's width clear of either edge.
constexpr float LABEL_INSET = 0.05F;

float labelSizeFor(float pictureHeight) {
    if (Language::isArabic()) return std::max(std::floor(pictureHeight / 3), 18.0F);
    return std::max(std::floor(pictureHeight / 2), 12.0F);
}

}  // namespace

Button::Button(std::shared_ptr<engine::Node> display, std::string_view key, std::function<void()> action,
               const LabelLook& look)
    : Node(display->name()), _display(*display), _look(look), _action(std::move(action)) {
    const engine::Rect place = _display.bounds();
    _faceSize = place.size();
    _display.setPosition(_display.position() - place.origin());
    addChild(std::move(display));
    setPivot(place.width / 2, place.height / 2);
    setPosition(place.center());
    setHandCursor(true);
    hold(onTouch([this](const engine::Touch& touch) { touched(touch); }));
    if (!key.empty()) changeText(key);
}

engine::TextField& Button::label() {
    if (!_label) {
        const float inset = _faceSize.width * LABEL_INSET;
        const engine::Rect box{_look.marginX + inset, _look.marginY - LABEL_RISE, _faceSize.width - 2 * inset,
                               _faceSize.height};
        const float size = _look.size >= 0 ? _look.size : labelSizeFor(_faceSize.height);
        _label = &Library::createText(*this, box, "", {.size = size, .color = _look.color});
    }
    return *_label;
}

void Button::changeText(std::string_view key) {
    Language::registerText(key, label());
}

void Button::changeSize(float size) {
    label().setFontSize(size);
}

engine::Point Button::corner() const {
    return position() - pivot();
}

void Button::setCorner(float x, float y) {
    setPosition(engine::Point{x, y} + pivot());
}

void Button::setActive(bool active) {
    _active = active;
    setHandCursor(active);
}

void Button::removeImage() {
    _display.setVisible(false);
    label().setTouchable(true);
}

void Button::addImage() {
    _display.setVisible(true);
    label().setTouchable(false);
}

size_t Button::indexOf(const engine::Node& child) {
    const auto& siblings = child.parent()->children();
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), child.shared_from_this()) -
                               siblings.begin());
}

void Button::touched(const engine::Touch& touch) {
    using engine::TouchPhase;
    if (touch.phase == TouchPhase::HOVER && !Config::IS_MOBILE) {
        _display.setGlow(HOVER_GLOW);
    } else if (touch.phase != TouchPhase::BEGAN) {
        _display.setGlow(std::nullopt);
    }
    setScale(touch.phase == TouchPhase::BEGAN ? PRESSED_SCALE : 1);
    // A copy, since the action may replace itself.
    if (touch.phase == TouchPhase::ENDED && _action) std::function{_action}();
}

}  // namespace game
