#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

class RowList;

/// The tables of the zone joined. It polls for a window of positions that ends a little past the rows in view,
/// one second after each answer.
class TableList : public engine::Node {
public:
    /// The rows, copies of `line`, lie on the picture whose bounds are `background`.
    TableList(engine::Rect background, std::shared_ptr<View> line, std::function<void(int gameId)> join);

    /// Goes to the top and asks for the first page.
    void start();
    /// Stops polling, and hides the rows until the next page comes.
    void stop();
    /// The entries take the positions from `first` on, and the list ends with them.
    void update(const std::vector<TableRow>& entries, int first);
    void step(int rows);

private:
    void tick();

    std::vector<TableRow> _properties;
    RowList* _gameView = nullptr;
    platform::Handle _checkTimer;
};

}  // namespace game
