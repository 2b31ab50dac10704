/*
 * Declares one overloaded function that turns a type of arguments into the dialog for it. A caller
 * includes this header alone and gets a shared pointer to the base Dialog of those arguments,
 * without seeing the concrete class.
 */
#pragma once

#include <memory>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

// Ownership is shared, and the base type is enough for a caller, as it offers the update that
// takes these arguments.
template <typename Args>
using DialogPtr = std::shared_ptr<Dialog<Args>>;

// Each dialog's source file defines its factory, so that the manager needs no dialog's header. The argument
// only chooses the function; the dialog gets it through `update`.

DialogPtr<WarningArgs> makeDialog(const WarningArgs&);
// The overload is chosen at compile time from the static type of the argument. A new kind of
// dialog needs its own declaration here, and a definition with the same signature, or the call
// does not link.
DialogPtr<SelectionBackgammonArgs> makeDialog(const SelectionBackgammonArgs&);
DialogPtr<CreateGameArgs> makeDialog(const CreateGameArgs&);
DialogPtr<WaitingArgs> makeDialog(const WaitingArgs&);
DialogPtr<ResignArgs> makeDialog(const ResignArgs&);
DialogPtr<ResignAnswerArgs> makeDialog(const ResignAnswerArgs&);
DialogPtr<FinishArgs> makeDialog(const FinishArgs&);
DialogPtr<ReconnectArgs> makeDialog(const ReconnectArgs&);
DialogPtr<ProfileArgs> makeDialog(const ProfileArgs&);
DialogPtr<OnlinePlayersArgs> makeDialog(const OnlinePlayersArgs&);
DialogPtr<SearchArgs> makeDialog(const SearchArgs&);
DialogPtr<ChallengeSelectionArgs> makeDialog(const ChallengeSelectionArgs&);
DialogPtr<NotificationArgs> makeDialog(const NotificationArgs&);
DialogPtr<GotoChallengeArgs> makeDialog(const GotoChallengeArgs&);
DialogPtr<TournamentArgs> makeDialog(const TournamentArgs&);
DialogPtr<TournamentListArgs> makeDialog(const TournamentListArgs&);
DialogPtr<MyTournamentArgs> makeDialog(const MyTournamentArgs&);
DialogPtr<GotoTournamentArgs> makeDialog(const GotoTournamentArgs&);
DialogPtr<TournamentFinishArgs> makeDialog(const TournamentFinishArgs&);
DialogPtr<MarketArgs> makeDialog(const MarketArgs&);
DialogPtr<LevelUpArgs> makeDialog(const LevelUpArgs&);
DialogPtr<DailyBonusArgs> makeDialog(const DailyBonusArgs&);
DialogPtr<HelpArgs> makeDialog(const HelpArgs&);
DialogPtr<MobileArgs> makeDialog(const MobileArgs&);
// Making this dialog does not show it: it adds itself to the screen from its own code, once its
// picture is there.
DialogPtr<FangrunArgs> makeDialog(const FangrunArgs&);

}  // namespace game
