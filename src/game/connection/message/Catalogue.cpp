/*
 * Maps the name of an action to a new object of the class that handles it. `create` holds the list
 * of classes and `createOneOf` searches it by the `ACTION` that each class gets from `MessageFor`,
 * so no class registers itself. A new message class therefore needs both its include and a place
 * in the list; without the latter, `create` gives null for its action.
 */
#include "game/connection/message/Catalogue.h"

#include "game/connection/message/AddZuz.h"
#include "game/connection/message/BuyMessage.h"
#include "game/connection/message/ChallengeRequest.h"
#include "game/connection/message/ChallengeResponse.h"
#include "game/connection/message/ChangeChecker.h"
#include "game/connection/message/CreateGame.h"
#include "game/connection/message/DailyBonus.h"
#include "game/connection/message/Dice.h"
#include "game/connection/message/ErrorMessage.h"
#include "game/connection/message/Feed.h"
#include "game/connection/message/Finish.h"
#include "game/connection/message/FriendList.h"
#include "game/connection/message/FriendRequest.h"
#include "game/connection/message/FriendResponse.h"
#include "game/connection/message/GameListRequest.h"
#include "game/connection/message/GetPromocode.h"
#include "game/connection/message/GiftMessage.h"
#include "game/connection/message/GotoChallenge.h"
#include "game/connection/message/GotoTournament.h"
#include "game/connection/message/InviteFriend.h"
#include "game/connection/message/JoinTournament.h"
#include "game/connection/message/MyTournament.h"
#include "game/connection/message/Notifications.h"
#include "game/connection/message/OnlinePlayerCount.h"
#include "game/connection/message/OnlinePlayers.h"
#include "game/connection/message/Opponent.h"
#include "game/connection/message/Reconnect.h"
#include "game/connection/message/Resign.h"
#include "game/connection/message/ResignResponse.h"
#include "game/connection/message/SearchMessage.h"
#include "game/connection/message/SendGiftToFriend.h"
#include "game/connection/message/StartGame.h"
#include "game/connection/message/StartRoll.h"
#include "game/connection/message/SynchronizeMe.h"
#include "game/connection/message/Tournament.h"
#include "game/connection/message/TournamentDetail.h"
#include "game/connection/message/TournamentFinish.h"
#include "game/connection/message/Undo.h"
#include "game/connection/message/UpdateUserVariable.h"

namespace game::message {
namespace {

// Each class in the pack needs a static `ACTION` with a name, and must be constructible without
// arguments. The name has to match exactly, case included.
template <typename... Classes>
std::unique_ptr<Message> createOneOf(std::string_view action) {
    // Stays null unless a name matches. The fold below tries the classes in order: a failed
    // comparison moves on to the next, while an assignment yields a non-null pointer, which counts
    // as true and ends the search. For the action of `Dice`, eighth in the list, seven comparisons
    // fail, the eighth creates the object and the rest are skipped.
    std::unique_ptr<Message> message;
    ((action == Classes::ACTION.name && (message = std::make_unique<Classes>())) || ...);
    return message;
}

}  // namespace

std::unique_ptr<Message> create(std::string_view action) {
    // The order matters only if two classes had the same action name, in which case the first
    // would win.
    return createOneOf<AddZuz, BuyMessage, ChallengeRequest, ChallengeResponse, ChangeChecker, CreateGame, DailyBonus,
                       Dice, ErrorMessage, Feed, Finish, FriendList, FriendRequest, FriendResponse, GameListRequest,
                       GetPromocode, GiftMessage, GotoChallenge, GotoTournament, InviteFriend, JoinTournament,
                       MyTournament, Notifications, OnlinePlayerCount, OnlinePlayers, Opponent, Reconnect, Resign,
                       ResignResponse, SearchMessage, SendGiftToFriend, StartGame, StartRoll, SynchronizeMe, Tournament,
                       TournamentDetail, TournamentFinish, Undo, UpdateUserVariable>(action);
}

}  // namespace game::message
