/*
 * Fills the table of what a game can bring in gold and experience, and the prizes of a tournament.
 * The constructor writes the texts that don't depend on the stake; show() adds the gold for a
 * given stake and then has showPrizes() reveal or hide the tournament part.
 */
#include "game/screen/GainsTable.h"

#include "game/app/Game.h"
#include "game/connection/message/MyTournament.h"
#include "game/piece/Gains.h"

namespace game {
namespace {

constexpr TextLook HEADER{.size = 15, .oneLine = true};
constexpr TextLook PRIZE{.size = 14, .oneLine = true};
constexpr TextLook CELL{.size = 15, .color = INK, .align = engine::HAlign::LEFT, .oneLine = true};

}  // namespace

GainsTable::GainsTable(View& panel)
    : _panel(panel),
      _gameMoney(panel.text("Game_Gold", "", CELL)),
      _marsMoney(panel.text("Mars_Gold", "", CELL)),
      _tournamentGainHeader(panel.label("Tournament_Header", "tournamentGainHeader", HEADER)) {
    panel.label("Gain_Header", "gainHeader", HEADER);
    panel.label("Game_Label", "game", CELL);
    panel.label("Mars_Label", "mars", CELL);
    panel.label("Loss_Label", "loose", CELL);
    panel.text("Loss_Gold", "0", CELL);
    panel.text("Game_Experience", std::to_string(gains::experience(SINGLE_GAME)), CELL);
    panel.text("Mars_Experience", std::to_string(gains::experience(MARS_GAME)), CELL);
    panel.text("Loss_Experience", std::to_string(gains::LOSS_EXPERIENCE), CELL);
    for (std::size_t place = 0; place < _prizes.size(); ++place) {
        // The layout counts places from 1 and the array from 0, so index 0 holds "Prize_Holder1".
        _prizes[place] = &panel.text("Prize_Holder" + std::to_string(place + 1), "", PRIZE);
    }
}

void GainsTable::show(int stake) {
    // Here the half coin of an odd stake is shown; it is not paid.
    _gameMoney.setText(std::to_string(gains::gold(stake, SINGLE_GAME)) + (stake % 2 != 0 ? ".5" : ""));
    _marsMoney.setText(std::to_string(gains::gold(stake, MARS_GAME)));
    showPrizes();
}

void GainsTable::showPrizes() {
    const auto& moneys = message::MyTournament::TournamentMoneys;
    // A tournament id other than -1 is not enough: the amounts are optional, and without them the
    // whole part stays hidden.
    const bool shown = root().details().tournamentID != -1 && moneys.has_value();
    _panel.image("Tournament_Table").setVisible(shown);
    _tournamentGainHeader.setVisible(shown);
    for (std::size_t place = 0; place < _prizes.size(); ++place) {
        View& group = _panel.group("Tournament_Money" + std::to_string(place + 1));
        group.setVisible(shown);
        // The prize text was made through the panel and not through this group, so its visibility
        // is set separately.
        _prizes[place]->setVisible(shown);
        // `moneys` may be empty here, so nothing below may run for a hidden part.
        if (!shown) continue;
        // Any currency other than "zuz" gets the gold picture.
        const bool zuz = moneys->currency == "zuz";
        _prizes[place]->setText(std::to_string(moneys->prizes[place]));
        group.image("Tournament_Zuz_Small").setVisible(zuz);
        group.image("Tournament_Gold_Small").setVisible(!zuz);
    }
}

}  // namespace game
