/*
 * Builds a result card from a pattern view and refills it for whichever player it has to show. The
 * constructor makes the parts once, and `update` stores the player and switches between the
 * challenge button and a line telling how the challenge went. Button and picture act on the stored
 * player, so they follow each refill.
 */
#include "game/popup/SearchPerson.h"

#include "game/app/Language.h"
#include "game/human/Players.h"
#include "game/popup/PopupManager.h"

namespace game {
namespace {

constexpr engine::Color SENT_GREEN = 0x1C6B18;
constexpr engine::Color REJECTED_RED = 0xAB1F1F;

std::string nameOnCard(const PlayerSummary& player) {
    return shortName(decodedName(player.name));
}

}  // namespace

SearchPerson::SearchPerson(const View& pattern) {
    copyFrom(pattern);
    _nameText = &text("Name_Holder", "", {.size = 20, .color = INK, .align = engine::HAlign::LEFT, .oneLine = true});
    _levelText = &text("Level_Holder", "", {.size = 20, .color = INK, .oneLine = true});
    _infoText = &text("Answer_Holder", "", {.size = 15, .oneLine = true});
    // The id is read at the press, not when the card is built, since one card may show several
    // players in turn.
    const auto challenge = [this] { popupManager().openPopup(ChallengeSelectionArgs{_player.pid}); };
    _challengeButton = &button("Chalenge_Button", "challenge", challenge, {.size = 16});
    _picture = &picture("Image_Holder");
    _picture->setHandCursor(true);
    hold(_picture->onPress([this] { openProfile(); }));
}

void SearchPerson::update(const SearchResult& result) {
    _player = result.player;
    _nameText->setText(_player.name.empty() ? Language::getText("guest") : nameOnCard(_player));
    _levelText->setText(std::to_string(_player.level));
    _picture->show(_player, true);

    // Three states: no value offers the button, true shows the green text, false the red one.
    const bool answered = result.challengeSent.has_value();
    _challengeButton->setVisible(!answered);
    _infoText->setVisible(answered);
    if (!answered) return;
    Language::registerText(*result.challengeSent ? "challengeSent" : "rejected", *_infoText);
    _infoText->setColor(*result.challengeSent ? SENT_GREEN : REJECTED_RED);
}

void SearchPerson::openProfile() const {
    ProfileArgs card = profileOf(_player);
    card.name = nameOnCard(_player);
    popupManager().openPopup(card);
}

}  // namespace game
