#include "game/screen/template/TableList.h"

#include <algorithm>

#include "engine/Timers.h"
#include "game/app/Game.h"
#include "game/connection/MessageFactory.h"
#include "game/screen/template/Room.h"
#include "game/ui/RowList.h"

namespace game {
namespace {

constexpr engine::Point INSET{18, 40};
constexpr float HEIGHT_SHARE = 0.84F;
constexpr float ROW_GAP = 4;

/// A request reaches this many positions past the first row in view, and `SCROLL_SAFE_INTERVAL` back from it.
constexpr int TABLES_PER_PAGE = 10;
constexpr int SCROLL_SAFE_INTERVAL = 5;
constexpr engine::Milliseconds REFRESH_DELAY = 1000;

}  // namespace

TableList::TableList(engine::Rect background, std::shared_ptr<View> line, std::function<void(int)> join)
    : Node("Table_List") {
    setPosition(background.origin() + INSET);
    _gameView = &add<RowList>(
        engine::Size{line->box().width, background.height * HEIGHT_SHARE}, engine::ScrollDirection::VERTICAL,
        line->box().height, ROW_GAP, [line, join = std::move(join)] { return std::make_shared<Room>(join, *line); },
        [this](engine::Node& row, size_t position) { static_cast<Room&>(row).update(_properties[position]); });
}

void TableList::start() {
    _gameView->scrollTo({0, 0});
    tick();
}

void TableList::stop() {
    _checkTimer.reset();
    setVisible(false);
}

void TableList::update(const std::vector<TableRow>& entries, int first) {
    _checkTimer = engine::after(REFRESH_DELAY, [this] { tick(); });
    // A page that would leave a gap is no answer to what was asked.
    if (first < 0 || static_cast<size_t>(first) > _properties.size()) return;

    _properties.resize(static_cast<size_t>(first));
    _properties.insert(_properties.end(), entries.begin(), entries.end());
    _gameView->setCount(_properties.size());
    setVisible(true);
}

void TableList::step(int rows) {
    _gameView->step(rows);
}

void TableList::tick() {
    _checkTimer.reset();
    if (root().currentScreenID() == Game::GAME_SCREEN) return;
    const int scrolled = _gameView->rowsScrolled();
    MessageFactory::prepareAndSend(MessageFactory::GAME_LIST_REQUEST, std::max(scrolled - SCROLL_SAFE_INTERVAL, 0),
                                   scrolled + TABLES_PER_PAGE);
}

}  // namespace game
