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

    /// A node that a press could reach has left the tree or been hidden by itself, not as the answer to a touch,
    /// and the screen still shows it there, in this box of the window: a press there would land on what lies
    /// beneath, which the player has not seen.
    void markVanished(Rect box);
    bool hasVanishedAt(Point point) const;
    /// The screen shows the tree as it is.
    void markShown() { _vanished.clear(); }
    /// While a touch is handed out, what it takes away is what the player asked for.
    bool isRouting() const { return _routing > 0; }
    void beginRouting() { ++_routing; }
    void endRouting() { --_routing; }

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
    std::vector<Rect> _vanished;
    int _routing = 0;
};

}  // namespace engine
