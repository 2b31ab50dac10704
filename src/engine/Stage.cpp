#include "engine/Stage.h"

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
