#include "game/ui/AnimatedButton.h"

#include "engine/Tween.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"

namespace game {

AnimatedButton::AnimatedButton(std::shared_ptr<engine::Node> display, std::string_view key,
                               std::function<void()> action, const LabelLook& look)
    : Button(std::move(display), key, std::move(action), look) {
    const auto* face = dynamic_cast<const engine::Image*>(&this->display());
    if (Config::IS_MOBILE || !face) return;

    engine::Node& masked = add("Shimmer");
    masked.setTouchable(false);
    masked.setMask(face);
    masked.setClip(engine::Rect{0, 0, faceSize().width, faceSize().height});
    _shimmer = &masked.addChild(Assets::getImage("Collection", "shimmer"));
    _shimmer->setSize(_shimmer->size().width, faceSize().height);
    _shimmer->setAlpha(0.2F);
    _shimmer->setX(-_shimmer->width());

    hold(onAddedToStage([this] { sweep(); }));
    hold(onRemovedFromStage([this] { _sweep.reset(); }));
}

void AnimatedButton::sweep() {
    _shimmer->setX(-_shimmer->width());
    _sweep = engine::tween(*_shimmer, 2500, {.x = faceSize().width, .delay = 5000, .onComplete = [this] { sweep(); }});
}

}  // namespace game
