#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/human/Rows.h"
#include "game/popup/PopupId.h"

// What each dialog is opened with. The record names its dialog, so a dialog can't be opened with another's
// arguments, and an opener needs no dialog's header. A variant is "classic", "long" or "arabic".

namespace game {

struct WarningArgs {
    static constexpr PopupId ID = PopupId::WARNING;
    std::string text;  ///< Already translated.
    std::function<void()> onOk;
    std::function<void()> onCancel;
};

// The table's dialogs

struct SelectionBackgammonArgs {
    static constexpr PopupId ID = PopupId::SELECTION_BACKGAMMON;
    enum SelectionType { QUICK_GAME, TOURNAMENT_LIST };
    SelectionType selectionType = QUICK_GAME;
};

struct CreateGameArgs {
    static constexpr PopupId ID = PopupId::CREATE_GAME;
    int minBet = 0;
    int maxBet = 0;
    int minTime = 0;
    int maxTime = 0;
    std::string variant;
};

struct WaitingArgs {
    static constexpr PopupId ID = PopupId::WAITING;
    bool isTournament = false;
};

struct ResignArgs {
    static constexpr PopupId ID = PopupId::RESIGN;
    long long gameAmount = 0;
    long long marsAmount = 0;
};

/// How much a game counts. Other values can arrive.
enum WinType : int { SINGLE_GAME = 1, MARS_GAME = 2 };

struct ResignAnswerArgs {
    static constexpr PopupId ID = PopupId::RESIGN_ANSWER;
    WinType offer = SINGLE_GAME;
};

struct FinishArgs {
    static constexpr PopupId ID = PopupId::FINISH;
    int winnerSeat = 0;
    WinType winType = SINGLE_GAME;
};

struct ReconnectArgs {
    static constexpr PopupId ID = PopupId::RECONNECT;
    bool connected = false;
};

// Players

struct ProfileArgs {
    static constexpr PopupId ID = PopupId::PROFILE;
    std::string url;
    std::string name;  ///< Ready to show.
    int money = 0;
    int level = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int gamesRatio = 0;
    UserType userType = NO_USER;
    int pid = 0;
    std::string facebookId;
    TournamentStanding standing;
};

struct OnlinePlayersArgs {
    static constexpr PopupId ID = PopupId::ONLINE_PLAYERS;
};

struct SearchArgs {
    static constexpr PopupId ID = PopupId::SEARCH;
};

struct ChallengeSelectionArgs {
    static constexpr PopupId ID = PopupId::CHALLENGE_SELECTION;
    int pid = 0;
};

struct NotificationArgs {
    static constexpr PopupId ID = PopupId::NOTIFICATION;
    enum Kind { FRIEND = 1, SHOP = 2, CHALLENGE = 4, RAMADAN = 5 };
    Kind kind = FRIEND;
    PlayerSummary sender;  ///< Of a friend request or a challenge.
    std::string variant;   ///< Of a challenge.
};

/// What the calls to a tournament game and to a challenge have in common.
struct GameCall {
    int remainingTime = 0;
    int gameID = 0;
    int status = 0;
    PlayerSummary opponent;
};

struct GotoChallengeArgs {
    static constexpr PopupId ID = PopupId::GOTO_CHALLENGE;
    GameCall call;
    std::string variant;
    int money = 0;
    int time = 0;
};

// Tournaments

struct TournamentArgs {
    static constexpr PopupId ID = PopupId::TOURNAMENT;
    std::vector<TournamentRow> tournaments;
    std::string variant;
};

struct TournamentListArgs {
    static constexpr PopupId ID = PopupId::TOURNAMENT_LIST;
    std::vector<PlayerSummary> participants;
    int tournamentID = 0;
};

struct MyTournamentArgs {
    static constexpr PopupId ID = PopupId::MY_TOURNAMENT;
    /// Two keys of `players`; "-1" is a place not yet filled.
    struct Pairing {
        std::string first;
        std::string second;
    };
    int tournamentID = 0;
    int stage = 0;
    std::map<std::string, PlayerSummary> players;
    std::vector<Pairing> pairings;
    int remainingTime = 0;
    std::array<int, 3> prizes{};
    int playerCount = 0;
};

struct GotoTournamentArgs {
    static constexpr PopupId ID = PopupId::GOTO_TOURNAMENT;
    GameCall call;
    int tournamentID = 0;
};

struct TournamentFinishArgs {
    static constexpr PopupId ID = PopupId::TOURNAMENT_FINISH;
    std::array<PlayerSummary, 3> podium;
    std::array<Prize, 3> prizes;
    int degree = 0;
    Prize myPrize;
};

// Market, rewards and promotions

enum MarketTab : int { AVATAR_TYPE = 1, BACKGAMMON_TYPE = 2, BACKGROUND_TYPE = 3, GOLD_TYPE = 4, GIFT_TYPE = 6 };

struct MarketArgs {
    static constexpr PopupId ID = PopupId::MARKET;
    MarketTab tab = AVATAR_TYPE;
    std::optional<int> friendPid;  ///< Turns the send-to-friend mode on.
};

struct LevelUpArgs {
    static constexpr PopupId ID = PopupId::LEVEL_UP;
    int level = 0;
};

struct DailyBonusArgs {
    static constexpr PopupId ID = PopupId::DAILY_BONUS;
    int day = 0;
    int yesterday = 0;
    int today = 0;
    int tomorrow = 0;
    int coefficient = 0;
};

struct HelpArgs {
    static constexpr PopupId ID = PopupId::HELP;
};

struct MobileArgs {
    static constexpr PopupId ID = PopupId::MOBILE;
};

struct FangrunArgs {
    static constexpr PopupId ID = PopupId::FANGRUN;
    int promoID = 0;
    std::string promocode;
};

// Server answers that reach a dialog through `PopupManager::applyMessage`

struct ResignResponseMessage {
    static constexpr PopupId ID = PopupId::RESIGN;
    int response = 0;  ///< 0: rejected.
};

struct OnlinePlayersMessage {
    static constexpr PopupId ID = PopupId::ONLINE_PLAYERS;
    std::vector<OnlinePlayerRow> rows;
};

struct SearchResultsMessage {
    static constexpr PopupId ID = PopupId::SEARCH;
    std::vector<PlayerSummary> rows;
};

struct ChallengeReplyMessage {
    static constexpr PopupId ID = PopupId::SEARCH;
    int pid = 0;
    bool success = false;
};

/// Turns the open market to another tab; its send-to-friend mode stays.
struct MarketTabMessage {
    static constexpr PopupId ID = PopupId::MARKET;
    MarketTab tab = AVATAR_TYPE;
};

/// Every record of the signed-in player, for its inventory and its balances.
struct PlayerRecordMessage {
    static constexpr PopupId ID = PopupId::MARKET;
    PlayerRecord record;
};

}  // namespace game
