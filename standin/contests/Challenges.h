#pragma once

#include <map>

#include "standin/Account.h"
#include "standin/table/Terms.h"

namespace standin {

struct World;

/// Challenges, from the request to the call that follows an acceptance.
class Challenges {
public:
    explicit Challenges(World& world);

private:
    void challenge(const Account& challenger, int challengedPid, const Terms& terms);
    void answer(const Account& challenged, int challengerPid, bool accepted);
    bool canPlay(const Account& player, const Terms& terms);
    /// The one message that tells the challenged of a challenge and the challenger of its fate.
    void report(int to, int challengerPid, int challengedPid, const Terms& terms, bool success);

    World& _world;
    std::map<std::pair<int, int>, Terms> _unanswered;  ///< By challenger and challenged.
};

}  // namespace standin
