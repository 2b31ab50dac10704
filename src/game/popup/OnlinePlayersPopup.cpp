/*
 * Asks the server for the online players at the opening and each second after, and shows the
 * answers in a list. The list makes row views from the Line art and fills them from _players by
 * position.
 */
#include "game/popup/OnlinePlayersPopup.h"

#include "engine/Timers.h"
#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/OnlinePlayer.h"
#include "game/ui/RowList.h"

namespace game {
namespace {

constexpr float ROWS_IN_VIEW = 7;
constexpr float ARROW_STEP = 50;
constexpr engine::Milliseconds ARROW_TIME = 200;
constexpr engine::Milliseconds REFRESH_PERIOD = 1000;

void requestPlayers() {
    MessageFactory::prepareAndSend(MessageFactory::ONLINE_PLAYERS);
}

}  // namespace

DialogPtr<OnlinePlayersArgs> makeDialog(const OnlinePlayersArgs&) {
    return std::make_shared<OnlinePlayersPopup>();
}

OnlinePlayersPopup::OnlinePlayersPopup() : Dialog("Popup", "Online_Players") {
    // Taken out of the dialog and kept alive by the list's factory, which copies each row from it.
    const std::shared_ptr<View> line = takeGroup("Line");
    const engine::Size row = line->box();
    _list = &add<RowList>(
        engine::Size{row.width, row.height * ROWS_IN_VIEW}, engine::ScrollDirection::VERTICAL, row.height, 0.0F,
        [this, line] { return std::make_shared<OnlinePlayer>(*line, [this] { close(); }); },
        [this](Node& view, size_t position) { static_cast<OnlinePlayer&>(view).update(_players[position]); });
    _list->setPosition(line->position());

    for (const auto& [name, step] : {std::pair{"Scroll_Left", -ARROW_STEP}, std::pair{"Scroll_Right", ARROW_STEP}}) {
        button(name, [this, step = step] { _list->scrollBy({0, step}, ARROW_TIME); });
    }
    button("Close", [this] { close(); }).bringToFront();
}

void OnlinePlayersPopup::update(const OnlinePlayersArgs& /*args*/) {
    requestPlayers();
    // Another update while the dialog is open keeps the running clock.
    if (!_clock) _clock = engine::every(REFRESH_PERIOD, requestPlayers);
}

void OnlinePlayersPopup::applyMessage(const OnlinePlayersMessage& answer) {
    // The rows are shown in reverse, so the last one sent comes first. They must be stored before
    // setCount(), since the list reads _players by position.
    _players.assign(answer.rows.rbegin(), answer.rows.rend());
    _list->setCount(_players.size());
}

void OnlinePlayersPopup::destroy() {
    _clock.reset();
}

}  // namespace game
