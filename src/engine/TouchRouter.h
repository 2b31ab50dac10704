#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "platform/Window.h"

namespace engine {

/// Turns the window's pointer events into touches on the nodes below `root`.
///
/// A touch keeps the chain of nodes that it began on, from its target up. Each of them hears the touch to its end,
/// ENDED or CANCELLED, exactly once, whatever becomes of the tree meanwhile.
class TouchRouter {
public:
    TouchRouter(Node& root, platform::Window& window) : _root(root), _window(window) {}

    void route(const platform::PointerEvent& event);
    void route(const platform::WheelEvent& event);
    void cancelAll();
    /// Lets go of all nodes without telling them.
    void forget();
    /// Follows changes of the tree under a mouse that stands still.
    void refreshHover();

    Signal<const Touch&> began;

private:
    /// Innermost first.
    using Chain = std::vector<std::shared_ptr<Node>>;
    struct Track {
        int id = 0;
        Point start;
        Point position;
        Chain chain;  ///< Null for a node that has heard the end.
    };

    void begin(int id, Point position);
    void advance(int id, TouchPhase phase, std::optional<Point> position);
    void hover(bool moved);
    static void bubble(Track& track, TouchPhase phase);
    static void cancel(Track& track, std::shared_ptr<Node>& link);

    Node& _root;
    platform::Window& _window;
    std::vector<std::shared_ptr<Track>> _tracks;
    std::optional<Point> _mouse;
    Chain _hovered;
    bool _handShown = false;
};

}  // namespace engine
