/*
 * Measures a template-built dialog once, when it is constructed, and sends every `close` through
 * the manager, which keeps the records.
 */
#include "game/popup/PopupClass.h"

#include "game/popup/PopupManager.h"

namespace game {

PopupClass::PopupClass(std::string_view templateName, std::string_view part) : View(templateName, part) {
    const engine::Rect given{0, 0, box().width, box().height};
    _frame = given.isEmpty() ? localBounds() : given;
}

void PopupClass::close() {
    popupManager().removeMe(*this);
}

}  // namespace game
