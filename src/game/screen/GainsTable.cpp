#include "game/screen/GainsTable.h"

#include "game/app/Game.h"
#include "game/connection/message/MyTournament.h"
#include "game/piece/Gains.h"

namespace game {
namespace {

constexpr TextLook HEADER{.size = 14, .oneLine = true};
constexpr TextLook CELL{.size = 14, .color = engine::BLACK, .oneLine = true};

std::string prizeGroup(std::size_t place) {
    return "Tournament_Money" + std::to_string(place + 1);
}

}  // namespace

GainsTable::GainsTable(View& panel)
    : _panel(panel),
      _gameMoney(panel.text("Game_Gold_Holder", "", CELL)),
      _marsMoney(panel.text("Mars_Gold_Holder", "", CELL)),
      _tournamentHeader(panel.label("Tournament_Header_Holder", "tournamentGainHeader", HEADER)) {
    panel.label("Gain_Header_Holder", "gainHeader", HEADER);
    panel.label("Game_Label_Holder", "game", CELL);
    panel.label("Mars_Label_Holder", "mars", CELL);
    panel.label("Loss_Label_Holder", "loose", CELL);
    panel.text("Loss_Gold_Holder", "0", CELL);
    panel.text("Game_Xp_Holder", std::to_string(gains::experience(SINGLE_GAME)), CELL);
    panel.text("Mars_Xp_Holder", std::to_string(gains::experience(MARS_GAME)), CELL);
    panel.text("Loss_Xp_Holder", std::to_string(gains::LOSS_EXPERIENCE), CELL);
    for (std::size_t place = 0; place < _prizes.size(); ++place) {
        _prizes[place] = &panel.group(prizeGroup(place)).text("Money_Holder", "", HEADER);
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
    const bool shown = root().details().tournamentID != -1 && moneys.has_value();
    _panel.image("Tournament_Table").setVisible(shown);
    _tournamentHeader.setVisible(shown);
    for (std::size_t place = 0; place < _prizes.size(); ++place) {
        View& group = _panel.group(prizeGroup(place));
        group.setVisible(shown);
        if (!shown) continue;
        const bool zuz = moneys->currency == "zuz";
        _prizes[place]->setText(std::to_string(moneys->prizes[place]));
        group.image("Tournament_Zuz_Small").setVisible(zuz);
        group.image("Tournament_Gold_Small").setVisible(!zuz);
    }
}

}  // namespace game
