/*
 * Places the gold packs row by row in a grid whose cells are measured by the orange pattern,
 * whichever pattern a tile itself uses.
 */
#include "game/popup/market/SingleContainer.h"

#include "game/popup/market/SingleContainerItem.h"

namespace game {
namespace {

constexpr size_t COLUMNS = 3;
constexpr float GAP = 20;

}  // namespace

SingleContainer::SingleContainer(ListPatterns patterns) : _patterns(patterns) {
    setPosition(patterns.orange.position());
}

void SingleContainer::addPack(Checkout& checkout, const ItemRow& pack) {
    // The count so far is the new pack's index: 4 gives column 1, row 1, and the ordinal 5.
    const size_t column = count() % COLUMNS;
    const size_t row = count() / COLUMNS;
    const engine::Size tile = _patterns.orange.box();
    auto& item = add<SingleContainerItem>(_patterns.at(count()), checkout, pack, count() + 1);
    item.setPosition(static_cast<float>(column) * (tile.width + GAP), static_cast<float>(row) * tile.height);
    keep(item);
}

}  // namespace game
