#include "game/screen/ChatList.h"

#include <algorithm>
#include <cmath>

#include "game/util/Library.h"

namespace game {

ChatList::ChatList(engine::Size size, const TextLook& look) : ScrollView(size, engine::ScrollDirection::VERTICAL) {
    setName("Chat_List");
    // No line is lower than its letters, and one more is cut by each edge.
    const auto mostInSight = static_cast<std::size_t>(size.height / look.size) + 2;
    while (_fields.size() < mostInSight) {
        _fields.push_back(&Library::createText(content(), {0, 0, size.width, 0}, "", look));
    }
    // The list ends at a whole row, so that at rest no line is cut through its letters at the lower edge.
    engine::TextField& sample = *_fields.front();
    sample.setText("A");
    _row = sample.height();
    sample.setText("");
    setSize(engine::Size{size.width, std::max(_row, std::floor(size.height / _row) * _row)});
    setContentSize(engine::Size{size.width, 0});
    hold(onScroll([this] { showLinesInSight(); }));
}

void ChatList::addLine(std::string text, bool rightToLeft) {
    _lines.push_back({std::move(text), rightToLeft, _lines.empty() ? 0 : _lines.back().end});
    const engine::TextField& field = fill(_lines.size() - 1);
    _lines.back().end += std::max(field.height(), field.style().size);
    setContentSize(engine::Size{size().width, static_cast<float>(_lines.back().end)});
    scrollTo({0, 0});
    showLinesInSight();
}

engine::Point ChatList::restingPlaceNear(engine::Point position, int way) const {
    if (_lines.empty() || _row <= 0) return position;
    // The line at the upper edge, whose rows are counted from its own top: a line is as high as its rows, give or take
    // rounding, and that stays inside it.
    const double total = _lines.back().end;
    const double top = position.y;
    const auto line =
        std::partition_point(_lines.begin(), _lines.end(), [&](const Line& line) { return total - line.end > top; });
    if (line == _lines.end()) return position;
    const double start = total - line->end;
    const double height = line->end - (line == _lines.begin() ? 0 : std::prev(line)->end);
    const double pitch = height / std::max(1.0, std::round(height / _row));
    // A position on an edge but for rounding stays there, whichever the way.
    constexpr double ROUNDING = 1e-3;
    const double rows = (top - start) / pitch;
    const double whole = way > 0   ? std::ceil(rows - ROUNDING)
                         : way < 0 ? std::floor(rows + ROUNDING)
                                   : std::round(rows);
    return {position.x, static_cast<float>(start + whole * pitch)};
}

engine::TextField& ChatList::fill(std::size_t line) {
    engine::TextField& field = *_fields[line % _fields.size()];
    field.setText(_lines[line].text);
    Library::setRightToLeft(field, _lines[line].rightToLeft);
    return field;
}

void ChatList::showLinesInSight() {
    if (_lines.empty()) return;
    for (engine::TextField* field : _fields) field->setVisible(false);

    const double total = _lines.back().end;
    const double top = scrollPosition().y;
    const auto isBelowView = [&](const Line& line) { return total - line.end >= top + size().height; };
    auto line = std::partition_point(_lines.begin(), _lines.end(), isBelowView);
    for (; line != _lines.end(); ++line) {
        engine::TextField& field = fill(static_cast<std::size_t>(line - _lines.begin()));
        field.setY(static_cast<float>(total - line->end));
        field.setVisible(true);
        if (total - line->end <= top) break;
    }
}

}  // namespace game
