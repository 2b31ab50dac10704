#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/popup/DialogFactories.h"

namespace game {

class Game;
class InfoBox;

/// Opens, updates and closes every dialog, and shows the toasts. Each id but the notices has one instance, made
/// at its first opening and kept for the run.
///
/// *Tracked* dialogs are those that `clear` closes: all but the notices, the two calls to a game, the level-up
/// and the tournament result.
class PopupManager {
public:
    explicit PopupManager(Game& root);

    /// The atlases are there. Dialogs and toasts that were asked for before then appear now.
    void setReady();

    /// Opens the dialog that the record names, or updates it when it is open.
    template <typename Args>
    void openPopup(const Args& args) {
        if (!_ready) return _held.push_back([this, args] { openPopup(args); });
        open(
            Args::ID, [&]() -> std::shared_ptr<PopupClass> { return makeDialog(args); },
            [&](PopupClass& dialog) { static_cast<Dialog<Args>&>(dialog).update(args); });
    }

    /// An open dialog gets the record as a `Receiver<Args>`; a closed one is opened with it.
    template <typename Args>
    void openPopupOrUpdate(const Args& args) {
        if (isPopupOpen(Args::ID)) {
            applyMessage(args);
        } else {
            openPopup(args);
        }
    }

    /// Hands a server answer to its dialog, open or not, if that has been made and is a `Receiver<Message>`.
    template <typename Message>
    void applyMessage(const Message& message) {
        if (auto* receiver = dynamic_cast<Receiver<Message>*>(instance(Message::ID))) receiver->applyMessage(message);
    }

    /// Opens the message box with the text of a language key.
    void warn(std::string_view key, std::function<void()> onOk = {}, std::function<void()> onCancel = {});
    /// The routes `BACKGAMMON_MARKET`, `GOLD_MARKET` and `GIFT`: an open market changes its tab and keeps its
    /// send-to-friend mode; a closed one opens on the tab.
    void openMarket(MarketTab tab);
    void updateMarket(const PlayerRecord& record) { applyMessage(PlayerRecordMessage{record}); }

    /// Closes the dialog. The screen takes touches again once no modal dialog is left.
    void removeMe(PopupClass& dialog);
    void removeWaiting() { forceClose({PopupId::WAITING}); }
    /// Closes every tracked dialog and takes the busy overlay off.
    void clear();
    /// Closes the untracked dialogs too and drops the openings held for the atlases, so that nothing of one login
    /// is left for the next.
    void clearAll();
    /// Closes those that are tracked as open.
    void closePopups(std::initializer_list<PopupId> ids);
    /// Closes those that have been made, tracked or not.
    void forceClose(std::initializer_list<PopupId> ids);

    /// Whether a modal dialog is shown, tracked or not.
    bool holdsModal() const;
    /// Whether the id is tracked as open.
    bool isPopupOpen(PopupId id) const;
    /// The id's pooled dialog; null until its first opening.
    PopupClass* instance(PopupId id) const;

    /// Shows a toast with a translated text.
    void showInfo(const std::string& text);

private:
    using Factory = std::function<std::shared_ptr<PopupClass>()>;
    using Update = std::function<void(PopupClass&)>;

    void open(PopupId id, const Factory& make, const Update& update);
    std::shared_ptr<PopupClass> obtain(PopupId id, const Factory& make);
    void show(PopupClass& dialog);
    void placeShade();

    Game& _root;
    bool _ready = false;
    std::vector<std::function<void()>> _held;
    std::map<PopupId, std::shared_ptr<PopupClass>> _pool;
    std::vector<PopupId> _openedPopups;  ///< Oldest first.
    std::vector<std::shared_ptr<PopupClass>> _notifications;
    std::set<const PopupClass*> _opening;  ///< Those inside `update` that have not closed themselves there.
    std::vector<std::weak_ptr<InfoBox>> _infos;
    std::shared_ptr<engine::Node> _shade;  ///< Dims what lies under the topmost modal dialog.
};

/// The root's manager.
PopupManager& popupManager();

}  // namespace game
