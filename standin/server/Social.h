#pragma once

#include <deque>
#include <set>

#include "standin/server/Payloads.h"

namespace standin {

struct World;

/// Friends, the players who are online, the search and the news.
class Social {
public:
    /// Ids of the news templates.
    enum NewsType {
        BEST_OF_WEEK = 1,
        MOST_FRIENDS = 3,
        WEEK_CANDIDATE = 6,
        NEW_LEVEL = 9,
        NEWCOMER = 11,
        MOST_GAMES = 12
    };

    explicit Social(World& world);

    /// Fills the lobby of a player who has just logged in.
    void welcome(const Account& account);
    /// Tells everybody else. `parameters` are the template's values, separated by "|".
    void announce(const Account& subject, NewsType type, std::string parameters);

private:
    struct News {
        int pid = 0;
        NewsType type = NEWCOMER;
        std::string parameters;
    };

    void sendNews(int reader, const std::deque<News>& news);
    void sendFriends(const Account& account, const std::vector<std::string>& networkIds);
    void askFriendship(const Account& asker, int askedPid);
    void answerFriendship(Account& asked, int askerPid, bool accepted);
    void sendOnlinePlayers(const Account& reader);
    void search(const Account& seeker, int ageBand, int levelBand, int gender);

    World& _world;
    std::deque<News> _news;
    std::set<std::pair<int, int>> _friendRequests;  ///< Asker and asked.
};

}  // namespace standin
