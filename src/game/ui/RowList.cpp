#include "game/ui/RowList.h"

#include <algorithm>
#include <cmath>

namespace game {

RowList::RowList(engine::Size size, engine::ScrollDirection direction, float length, float gap, MakeRow make,
                 FillRow fill)
    : ScrollView(size, direction),
      _horizontal(direction == engine::ScrollDirection::HORIZONTAL),
      _length(std::max(length, 1.0F)),
      _gap(gap),
      _make(std::move(make)),
      _fill(std::move(fill)) {
    hold(onScroll([this] { showRowsInView(false); }));
}

void RowList::setCount(size_t count) {
    _count = count;
    const float extent = std::max(static_cast<float>(count) * pitch() - _gap, 0.0F);
    setContentSize(_horizontal ? engine::Size{extent, size().height} : engine::Size{size().width, extent});
    showRowsInView(true);
}

void RowList::step(int rows, engine::Milliseconds duration) {
    scrollTo(along(static_cast<float>(rowsScrolled() + rows) * pitch()), duration);
}

int RowList::rowsScrolled() const {
    return static_cast<int>(std::lround(along(scrollPosition()) / pitch()));
}

engine::Point RowList::along(float distance) const {
    return _horizontal ? engine::Point{distance, 0} : engine::Point{0, distance};
}

void RowList::showRowsInView(bool refill) {
    const float start = along(scrollPosition());
    const float window = _horizontal ? size().width : size().height;
    const size_t end = std::min(static_cast<size_t>(std::ceil((start + window) / pitch())), _count);
    const size_t first = std::min(static_cast<size_t>(start / pitch()), end);

    for (size_t position = _firstShown; position < _endShown; ++position) {
        if (position < first || position >= end) _rows[position]->removeFromParent();
    }
    _firstShown = first;
    _endShown = end;
    if (_rows.size() < end) _rows.resize(end);

    for (size_t position = first; position < end; ++position) {
        std::shared_ptr<engine::Node>& row = _rows[position];
        if (!row) {
            row = _make();
            row->setPosition(along(static_cast<float>(position) * pitch()));
        }
        const bool arrives = row->parent() == nullptr;
        if (arrives) content().addChild(row);
        if (arrives || refill) _fill(*row, position);
    }
}

}  // namespace game
