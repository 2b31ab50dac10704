#pragma once

#include "engine/ScrollView.h"
#include "engine/TextField.h"
#include "game/ui/TextLook.h"

namespace game {

/// The lines of a chat, newest first. Only those in sight have a text field, so their number costs no frame time.
class ChatList : public engine::ScrollView {
public:
    ChatList(engine::Size size, const TextLook& look);

    void addLine(std::string text, bool rightToLeft);

protected:
    /// An edge between two rows, so that a scroll, too, leaves no line cut through its letters.
    engine::Point restingPlaceNear(engine::Point position, int way) const override;

private:
    struct Line {
        std::string text;
        bool rightToLeft;
        double end;  ///< The height of this line and all older ones.
    };

    /// Puts a line into the field that shows it whenever it is in sight.
    engine::TextField& fill(std::size_t line);
    void showLinesInSight();

    std::vector<Line> _lines;  ///< Oldest first.
    std::vector<engine::TextField*> _fields;
    float _row = 0;  ///< The height of one row of text.
};

}  // namespace game
