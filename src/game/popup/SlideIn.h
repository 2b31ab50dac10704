#pragma once

#include <functional>

#include "platform/Handle.h"

namespace game {

class PopupClass;

/// Places and moves a panel that comes in from the right edge of the stage. The panel keeps it as a member.
///
/// Panels of different ids never cover one another: a newcomer takes the free place nearest to its edge, and stays
/// there. Panels of one id may share a place.
class SlideIn {
public:
    enum class Edge { TOP, BOTTOM };

    /// The last `overhang` units of the panel's frame stay beyond the stage.
    explicit SlideIn(PopupClass& panel, float overhang = 0) : _panel(panel), _overhang(overhang) {}
    SlideIn(const SlideIn&) = delete;
    SlideIn& operator=(const SlideIn&) = delete;

    /// Takes a place and slides in. A panel that is in, or on its way in, is not moved.
    void enter(Edge edge);
    /// Slides out from wherever the panel stands, and then runs `gone`.
    void leave(std::function<void()> gone);
    /// Ends any slide, for the panel's `destroy`. The next `enter` starts afresh.
    void stop();

    /// From `enter` until `leave` or `stop`.
    bool isIn() const { return _in; }

private:
    float freeTop(Edge edge) const;
    float outsideX() const;

    PopupClass& _panel;
    float _overhang;
    bool _in = false;
    platform::Handle _slide;
};

}  // namespace game
