/*
 * Fills the podium and the player's own line from a finished tournament's result, and posts the
 * place. The constructor makes the parts empty, and `update` supplies all that depends on the
 * result. The server's degree is not always a place, so `placeOf` translates it first.
 */
#include "game/popup/TournamentFinishPopup.h"

#include "game/app/Game.h"
#include "game/helper/PostHelper.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/TournamentParts.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace game {
namespace {

constexpr engine::Color TITLE_COLOR = 0xFFCC00;
/// A degree above this one names the round that was lost rather than a place.
constexpr int LAST_PLAIN_DEGREE = 10;

int anyOf(int first, int last) {
    // Both ends are included: 9 to 16 draws from 16 - 9 + 1 = 8 numbers.
    return first + platform::current().random().below(last - first + 1);
}

/// The losers of a round share its places, so one of them is drawn.
int placeOf(int degree) {
    if (degree <= LAST_PLAIN_DEGREE) return degree;
    // Degree 12 is round 2, so a place from 5 to 8 is drawn; degree 13 is round 3 and gives 4.
    switch (const int round = degree - LAST_PLAIN_DEGREE) {
        case 1: return anyOf(9, 16);
        case 2: return anyOf(5, 8);
        case 3: return 4;
        default: return round;
    }
}

constexpr TextLook ownLook(float size, engine::HAlign align) {
    return {.size = size, .color = engine::BLACK, .align = align, .oneLine = true};
}

}  // namespace

DialogPtr<TournamentFinishArgs> makeDialog(const TournamentFinishArgs&) {
    return std::make_shared<TournamentFinishPopup>();
}

TournamentFinishPopup::TournamentFinishPopup()
    : Dialog("Popup3", "Tournament_Finish"),
      _podium{{{*this, 1}, {*this, 2}, {*this, 3}}},
      _picture(picture("Image_Holder")),
      _name(text("Name_Holder", "", ownLook(16, engine::HAlign::LEFT))),
      _place(text("Degree_Holder", "", ownLook(40, engine::HAlign::CENTER))),
      _prize(text("Money_Holder", "", ownLook(24, engine::HAlign::LEFT))) {
    label("Title", "tournamentResult", {.size = 35, .color = TITLE_COLOR});
    button("Orange_Button", "ok", [this] { close(); }, {.size = 26});
}

void TournamentFinishPopup::update(const TournamentFinishArgs& result) {
    for (size_t step = 0; step < _podium.size(); ++step) _podium[step].update(result.podium[step], result.prizes[step]);

    // Worked out once and kept, because a second call could draw another number and the post would
    // then differ from the dialog.
    const std::string place = std::to_string(placeOf(result.degree));
    _picture.show(me(), true);
    _name.setText(me().shortName());
    _place.setText(place);
    _prize.setText(std::to_string(result.myPrize.amount()));
    // The first prize's currency chooses the picture that stands beside the player's own prize.
    showCurrency(*this, result.prizes[0].isZuz(), "Tournament_Gold", "Tournament_Zuz");
    // This runs with every `update`, not just with the first.
    PostHelper::post(PostHelper::TOURNAMENT, me().name(), place);
}

}  // namespace game
