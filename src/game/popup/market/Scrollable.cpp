/*
 * Lays tiles out in a horizontally scrolling view, two to a column, and widens the content as each
 * one is appended.
 */
#include "game/popup/market/Scrollable.h"

namespace game {
namespace {

constexpr size_t ROWS = 2;
constexpr float WIDTH = 580;
constexpr float BOTTOM_MARGIN = 10;
constexpr engine::Milliseconds GLIDE_TIME = 1000;

}  // namespace

// The view's height is computed from _tile, which must therefore stay declared before _view.
Scrollable::Scrollable(const View& pattern, float indent, float gap)
    : _tile(pattern.box()),
      _gap(gap),
      _view(add<engine::ScrollView>(engine::Size{WIDTH, ROWS * _tile.height + BOTTOM_MARGIN},
                                    engine::ScrollDirection::HORIZONTAL)) {
    setPosition(pattern.x() + indent, pattern.y());
}

void Scrollable::right() {
    _view.scrollBy({_tile.width, 0}, GLIDE_TIME);
}

void Scrollable::left() {
    _view.scrollBy({-_tile.width, 0}, GLIDE_TIME);
}

void Scrollable::append(std::shared_ptr<MarketItem> item) {
    // The count so far is the new tile's index: 5 gives column 2, row 1.
    const size_t column = count() / ROWS;
    const size_t row = count() % ROWS;
    item->setPosition(static_cast<float>(column) * (_tile.width + _gap), static_cast<float>(row) * _tile.height);
    // The newest tile is in the last column, so its right edge is the content's width. This reads
    // `item` before it is moved from below.
    _view.setContentSize(engine::Size{item->x() + _tile.width, _view.size().height});
    keep(_view.content().addChild(std::move(item)));
}

}  // namespace game
