#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/connection/Action.h"

namespace net {
class TypedMap;
}

namespace game {

class Message;

/// The one way in and out for plug-in messages. It knows every action, keeps one idle message object for
/// each, and holds the server's messages back until the screens exist.
class MessageFactory {
public:
    // At the table
    static constexpr SentAction<> START_GAME{{"startGame"}};
    static constexpr SentAction<> OPPONENT{{"opponent"}};
    static constexpr SentAction<> START_ROLL{{"startRoll"}};
    static constexpr SentAction<> DICE{{"dice"}};
    /// From slot, to slot.
    static constexpr SentAction<int, int> CHANGE_CHECKER{{"changeChecker"}};
    static constexpr SentAction<> UNDO{{"undo"}};
    /// 1 a single game, 2 a mars.
    static constexpr SentAction<int> RESIGN{{"resign"}};
    /// 1 accepts, 0 refuses.
    static constexpr SentAction<int> RESIGN_RESPONSE{{"resignResponse"}};
    /// Gift id.
    static constexpr SentAction<int> GIFT{{"sendGift"}};
    static constexpr Action FINISH{"finish"};
    static constexpr Action SYNCHRONIZE_ME{"synchronize"};
    static constexpr Action RECONNECT{"reconnect"};

    // The account
    static constexpr SentAction<> NOTIFICATIONS{{"notifications"}};
    /// Item id; also puts an owned item in use.
    static constexpr SentAction<int> BUY{{"buy"}};
    static constexpr SentAction<> GET_PROMOCODE{{"getPromocode"}};
    static constexpr Action UPDATE_USER_VARIABLE{"updateUserVariable"};
    static constexpr Action ADD_ZUZ{"addZuz"};
    static constexpr Action DAILY_BONUS{"dailyBonus"};

    // Lobby and friends
    /// First and last position.
    static constexpr SentAction<int, int> GAME_LIST_REQUEST{{"gameListRequest"}};
    /// Stake, turn time, variant.
    static constexpr SentAction<int, int, std::string> CREATE_GAME{{"createGame"}};
    static constexpr SentAction<> ONLINE_PLAYERS{{"onlinePlayers"}};
    static constexpr SentAction<> ONLINE_PLAYER_COUNT{{"onlinePlayerCount"}};
    /// Network ids.
    static constexpr SentAction<std::vector<std::string>> FRIEND_LIST{{"friendList"}};
    /// Player id.
    static constexpr SentAction<int> FRIEND_REQUEST{{"friendRequest"}};
    /// 1 or 0, player id.
    static constexpr SentAction<int, int> FRIEND_RESPONSE{{"friendResponse"}};
    /// Network ids.
    static constexpr SentAction<std::vector<std::string>> INVITE_FRIENDS{{"inviteFriend"}};
    /// Player id, item id.
    static constexpr SentAction<int, int> SEND_GIFT_TO_FRIEND{{"sendGiftToFriend"}};
    /// Player id, variant, stake, turn time.
    static constexpr SentAction<int, std::string, int, int> CHALLENGE_REQUEST{{"challengeRequest"}};
    /// 1 or 0, player id.
    static constexpr SentAction<int, int> CHALLENGE_RESPONSE{{"challengeResponse"}};
    /// Age band, level band, gender.
    static constexpr SentAction<int, int, int> SEARCH{{"search"}};
    static constexpr Action GOTO_CHALLENGE{"gotoChallenge"};
    static constexpr Action FEED{"feed"};

    // Tournaments
    /// Variant.
    static constexpr SentAction<std::string> TOURNAMENT{{"tournament"}};
    /// Tournament id.
    static constexpr SentAction<int> TOURNAMENT_DETAIL{{"tournamentDetail"}};
    /// Tournament id.
    static constexpr SentAction<int> JOIN_TOURNAMENT{{"joinTournament"}};
    static constexpr SentAction<> MY_TOURNAMENT{{"myTournament"}};
    static constexpr Action GOTO_TOURNAMENT{"gotoTournament"};
    static constexpr Action TOURNAMENT_FINISH{"finishTournament"};
    static constexpr Action ERROR_MESSAGE{"warning"};

    MessageFactory() = delete;

    /// Sends a message, or drops it while the link is down. The action fixes the arguments' types:
    ///
    ///     MessageFactory::prepareAndSend(MessageFactory::CHANGE_CHECKER, from, to);
    template <typename... Args>
    static void prepareAndSend(SentAction<Args...> action, std::type_identity_t<Args>... arguments) {
        send(action.name, std::tuple<Args...>(std::move(arguments)...));
    }

    /// Applies a message of the server, or holds it while the screens don't exist. A message that can't be
    /// parsed is dropped whole.
    static void parseAndApply(const net::TypedMap& payload, std::string_view action);

    /// Applies the held messages, newest first.
    static void processQueue();

    /// Forgets the held messages and all that the idle ones remember, so that nothing of one account
    /// reaches the next.
    static void reset();

private:
    static void send(std::string_view action, const std::any& arguments);
    /// The action's idle object, or else a new one; null for an unknown action.
    static std::unique_ptr<Message> getMessage(std::string_view action);
    static void messageApplied(std::unique_ptr<Message> message);
};

}  // namespace game
