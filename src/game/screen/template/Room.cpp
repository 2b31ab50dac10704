#include "game/screen/template/Room.h"

#include "game/app/Language.h"
#include "game/human/Funds.h"
#include "game/human/Players.h"

namespace game {
namespace {

/// The server names a guest by a word of its own, "_" and a number; the word is shown in the player's language.
std::string seatName(const TableRow::Seat& seat) {
    std::string name = shortName(decodedName(seat.name));
    if (seat.userType != GUEST_USER) return name;
    name.erase(0, name.find('_') + 1);
    return Language::getText("guest") + "_" + name.substr(0, name.find('_'));
}

}  // namespace

Room::Room(std::function<void(int)> join, const View& pattern) : _join(std::move(join)) {
    copyFrom(pattern);
    image("Table_Bar_Left").setVisible(false);
    image("Table_Bar_Right").setVisible(false);
    _first = buildSeat("First", engine::HAlign::LEFT);
    _second = buildSeat("Second", engine::HAlign::RIGHT);
    _moneyText = &text("Money_Holder", "0", {.size = 18, .oneLine = true});
    _timeText = &text("Time_Holder", "0", {.size = 18, .oneLine = true});

    _openParts = {&image("Table_Money"), &image("Table_Time"), &button("Sit_Button", "sit", {}), _moneyText, _timeText};
    _fullParts = {&image("Table_Name_Right"), &group("Second_Image_Holder"), _second.name, _second.level};

    setHandCursor(true);
    hold(onTap([this] { takeSeat(); }));
}

Room::SeatView Room::buildSeat(const std::string& prefix, engine::HAlign align) {
    return {.picture = &picture(prefix + "_Image_Holder"),
            .name = &text(prefix + "_Name_Holder", "", {.size = 18, .color = INK, .align = align, .oneLine = true}),
            .level = &text(prefix + "_Level_Holder", "", {.size = 18, .color = INK, .align = align, .oneLine = true})};
}

void Room::SeatView::show(const TableRow::Seat& seat, bool priority) const {
    picture->show(seat.userType, seat.image, priority);
    name->setText(seatName(seat));
    level->setText(std::to_string(seat.level));
}

void Room::update(const TableRow& table) {
    const bool open = !table.second.taken();
    _id = table.id;
    _money = table.money;
    setVisible(table.first.taken());
    setTouchable(open);
    for (engine::Node* part : _openParts) part->setVisible(open);
    for (engine::Node* part : _fullParts) part->setVisible(!open);

    _first.show(table.first, open);
    if (open) {
        _moneyText->setText(std::to_string(table.money));
        _timeText->setText(std::to_string(table.time));
    } else {
        _second.show(table.second, false);
    }
}

void Room::takeSeat() const {
    // A seat takes more gold than the stake.
    if (requireGold(_money + 1LL)) _join(_id);
}

}  // namespace game
