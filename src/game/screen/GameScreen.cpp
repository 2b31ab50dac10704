/*
 * Runs the table's screen: it fits the layout to the stage, builds the parts and relays between
 * them, the popups and the server. reset() prepares the wait for a game, start() begins one once
 * there is an opponent, and destroy() ends it. `_started` separates these phases and gates
 * rolling, the clock and what the leave button does. The countdown runs from setTime() through
 * tick(), and showClock() puts it on the profile of the player whose turn it is.
 */
#include "game/screen/GameScreen.h"

#include "engine/Timers.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/connection/MessageFactory.h"
#include "game/connection/ServerController.h"
#include "game/data/Tables.h"
#include "game/helper/SoundControlManager.h"
#include "game/piece/Backgammon.h"
#include "game/piece/Settings.h"
#include "game/popup/PopupManager.h"
#include "game/screen/AutoDiceSwitch.h"
#include "game/screen/Chat.h"
#include "game/screen/ChatMobile.h"
#include "game/screen/PipBar.h"
#include "game/screen/ProfileHolder.h"
#include "game/screen/TurnInd.h"
#include "game/screen/template/Header.h"
#include "game/ui/RoundButton.h"

namespace game {
namespace {

/// The height for which the template places what stands at the bottom edge.
constexpr float DEVICE_HEIGHT = 640;
constexpr int LAST_SECONDS = 5;
constexpr int EVEN_SHARE = 50;

void playSound(std::string_view effect) {
    SoundControlManager::getInstance().openEffect(effect);
}

}  // namespace

GameScreen::GameScreen() : View("Game_Screen", "") {
    giftIndex = -1;
    // Leaving in mid-game brings no "finish"; the clock must not sound its alarm in the lobby.
    hold(onRemovedFromStage([this] { destroy(); }));
    // The layout is shifted before anything is built, because the code below reads positions from
    // it, such as the board holder's.
    fitToStage();

    View& boardHolder = group("Backgammon");
    // The point undoes the offsets of the screen and the holder: with the screen at x 40 and the
    // holder at (100, 60) it is (-140, -60). fitToStage() moves the screen sideways only, so y
    // needs no such term for it.
    _backgammon = &boardHolder.add<Backgammon>(*this, engine::Point{-x() - boardHolder.x(), -boardHolder.y()});
    _turnIndicator = &add<TurnInd>(image("Turn_Info"), image("Opponent_Turn"));
    _bar = &add<PipBar>(image("My_Bar"), image("Opponent_Bar"));
    buildButtons();

    _myProfile = std::make_unique<ProfileHolder>(group("My_Profile"));
    _opponentProfile = std::make_unique<ProfileHolder>(group("Opponent_Profile"));
    // Each profile learns where the other's gift container stands, so both must exist by now.
    for (const bool mine : {true, false}) profile(mine).setGiftStartPosX(profile(!mine).giftContainerPosX());
    for (const char* panel : {"My_Profile", "Opponent_Profile"}) group(panel).bringToFront();
    buildChats();
    add<Settings>(group("Settings"));
    hideHeader();
}

GameScreen::~GameScreen() = default;

void GameScreen::fitToStage() {
    const auto shift = [this](std::initializer_list<const char*> parts, float right, float down) {
        for (const char* name : parts) {
            // Names that the layout lacks are skipped.
            if (Node* part = child(name)) part->setPosition(part->x() + right, part->y() + down);
        }
    };
    const float side = Config::marginX();
    const float toBottom = Config::stageHeight() - DEVICE_HEIGHT;
    // In a page the row of controls stays under the board, because the chat panel follows it.
    const float toControls = Config::IS_MOBILE ? toBottom : Config::marginY();
    // The whole screen moves right by the margin, and the shifts below are relative to that. With
    // a margin of 40, parts shifted by -side end up moved by 0, and those shifted by +side by 80.
    setX(side);
    shift({"Backgammon", "Dice_Button", "Undo_Button", "Chat"}, 0, Config::marginY());
    shift({"Turn_Info", "Opponent_Turn"}, 0, toControls);
    shift({"My_Profile"}, -side, 0);
    shift({"Quit_Button"}, -side, toControls);
    shift({"Settings"}, -side, toBottom);
    shift({"Opponent_Profile", "Chat_Mobile", "Chat_Mobile_Background", "Chat_Mobile_Send_Button"}, side, 0);
    shift({"Auto_Dice_Background", "Auto_Dice", "Auto_Dice_Label", "Chat_Button"}, side, toBottom);
}

void GameScreen::buildButtons() {
    _diceButton = &Button::over<RoundButton>(image("Dice_Button"), "roll", [this] { roll(); });
    _undoButton = &Button::over<RoundButton>(image("Undo_Button"), "", [this] { undo(); });
    _cancelButton = &button("Quit_Button", "leave", [this] { cancel(); });
    _marketButton = &button("Market_Button", "market", [] { popupManager().openPopup(MarketArgs{AVATAR_TYPE, {}}); });
    _diceButton->setVisible(false);
    _undoButton->setVisible(false);
}

void GameScreen::buildChats() {
    View& mobilePanel = group("Chat_Mobile");
    for (const char* name : {"Chat_Mobile_Send_Button", "Chat_Mobile_Background"}) {
        engine::Image& picture = image(name);
        // The pictures are placed in the screen's coordinates. Subtracting the panel's position
        // keeps them where they are as its children: x 300 in a panel at 250 becomes 50.
        picture.setPosition(picture.x() - mobilePanel.x(), picture.y() - mobilePanel.y());
        // Index 0 puts each picture behind what the panel holds, so the background, which comes
        // second, ends up lowest. As children they also open and close with the panel.
        mobilePanel.addChildAt(picture.shared_from_this(), 0);
    }
    // This puts the panel above the profiles, which the constructor brought forward before calling
    // buildChats().
    mobilePanel.bringToFront();
    // The send picture must belong to the panel by now, because ChatMobile makes its button from
    // it there.
    _chatMobile = std::make_unique<ChatMobile>(mobilePanel);
    // Both chats are built in either edition, so _chat can be used without a check; chatPanel()
    // picks the one that takes messages.
    _chat = std::make_unique<Chat>(group("Chat"));
    _autoDice = std::make_unique<AutoDiceSwitch>(Config::IS_MOBILE ? *this : group("Chat"));
    button("Chat_Button", "chat", [this] { toChatMobile(); });

    group("Chat").setVisible(!Config::IS_MOBILE);
    image("Chat_Notification").setVisible(false);
    for (const char* name : {"Chat_Button", "Auto_Dice_Background", "Auto_Dice"}) {
        if (Node* part = child(name)) part->setVisible(Config::IS_MOBILE);
    }
}

void GameScreen::added() {
    const GameDetails& table = root().details();
    _backgammon->decideTableBackground(table.background);
    _backgammon->decideBackground(table.board);
    _chat->setMoney(table.money);
}

void GameScreen::reset() {
    destroy();
    _chat->setTouchable(false);
    // The button can be seen during the wait, but roll() does nothing until start() has set
    // `_started`.
    _diceButton->setVisible(true);
    _turnIndicator->isMyTurn(true);
    hideHeader();
    if (Header* header = root().header()) {
        header->showBall();
        header->show();
    }
    // A tournament table offers no leaving while it waits. start() shows the button again, then
    // for resigning.
    _cancelButton->setVisible(root().details().tournamentID == -1);
    _cancelButton->changeText("leave");
}

void GameScreen::destroy() {
    _started = false;
    _perc = -1;
    stopTime();
    _timerPaused = false;
    _backgammon->reset();
    _chatMobile->setOpen(false);
}

void GameScreen::left() {
    chatPanel().forgetPending();
}

void GameScreen::start() {
    const Player* opponent = root().opponentPlayer();
    // Without an opponent there is nobody for the second profile, and the screen stays as it was.
    if (opponent == nullptr) return;
    _myProfile->update(me(), me().index());
    _opponentProfile->update(*opponent, otherSeat(me().index()));
    showHeader();
    _backgammon->restart();
    // This stands after the board's restart and before setTime(), which reads both the flag and
    // the board's turn.
    _started = true;
    setTime();

    _chat->setTouchable(true);
    _diceButton->setVisible(true);
    _cancelButton->setVisible(true);
    _cancelButton->changeText("resign");
    _turnIndicator->isMyTurn(true);
    popupManager().removeWaiting();
    playSound(SoundControlManager::BellSound);
}

void GameScreen::clearChat() {
    _chatMobile->setOpen(false);
    _backgammon->cancelDrag();
}

void GameScreen::updateState(int turnSeat, const BoardState& state, int die1, int die2, int lastRollerSeat) {
    // True from the board lifts a pause of the clock; after false a pause goes on, and tick()
    // keeps skipping.
    if (_backgammon->updateState(turnSeat, state, die1, die2, lastRollerSeat)) _timerPaused = false;
}

void GameScreen::setChatMessage(const std::string& text) {
    // There is no remark without an opponent. Otherwise the speaker's profile says the same
    // shortened text that the list shows.
    if (const auto remark = chatPanel().addMessage(text)) profile(remark->mine).talk(remark->text);
}

void GameScreen::sendGift(bool forMe, int giftId) {
    const GiftRow* gift = tables::gift(giftId);
    // An id without a row in the gift table is ignored, in the profile and in the chat alike.
    if (gift == nullptr) return;
    profile(forMe).getGift(*gift);
    _chat->addGift(forMe);
}

void GameScreen::updateMyAvatar(int itemId) {
    if (_started) _myProfile->updateAvatar(itemId);
}

bool GameScreen::beginning() const {
    // While nobody holds the turn, roll() sends START_ROLL instead of DICE and setTime() keeps the
    // clock stopped.
    return _backgammon->turnIndex() == Backgammon::NOBODY;
}

bool GameScreen::autoDiceActive() const {
    return _autoDice->isOn();
}

void GameScreen::roll() {
    if (!_started) return;
    // The button goes before the request is sent, so a second press can't ask for another roll.
    setDiceActive(false);
    _backgammon->rolling();
    playSound(SoundControlManager::DiceRollSound);
    _turnIndicator->noBodiesTurn();
    MessageFactory::prepareAndSend(beginning() ? MessageFactory::START_ROLL : MessageFactory::DICE);
}

void GameScreen::setDiceActive(bool armed) {
    _diceButton->setActive(armed);
    _diceButton->setVisible(armed);
    // Disarming leaves the indicator alone, so the caller sets it, as roll() does with
    // noBodiesTurn().
    if (armed) _turnIndicator->isMyTurn(true);
}

void GameScreen::openUndo() {
    _undoButton->setVisible(true);
}

void GameScreen::hideUndo() {
    _undoButton->setVisible(false);
}

void GameScreen::setTime() {
    if (!_started || beginning()) return stopTime();
    _turnTime = root().details().time;
    // The new handle replaces that of a running timer, so each call begins a full count. It must
    // be set before showClock(), which tests it.
    _timer = engine::every(1000, [this] { tick(); });
    showClock();
}

void GameScreen::stopTime() {
    _timer.reset();
    // With the timer gone, this ends the turn display on both profiles.
    showClock();
}

void GameScreen::setBar(int share) {
    profile(_perc != -1 && share < EVEN_SHARE).laugh();
    _perc = share;
    _bar->show(share);
}

void GameScreen::cancel() {
    if (_started) {
        const long long stake = root().details().money;
        // The popup is given the stake and its double: 50 and 100 for a stake of 50.
        popupManager().openPopup(ResignArgs{stake, 2 * stake});
    } else {
        ServerController::getInstance().leaveGameRoom();
    }
}

void GameScreen::undo() {
    // Hidden first, so that one move isn't undone twice by a quick second press.
    hideUndo();
    _backgammon->resetDice();
    MessageFactory::prepareAndSend(MessageFactory::UNDO);
}

void GameScreen::toChatMobile() {
    if (_started) _chatMobile->setOpen(!_chatMobile->isOpen());
}

void GameScreen::showHeader(bool shown) {
    _myProfile->setVisible(shown);
    _opponentProfile->setVisible(shown);
    _marketButton->setVisible(shown);
    _bar->setVisible(shown);
}

void GameScreen::showClock() {
    for (const bool mine : {true, false}) {
        if (_timer && mine == _backgammon->isMyTurn()) {
            profile(mine).setTurn(_turnTime);
        } else {
            profile(mine).endTurn();
        }
    }
}

void GameScreen::tick() {
    if (_timerPaused) return;
    // The count stops at 0, while the timer runs on until stopTime() or a new setTime().
    if (_turnTime > 0) --_turnTime;
    showClock();
    // The alarm sounds when a tenth of the time is left: at 6 for a turn of 60.
    if (_turnTime == root().details().time / 10) playSound(SoundControlManager::AlarmSound);
    if (_turnTime == LAST_SECONDS && _backgammon->isMyTurn()) {
        popupManager().showInfo(Language::getText("lastSecond"));
    }
}

ChatPanel& GameScreen::chatPanel() {
    if (Config::IS_MOBILE) return *_chatMobile;
    return *_chat;
}

}  // namespace game
