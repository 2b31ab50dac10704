/*
 * Takes each dialog from request to closing. A request made before the atlases are ready waits as
 * a closure; otherwise the dialog comes from the pool or is made, is filled by its `update`, and
 * only then goes on the popup layer. Closing runs through `removeMe`, which the bulk closers
 * share. Two records must stay in step: the list of tracked ids answers `isPopupOpen`, while the
 * layer's children decide where the shade goes and whether touches stay locked.
 */
#include "game/popup/PopupManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Quad.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/helper/AnalyticsHelper.h"
#include "game/log/EventLog.h"
#include "game/popup/info/InfoBox.h"

namespace game {
namespace {

using enum PopupId;

bool isModal(PopupId id) {
    return !slidesIn(id) && id != WAITING && id != FANGRUN;
}

bool isTracked(PopupId id) {
    // Being untracked, the level-up and the tournament result stay up through the `clear` that
    // opening `FINISH` runs.
    return !slidesIn(id) && id != LEVEL_UP && id != TOURNAMENT_FINISH;
}

/// Where the corner of a dialog of this size belongs on the stage.
engine::Point cornerFor(PopupId id, engine::Size size) {
    // What is left of the stage beside the dialog; half of it centres the dialog. A width of 600
    // on a stage of 800 leaves 200, so the corner starts at 100.
    const engine::Point room{Config::stageWidth() - size.width, Config::stageHeight() - size.height};
    engine::Point corner = room * 0.5F;
    switch (id) {
        case WAITING:
        case FINISH: corner.y = room.y / 4 + 50; break;
        case MARKET: corner = {corner.x + 5, Config::marginY() + 64}; break;
        case ONLINE_PLAYERS: corner = {Config::marginX() + 50, corner.y + 96}; break;
        case DAILY_BONUS: corner.y += 10; break;
        case HELP:
        case PROFILE:
        case FANGRUN: corner.y += 20; break;
        default: break;
    }
    // No offset may push a dialog over the edge of the stage.
    const auto within = [](float value, float most) { return most < 0 ? most / 2 : std::clamp(value, 0.0F, most); };
    // Room is negative for a dialog larger than the stage, and `std::clamp` must not get an upper
    // bound below its lower one. Such a dialog hangs over evenly instead: room of -40 gives -20.
    return {within(corner.x, room.x), within(corner.y, room.y)};
}

void place(PopupClass& dialog) {
    if (slidesIn(dialog.type()) || dialog.type() == RECONNECT) return;
    // The frame need not start at the dialog's own origin, so its offset is taken off: a corner at
    // 100 and a frame that starts at 15 give a position of 85.
    dialog.setPosition(cornerFor(dialog.type(), dialog.frame().size()) - dialog.frame().origin());
}

std::shared_ptr<engine::Node> makeShade() {
    auto shade = std::make_shared<engine::Quad>(Config::stageWidth(), Config::stageHeight(), 0x0B0705);
    shade->setName("Shade");
    shade->setAlpha(0.45F);
    shade->setTouchable(false);
    return shade;
}

}  // namespace

PopupManager::PopupManager(Game& root) : _root(root), _shade(makeShade()) {}

void PopupManager::setReady() {
    _ready = true;
    // `_ready` is set before this, or each request would only queue itself again. The exchange
    // empties `_held` first, so nothing a request does can disturb the loop.
    for (const auto& request : std::exchange(_held, {})) request();
}

void PopupManager::open(PopupId id, const Factory& make, const Update& update) {
    if ((id == TOURNAMENT || id == TOURNAMENT_LIST) && isPopupOpen(id)) return update(*instance(id));
    if (id == FINISH) clear();

    const std::shared_ptr<PopupClass> dialog = obtain(id, make);
    _opening.insert(dialog.get());
    update(*dialog);
    // A dialog may close itself inside `update`. `removeMe` has then taken it out of `_opening`,
    // the erase finds nothing, and the dialog is not shown; the event below is logged all the
    // same.
    if (_opening.erase(dialog.get()) > 0) show(*dialog);

    const std::string code = std::to_string(static_cast<int>(id));
    EventLog::logType("POPUP", code);
    AnalyticsHelper::getInstance().logAction(AnalyticsHelper::CAT_POPUP, code);
}

std::shared_ptr<PopupClass> PopupManager::obtain(PopupId id, const Factory& make) {
    if (const auto pooled = _pool.find(id); pooled != _pool.end()) return pooled->second;
    std::shared_ptr<PopupClass> dialog = make();
    place(*dialog);
    // Notices stay out of the pool, so each opening makes a new one and several can be up
    // together. Other dialogs are made and placed once and keep that position when they are
    // reopened.
    if (id == NOTIFICATION) {
        _notifications.push_back(dialog);
    } else {
        _pool[id] = dialog;
    }
    return dialog;
}

void PopupManager::show(PopupClass& dialog) {
    const PopupId id = dialog.type();
    if (isModal(id)) _root.lockLayer();
    engine::Engine::current().prepare(dialog, &_root.popupLayer());
    // The promotion adds itself when its picture has come; the result goes under what it has opened itself.
    if (id != FANGRUN) _root.addPopup(dialog, id == FINISH ? 0 : -1);
    if (isTracked(id) && !isPopupOpen(id)) _openedPopups.push_back(id);
    placeShade();
}

void PopupManager::placeShade() {
    // The shade is taken off first so that it doesn't count in the indexes. With a warning at 0
    // and the waiting dialog at 1, the search from the top passes the waiting one and puts the
    // shade at 0, pushing the warning to 1.
    _shade->removeFromParent();
    const auto& shown = _root.popupLayer().children();
    for (size_t index = shown.size(); index-- > 0;) {
        const auto* dialog = dynamic_cast<const PopupClass*>(shown[index].get());
        if (dialog && isModal(dialog->type())) return _root.popupLayer().addChildAt(_shade, index);
    }
}

void PopupManager::warn(std::string_view key, std::function<void()> onOk, std::function<void()> onCancel) {
    openPopup(WarningArgs{Language::getText(key), std::move(onOk), std::move(onCancel)});
}

void PopupManager::openMarket(MarketTab tab) {
    if (isPopupOpen(MARKET)) {
        applyMessage(MarketTabMessage{tab});
    } else {
        openPopup(MarketArgs{.tab = tab});
    }
}

void PopupManager::removeMe(PopupClass& dialog) {
    // Erasing a notice from `_notifications` drops the manager's own reference, so this one keeps
    // the dialog alive for the steps that follow.
    const auto keep = std::static_pointer_cast<PopupClass>(dialog.shared_from_this());
    std::erase(_notifications, keep);
    std::erase(_openedPopups, dialog.type());
    _opening.erase(&dialog);
    dialog.destroy();
    _root.removePopup(dialog);
    // The shade goes under the topmost modal dialog that is left; without one the screen takes touches again.
    placeShade();
    // `holdsModal` looks at whether the shade has a parent, so it is right only after
    // `placeShade`.
    if (!holdsModal()) _root.unlockLayer();
}

// Each `removeMe` takes its id off the list, so the loop asks for the front anew instead of
// keeping an iterator. Tracked ids are pooled ones, so `instance` finds them.
void PopupManager::clear() {
    while (!_openedPopups.empty()) removeMe(*instance(_openedPopups.front()));
    _root.removeLoading();
}

void PopupManager::clearAll() {
    _held.clear();
    clear();
    while (!_notifications.empty()) removeMe(*_notifications.back());
    // Catches what `clear` passes over, such as an open level-up. `removeMe` leaves `_pool` as it
    // is, so it can be called inside this loop.
    for (const auto& [id, dialog] : _pool) {
        if (dialog->isOpen()) removeMe(*dialog);
    }
}

void PopupManager::closePopups(std::initializer_list<PopupId> ids) {
    for (const PopupId id : ids) {
        if (isPopupOpen(id)) removeMe(*instance(id));
    }
}

// This also reaches dialogs that are closed already, so a dialog's `destroy` must bear being run
// twice.
void PopupManager::forceClose(std::initializer_list<PopupId> ids) {
    for (const PopupId id : ids) {
        if (PopupClass* dialog = instance(id)) removeMe(*dialog);
    }
}

bool PopupManager::holdsModal() const {
    return _shade->parent() != nullptr;
}

bool PopupManager::isPopupOpen(PopupId id) const {
    return std::find(_openedPopups.begin(), _openedPopups.end(), id) != _openedPopups.end();
}

PopupClass* PopupManager::instance(PopupId id) const {
    const auto found = _pool.find(id);
    return found == _pool.end() ? nullptr : found->second.get();
}

void PopupManager::showInfo(const std::string& text) {
    if (!_ready) return _held.push_back([this, text] { showInfo(text); });
    // Expired entries have to go first, because the next loop uses `lock()` without a null check.
    std::erase_if(_infos, [](const auto& info) { return info.expired(); });
    for (const auto& earlier : _infos) earlier.lock()->delay();

    auto toast = std::make_shared<InfoBox>(text);
    toast->setPosition((Config::stageWidth() - toast->width()) / 2, 100);
    _infos.push_back(toast);
    _root.addChild(std::move(toast));
}

PopupManager& popupManager() {
    return root().popupManager();
}

}  // namespace game
