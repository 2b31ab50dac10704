/*
 * Moves a small set of rows along a long list. Scrolling and `setCount` both end in
 * `showRowsInView`, which works out the positions in view, sets aside the rows that left them and
 * gives the gaps spare or new rows. Scrolling fills only the rows that arrive, while a new count
 * refills all in view.
 */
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
    // The last row has no gap after it: 3 rows of 50 with gaps of 10 take 170. An empty list would
    // come to -10, hence the floor of 0.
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
    // With a pitch of 60, a window of 200 and a scroll of 70, `end` is ceil(4.5) = 5 and `first`
    // is 1, so positions 1 to 4 are shown.
    const size_t end = std::min(static_cast<size_t>(std::ceil((start + window) / pitch())), _count);
    // After the count has shrunk, the scroll may lie past the last row; the cap at `end` keeps
    // `end - first` from wrapping around.
    const size_t first = std::min(static_cast<size_t>(start / pitch()), end);

    // Rows that stay in view keep their place; the others step aside for the positions that arrive.
    _arranging.assign(end - first, nullptr);
    for (size_t index = 0; index < _shown.size(); ++index) {
        const size_t position = _firstShown + index;
        if (position >= first && position < end) {
            _arranging[position - first] = std::move(_shown[index]);
        } else {
            _shown[index]->removeFromParent();
            _spare.push_back(std::move(_shown[index]));
        }
    }
    std::swap(_shown, _arranging);
    // Only moved-from pointers are left here. Clearing keeps the capacity for the next scroll.
    _arranging.clear();
    _firstShown = first;

    for (size_t position = first; position < end; ++position) {
        std::shared_ptr<engine::Node>& row = _shown[position - first];
        const bool arrives = row == nullptr;
        if (arrives) {
            if (_spare.empty()) {
                row = _make();
            } else {
                row = std::move(_spare.back());
                _spare.pop_back();
            }
            row->setPosition(along(static_cast<float>(position) * pitch()));
            content().addChild(row);
        }
        if (arrives || refill) _fill(*row, position);
    }
}

}  // namespace game
