#pragma once

#include <vector>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

class RowList;

/// The players who are online, asked for every second while the dialog is open.
class OnlinePlayersPopup : public Dialog<OnlinePlayersArgs>, public Receiver<OnlinePlayersMessage> {
public:
    OnlinePlayersPopup();

    void update(const OnlinePlayersArgs& args) override;
    void applyMessage(const OnlinePlayersMessage& answer) override;
    void destroy() override;

private:
    std::vector<OnlinePlayerRow> _players;  ///< From the top of the list.
    RowList* _list = nullptr;
    platform::Handle _clock;
};

}  // namespace game
