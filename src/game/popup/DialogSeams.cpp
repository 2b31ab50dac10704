// SEAM: empty dialogs. Delete a dialog's line (and only that line) when its own source defines `makeDialog`;
// the last one deletes this file.
#include "game/popup/DialogFactories.h"

namespace game {
namespace {

template <typename Args>
struct EmptyDialog : Dialog<Args> {
    void update(const Args&) override {}
};

}  // namespace

// clang-format off
#define SEAM(Args) DialogPtr<Args> makeDialog(const Args&) { return std::make_shared<EmptyDialog<Args>>(); }
// Search
SEAM(SearchArgs)
// ChallengeSelection
SEAM(ChallengeSelectionArgs)
// Notification
SEAM(NotificationArgs)
// clang-format on

}  // namespace game
