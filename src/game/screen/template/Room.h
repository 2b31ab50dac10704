#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/human/Rows.h"
#include "game/ui/View.h"

namespace game {

/// One row of the table list: an open table, which a touch joins, or a full one.
class Room : public View {
public:
    Room(std::function<void(int gameId)> join, const View& pattern);

    void update(const TableRow& table);

private:
    struct SeatView {
        PictureSlot* picture = nullptr;
        engine::TextField* name = nullptr;
        engine::TextField* level = nullptr;

        void show(const TableRow::Seat& seat, bool priority) const;
    };

    SeatView buildSeat(const std::string& prefix, engine::HAlign align);
    void takeSeat() const;

    std::function<void(int)> _join;
    int _id = 0;
    int _money = 0;
    SeatView _first;
    SeatView _second;
    engine::TextField* _moneyText = nullptr;
    engine::TextField* _timeText = nullptr;
    std::vector<engine::Node*> _openParts;
    std::vector<engine::Node*> _fullParts;
};

}  // namespace game
