#pragma once

namespace game {

/// The numbers are reported in the "POPUP" event.
enum class PopupId {
    CREATE_GAME = 1,
    WARNING = 2,
    WAITING = 3,
    RESIGN = 4,
    RESIGN_ANSWER = 5,
    FINISH = 6,
    PROFILE = 8,
    MARKET = 9,
    BACKGAMMON_MARKET = 11,
    GOLD_MARKET = 12,
    HELP = 13,
    GIFT = 14,
    DAILY_BONUS = 15,
    SELECTION_BACKGAMMON = 16,
    NOTIFICATION = 17,
    ONLINE_PLAYERS = 19,
    TOURNAMENT = 20,
    TOURNAMENT_LIST = 21,
    MY_TOURNAMENT = 22,
    GOTO_TOURNAMENT = 23,
    LEVEL_UP = 24,
    TOURNAMENT_FINISH = 25,
    SEARCH = 26,
    GOTO_CHALLENGE = 27,
    CHALLENGE_SELECTION = 28,
    RECONNECT = 29,
    MOBILE = 30,
    FANGRUN = 31,
};

/// The notices and the calls to a game slide in by themselves, beside whatever is going on.
constexpr bool slidesIn(PopupId id) {
    return id == PopupId::NOTIFICATION || id == PopupId::GOTO_TOURNAMENT || id == PopupId::GOTO_CHALLENGE;
}

}  // namespace game
