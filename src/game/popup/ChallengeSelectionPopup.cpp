/*
 * Lets the player set a variant, a stake and a turn time, and sends them as a challenge to one
 * other player. The constructor wires the parts once, and update then resets every choice for the
 * player it is given. Presses change the two steppers or the variant, and showValues copies the
 * steppers to the screen. Nothing is sent until ok, which reads the values held at that moment.
 */
#include "game/popup/ChallengeSelectionPopup.h"

#include "game/app/Game.h"
#include "game/connection/MessageFactory.h"
#include "game/human/Funds.h"
#include "game/piece/Variant.h"
#include "game/popup/DialogFactories.h"

namespace game {
namespace {

constexpr int MIN_BET = 100;
constexpr int MAX_BET = 10'000;
constexpr int MIN_TIME = 20;
constexpr int MAX_TIME = 100;

}  // namespace

DialogPtr<ChallengeSelectionArgs> makeDialog(const ChallengeSelectionArgs&) {
    return std::make_shared<ChallengeSelectionPopup>();
}

ChallengeSelectionPopup::ChallengeSelectionPopup() : Dialog("Popup3", "Challenge_Create_Table") {
    // Wired here rather than in the list of initialisers, whose order would be that of the declarations.
    _moneyText = &wireStepper("Challenge_Money", _money);
    _timeText = &wireStepper("Challenge_Clock", _time);
    _classicCard = &button("Challenge_Selection_Classic", [this] { choose(VariantNames::CLASSIC); });
    _longCard = &button("Challenge_Selection_Russian", [this] { choose(VariantNames::LONG); });
    _challengeTick = &image("Challenge_Tick");
    // The template's own placing of the tick on the classic card sets the distance for both cards,
    // so it must be measured before choose first moves the tick.
    _tickOffset = _challengeTick->position() - _classicCard->position();
    // The tick lies on a card, and a touch on it has to reach the card beneath.
    _challengeTick->setTouchable(false);
    label("Title", "createTable", {.size = 35});
    label("Heading", "selectType", {.size = 20, .color = INK});
    label("Classic_Label", "classicBackgammon", {.size = 18});
    label("Long_Label", "longBackgammon", {.size = 18});
    label("Description", "createTableDesc", {.color = INK, .font = Fonts::MyriadProSemiBold});
    button("Challenge_Create_Game_Button", "challenge", [this] { ok(); }, {.size = 28});
    button("Close", [this] { close(); });
}

void ChallengeSelectionPopup::update(const ChallengeSelectionArgs& args) {
    _pid = args.pid;
    // Assigned into the same members that the buttons refer to, so the wiring made in the
    // constructor goes on working with the new limits.
    _money = Stepper::stake(me().money(), MIN_BET, MAX_BET);
    _time = Stepper::turnTime(MIN_TIME, MAX_TIME);
    choose(VariantNames::CLASSIC);
    showValues();
}

engine::TextField& ChallengeSelectionPopup::wireStepper(const std::string& prefix, Stepper& stepper) {
    // Builds a press handler from a pointer to a Stepper method, so both arrows share one body.
    // The stepper is held by reference and must therefore live as long as the buttons, as the two
    // members do.
    const auto step = [this, &stepper](void (Stepper::*change)()) {
        return [this, &stepper, change] {
            (stepper.*change)();
            showValues();
        };
    };
    button(prefix + "_Left", step(&Stepper::lower));
    button(prefix + "_Right", step(&Stepper::raise));
    return text(prefix + "_Holder", "", {.size = 32, .color = INK, .font = Fonts::MyriadProSemiBold, .oneLine = true});
}

void ChallengeSelectionPopup::choose(std::string_view variant) {
    _variant = variant;
    // A variant other than LONG puts the tick on the classic card. With an offset of (30, 10), a
    // card at (300, 80) gets its tick at (330, 90).
    const Button& card = variant == VariantNames::LONG ? *_longCard : *_classicCard;
    _challengeTick->setPosition(card.position() + _tickOffset);
}

void ChallengeSelectionPopup::showValues() {
    _moneyText->setText(std::to_string(_money.value()));
    _timeText->setText(std::to_string(_time.value()));
}

void ChallengeSelectionPopup::ok() {
    // Closing unlocks the screen, so it must come before a warning opens.
    close();
    if (!requireGold(_money.value())) return;
    MessageFactory::prepareAndSend(MessageFactory::CHALLENGE_REQUEST, _pid, _variant, _money.value(), _time.value());
}

}  // namespace game
