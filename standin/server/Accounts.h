#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "standin/server/Payloads.h"

namespace standin {

struct World;

/// A token or key. It does not come from the seed, which is no secret.
std::string unguessable();

/// Adds to a balance, which stays between 0 and a bound that is safe to multiply.
void credit(int& balance, std::int64_t amount);

/// Every player's account, and who may use it. Accounts are never removed, so references to them stay good.
class Accounts {
public:
    explicit Accounts(World& world);

    /// The account that a login object stands for, made at its first login; null when the login is refused.
    /// Having no network to ask, the stand-in takes the first password or signature that it sees for a portal
    /// name as the right one.
    Account* logIn(const TypedMap& login);
    Account* resume(const std::string& token);
    /// Ends the validity of the account's earlier token.
    std::string newResumeToken(int pid);

    Account& at(int pid) { return _accounts.at(pid); }
    Account* find(int pid);
    const std::map<int, Account>& all() const { return _accounts; }
    const std::vector<int>& sparringPlayers() const { return _sparring; }
    /// A sparring player who is nobody's friend and never online, for a tournament that the others can't fill.
    int addReserve();
    /// The sparring players, unless they are switched off, and the people who are logged in.
    std::vector<int> online() const;

    /// Sends the owner the account's record.
    void publish(const Account& account);
    /// Counts a finished game; pays for every level that the experience reaches.
    void recordGame(Account& account, bool won, std::int64_t gold, int xp);

    void addFacebookUser(const std::string& token, Identity identity);
    std::function<void(Account&)> shapeNewAccount;

private:
    /// What a login object says.
    struct Claim {
        std::string key;  ///< Names the account; empty for a guest who can't be known again.
        Identity identity;
        std::string secret;
    };
    struct Known {
        int pid = 0;
        size_t secretDigest = 0;
    };

    std::optional<Claim> readClaim(const TypedMap& login) const;
    size_t digest(const std::string& secret) const;
    Account& addPerson(Identity identity);
    Account& add(Account account);

    World& _world;
    const std::string _salt;
    std::map<int, Account> _accounts;
    std::vector<int> _sparring;
    size_t _reserves = 0;
    std::map<std::string, Known> _known;
    std::map<size_t, int> _resumeDigests;
    std::map<size_t, Identity> _facebookUsers;  ///< By the digest of their token.
};

}  // namespace standin
