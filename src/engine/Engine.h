#pragma once

#include <memory>

#include "engine/Node.h"

namespace platform {
class Platform;
}

namespace engine {

class Scheduler;
class TextureStore;

/// Runs the window's frame loop: timers and tweens, then drawing, and only if the picture has changed.
/// It hears the window's input by itself. A process has one engine at a time, made after its platform and
/// destroyed before it; nodes, textures and handles may outlive both.
class Engine {
public:
    explicit Engine(platform::Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws `std::logic_error` when there is none.
    static Engine& current();

    /// The parent of everything that is drawn in the viewport.
    Node& scene();
    /// Drawn above the scene, and touched before it; its coordinates are the window's pixels.
    Node& overlay();
    /// Shows the scene from (0, 0) to `logicalSize` in `viewport`, a part of the window; the rest stays black.
    /// Until the first call the scene's coordinates are the window's pixels.
    void setViewport(const Rect& viewport, Size logicalSize);
    Rect viewport() const;
    Size logicalSize() const;

    /// A stopped engine draws nothing, takes no input and holds its per-frame callbacks and tweens; `after` and
    /// `every` go on. A new engine is running.
    void start();
    void stop();
    bool isRunning() const;

    /// The node that a touch at this point of the window would go to, or null.
    Node* hitTest(Point global);
    /// Ends every touch that is down with CANCELLED.
    void cancelTouches();
    /// Each touch as it begins, before its target gets it, and also when it has none.
    Handle onTouchBegan(std::function<void(const Touch&)> listener);

    /// Draws at once, changed or not, without presenting: for a screenshot.
    void drawNow();
    /// Asks back into video memory what `node` and its children would draw if shown, whether or not it is on the
    /// stage or visible itself: for a screen or a dialog that is about to be shown, so that its first frame need not
    /// wait for its pictures. Parked ones come back at once, the others as soon as they are decoded. Texts are
    /// drawn at the density that the node will be shown at: within `parent`, or within its own parent if none.
    void prepare(Node& node, const Node* parent = nullptr);

    Scheduler& scheduler();
    const std::shared_ptr<TextureStore>& textures();

private:
    struct Parts;

    void frame();

    std::unique_ptr<Parts> _parts;
};

}  // namespace engine
