#pragma once

#include "engine/Geometry.h"

namespace engine {

class Node;

enum class TouchPhase {
    HOVER,      ///< The mouse moved over the node with no button down.
    LEFT,       ///< The hovering mouse is no longer over the node.
    BEGAN,      ///< Goes to the node that was hit, which then gets the rest of this touch wherever it moves.
    MOVED,      ///< The pointer moved while down.
    ENDED,      ///< The pointer was lifted, over the node or not.
    CANCELLED,  ///< Comes in place of ENDED: the touch was taken over, or this node is out of reach by now.
};

/// One step of a finger or the mouse. It goes to `target` and then bubbles through the target's ancestors.
struct Touch {
    int id = 0;  ///< The same from BEGAN to the end, and different for fingers that are down together.
    TouchPhase phase = TouchPhase::HOVER;
    Point position;  ///< In the window.
    Point start;     ///< Where the touch began, in the window.
    Node* target = nullptr;
    bool stopped = false;
    Node* takenOverBy = nullptr;

    /// The position in `node`'s own coordinates.
    Point locationIn(const Node& node) const;
    /// Keeps this step from the ancestors of the node that is handling it.
    void stopPropagation() { stopped = true; }
    /// Makes `ancestor` the target of the rest of this touch; the nodes below it get CANCELLED.
    void takeOver(Node& ancestor) { takenOverBy = &ancestor; }
};

}  // namespace engine
