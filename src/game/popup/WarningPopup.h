#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// The message box. It closes before it calls back, so a callback may open any dialog, this one included.
class WarningPopup : public Dialog<WarningArgs> {
public:
    WarningPopup();

    void update(const WarningArgs& args) override;

    const std::string& message() const { return _message.text(); }

private:
    void closeAndCall(std::function<void()> callback);

    engine::TextField& _message;
    WarningArgs _args;
};

}  // namespace game
