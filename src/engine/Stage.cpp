#include "engine/Stage.h"

#include <algorithm>

namespace engine {
namespace {

Stage* currentStage = nullptr;

}  // namespace

Stage::Stage(std::function<void()> wake) : _wake(std::move(wake)) {
    currentStage = this;
    _root->setStage(this);
}

void Stage::clear() {
    if (!_root) return;
    _root->setStage(nullptr);
    releaseRemoved();
    _root.reset();
    releaseRemoved();
    currentStage = nullptr;
}

void Stage::markDirty() {
    if (!std::exchange(_dirty, true)) _wake();
}

void Stage::markVanished(Rect box) {
    // A screen that is not shown for a while may go on taking nodes away: then one box holds them all.
    constexpr std::size_t MOST_BOXES = 32;
    if (_vanished.size() == MOST_BOXES) {
        for (const Rect& earlier : _vanished) box = enclosure(box, earlier);
        _vanished.clear();
    }
    _vanished.push_back(box);
}

bool Stage::hasVanishedAt(Point point) const {
    return std::any_of(_vanished.begin(), _vanished.end(), [point](const Rect& box) { return box.contains(point); });
}

void Stage::keepRemoved(std::shared_ptr<Node> node) {
    if (!currentStage) return;
    currentStage->_removed.push_back(std::move(node));
    currentStage->_wake();
}

void Stage::releaseRemoved() {
    // One at a time: a destructor may remove further nodes.
    while (!_removed.empty()) {
        const std::shared_ptr<Node> node = std::move(_removed.back());
        _removed.pop_back();
    }
}

}  // namespace engine
