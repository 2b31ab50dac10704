#pragma once

#include <string_view>

#include "game/popup/PopupId.h"
#include "game/ui/View.h"

namespace game {

/// What the popup manager knows of every dialog. Dialogs derive from `Dialog`.
class PopupClass : public View {
public:
    virtual PopupId type() const = 0;
    /// The dialog closes: it stops its timers and loads, and stays in the pool for the next time.
    virtual void destroy() {}

    /// The box by which the dialog is placed: the size that its template part gives, else that part's bounds.
    engine::Rect frame() const { return _frame; }
    /// Closes the dialog through the manager; safe inside its own handlers, and inside `update`.
    void close();
    /// Whether it is on the popup layer.
    bool isOpen() const { return parent() != nullptr; }

protected:
    /// An empty dialog, for one that builds and places itself.
    PopupClass() = default;
    /// Built from a top-level part of a template.
    PopupClass(std::string_view templateName, std::string_view part);

private:
    engine::Rect _frame{};
};

/// Takes one kind of server answer from `PopupManager::applyMessage` or `openPopupOrUpdate`.
template <typename Message>
class Receiver {
public:
    virtual void applyMessage(const Message& message) = 0;

protected:
    ~Receiver() = default;
};

/// The dialog that `Args` opens. The constructor builds it; `update` runs at every opening, the first included.
///
///     class LevelUpPopup : public Dialog<LevelUpArgs> {
///     public:
///         LevelUpPopup() : Dialog("Popup2", "Level_Up") { button("Yellow_Button", "ok", [this] { close(); }); }
///         void update(const LevelUpArgs& args) override;
///     };
///
/// Its source file also defines the `makeDialog` that DialogFactories.h declares for `Args`.
template <typename Args>
class Dialog : public PopupClass {
public:
    PopupId type() const final { return Args::ID; }
    virtual void update(const Args& args) = 0;

protected:
    Dialog() = default;
    Dialog(std::string_view templateName, std::string_view part) : PopupClass(templateName, part) {}
};

}  // namespace game
