#pragma once

#include "engine/TextInput.h"
#include "game/ui/TextLook.h"
#include "game/util/Library.h"

namespace game {

/// A line for typing, set like any other text. It takes no touches until its owner makes it touchable.
class WebText : public engine::TextInput {
public:
    WebText(engine::Size box, const TextLook& look) : TextInput(box, Library::styleOf(look)) { setTouchable(false); }
};

}  // namespace game
