#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// The root of the tree, in window pixels, and the record of whether the picture may have changed.
class Stage {
public:
    /// `wake` asks for a frame.
    explicit Stage(std::function<void()> wake);
    ~Stage() { clear(); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Node& root() { return *_root; }

    void markDirty();
    bool isDirty() const { return _dirty; }
    void markClean() { _dirty = false; }

    /// What a press can reach has changed, and the screen does not show it yet: a press now would land on a node
    /// that the player has not seen there.
    bool isReachUnseen() const { return _reachUnseen; }
    void markReachChanged() { _reachUnseen = true; }
    /// The screen shows the tree as it is.
    void markShown() { _reachUnseen = false; }

    /// Keeps a node that has lost its parent alive until `releaseRemoved`, if there is a stage.
    static void keepRemoved(std::shared_ptr<Node> node);
    void releaseRemoved();
    /// Ends the stage: its nodes are released, without hearing that they leave it.
    void clear();

private:
    std::function<void()> _wake;
    std::shared_ptr<Node> _root = std::make_shared<Node>();
    std::vector<std::shared_ptr<Node>> _removed;
    bool _dirty = true;
    bool _reachUnseen = true;
};

}  // namespace engine
