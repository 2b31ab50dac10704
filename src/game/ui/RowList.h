#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ScrollView.h"

namespace game {

/// A scrolling list of equal rows, of which only those in view are filled and on the stage, so that a long list
/// costs no more than a short one. A row that leaves the view is kept aside and filled afresh for the next position
/// that comes into view, so there are never many more rows than the view holds.
class RowList : public engine::ScrollView {
public:
    using MakeRow = std::function<std::shared_ptr<engine::Node>()>;
    using FillRow = std::function<void(engine::Node& row, size_t position)>;

    /// A row is `length` long in the list's direction, and `gap` away from the next.
    RowList(engine::Size size, engine::ScrollDirection direction, float length, float gap, MakeRow make, FillRow fill);

    /// Says how many rows there are now, and fills those in view afresh.
    void setCount(size_t count);
    /// The distance from one row to the next.
    float pitch() const { return _length + _gap; }
    /// Scrolls by whole rows from the nearest row boundary.
    void step(int rows, engine::Milliseconds duration = 0);
    /// How many rows have been scrolled past, to the nearest.
    int rowsScrolled() const;

private:
    engine::Point along(float distance) const;
    float along(engine::Point point) const { return _horizontal ? point.x : point.y; }
    void showRowsInView(bool refill);

    bool _horizontal;
    float _length;
    float _gap;
    MakeRow _make;
    FillRow _fill;
    size_t _count = 0;
    using Rows = std::vector<std::shared_ptr<engine::Node>>;

    Rows _shown;  ///< The rows of the positions from `_firstShown` on, in order.
    Rows _spare;  ///< Rows off the stage, ready for reuse.
    Rows _arranging;
    size_t _firstShown = 0;
};

}  // namespace game
