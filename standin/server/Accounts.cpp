/*
 * Creates the accounts of people, sparring players and tournament reserves, and finds them again
 * by login, resume token or pid. A login is reduced to a claim of key, secret and identity; the
 * key leads to a known account or a new one is made, and secrets and tokens are kept as salted
 * digests. Every account passes through `add`, which gives out the pid. Finished games come in
 * through `recordGame`, which settles balances and levels before the player is told.
 */
#include "standin/server/Accounts.h"

#include <algorithm>
#include <random>

#include "platform/Url.h"
#include "standin/server/Roster.h"
#include "standin/server/World.h"

namespace standin {
namespace {

constexpr int FIRST_PID = 101;
constexpr int MAX_BALANCE = 500'000'000;
constexpr int SPARRING_PURSE = 5'000;
constexpr int STARTING_FRIENDS = 3;
constexpr size_t MAX_LOGIN_TEXT = 1024;

}  // namespace

// Draws from the random device rather than the seeded dice, so a repeatable run still gets new
// tokens.
std::string unguessable() {
    std::random_device source;
    std::string text;
    while (text.size() < 32) text += "0123456789abcdef"[source() % 16];
    return text;
}

void credit(int& balance, std::int64_t amount) {
    // The sum is made in 64 bits, so it cannot overflow an int before the clamp: 499,999,000 plus
    // 5,000 gives 500,000,000. A loss larger than the balance leaves 0.
    balance = static_cast<int>(std::clamp<std::int64_t>(balance + amount, 0, MAX_BALANCE));
}

Accounts::Accounts(World& world) : _world(world), _salt(unguessable()) {
    for (Account& player : sparringRoster(world.options.webAddress, world.catalog)) {
        _sparring.push_back(add(std::move(player)).pid);
    }
}

// The first login with a key creates the account and fixes its secret; later ones must match it or
// get null. A guest without a device has no key, so each such login makes a new account.
Account* Accounts::logIn(const TypedMap& login) {
    const auto claim = readClaim(login);
    if (!claim) return nullptr;
    if (const auto known = _known.find(claim->key); known != _known.end()) {
        return known->second.secretDigest == digest(claim->secret) ? &at(known->second.pid) : nullptr;
    }
    Account& account = addPerson(claim->identity);
    if (!claim->key.empty()) _known[claim->key] = {account.pid, digest(claim->secret)};
    return &account;
}

std::optional<Accounts::Claim> Accounts::readClaim(const TypedMap& login) const {
    // Set by `text` for any field that is too long and looked at just before a claim is returned,
    // so the fields can be read without a check after each.
    bool oversized = false;
    const auto text = [&](const char* key) {
        const std::string value = login.doesPropertyExist(key) ? login.getString(key) : "";
        oversized = oversized || value.size() > MAX_LOGIN_TEXT;
        return value;
    };

    const std::string type = text("type");
    Claim claim;
    if (type == "guest") {
        if (const std::string device = text("deviceId"); !device.empty()) claim.key = "guest:" + device;
        // A guest claim may lack a network id; `addPerson` fills in the pid.
        return oversized ? std::nullopt : std::optional(claim);
    }
    if (type == "fb" && !text("token").empty()) {
        const size_t token = digest(text("token"));
        const auto user = _facebookUsers.find(token);
        const bool known = user != _facebookUsers.end();
        // An unregistered token gets an invented user and is keyed by its digest. The user
        // invented at a later login may differ, but `logIn` then finds the key and ignores it.
        // Registered users are keyed by network id, so two tokens of one user reach the same
        // account.
        claim.identity = known ? user->second : madeUpFacebookUser(_world.options.webAddress, _accounts.size());
        claim.key = known ? "fb:" + claim.identity.networkId : "token:" + std::to_string(token);
    } else if (type == "vk" || type == "od") {
        claim.identity = {type == "vk" ? VK_USER : OD_USER, text("id"), text("name"), text("image"),
                          text("gender") == "1" ? MALE : FEMALE};
    } else if (type == "vant" || type == "vant_auto") {
        const bool automatic = type == "vant_auto";
        claim.identity = {VANT_USER, text(automatic ? "id" : "username"), platform::url::encode(text("username")),
                          text("image")};
        claim.secret = text(automatic ? "sign" : "password");
        if (claim.secret.empty()) return std::nullopt;
    }
    if (oversized || claim.identity.networkId.empty()) return std::nullopt;
    // The type in front keeps equal ids of different networks apart, as in "vk:7" and "od:7".
    if (claim.key.empty()) claim.key = type + ':' + claim.identity.networkId;
    return claim;
}

Account* Accounts::resume(const std::string& token) {
    const auto found = _resumeDigests.find(digest(token));
    return found == _resumeDigests.end() ? nullptr : &at(found->second);
}

std::string Accounts::newResumeToken(int pid) {
    // Leaves a player one valid token at a time. Just the digest is stored, so the returned string
    // cannot be had again.
    std::erase_if(_resumeDigests, [pid](const auto& entry) { return entry.second == pid; });
    std::string token = unguessable();
    _resumeDigests[digest(token)] = pid;
    return token;
}

Account* Accounts::find(int pid) {
    const auto found = _accounts.find(pid);
    return found == _accounts.end() ? nullptr : &found->second;
}

std::vector<int> Accounts::online() const {
    std::vector<int> players = _world.gateway.onlinePeople();
    if (_world.options.sparringPlayers) players.insert(players.begin(), _sparring.begin(), _sparring.end());
    return players;
}

void Accounts::publish(const Account& account) {
    _world.gateway.send(account.pid, message("updateUserVariable").setTypedMap("playeresobj", ownRecord(account)));
}

void Accounts::recordGame(Account& account, bool won, std::int64_t gold, int xp) {
    ++account.gamesPlayed;
    account.gamesWon += won;
    credit(account.gold, gold);
    credit(account.xp, xp);
    // Tops a sparring player up again after losses, so that it does not run out of gold.
    if (account.sparring) account.gold = std::max(account.gold, SPARRING_PURSE);

    // One game may bring several levels, and each pays its reward. The list counts from 0, so
    // going from level 3 to 4 pays the entry at index 2.
    while (account.level < _world.catalog.levelAt(account.xp)) {
        const int reward = _world.catalog.levels.at(account.level - 1).reward;
        ++account.level;
        credit(account.gold, reward);
        _world.social.announce(account, Social::NEW_LEVEL,
                               std::to_string(account.level) + '|' + std::to_string(reward));
    }
    // Sent once, after all rewards are in.
    publish(account);
}

void Accounts::addFacebookUser(const std::string& token, Identity identity) {
    _facebookUsers[digest(token)] = std::move(identity);
}

// The salt is drawn anew for each Accounts object, so digests cannot be compared across runs.
size_t Accounts::digest(const std::string& secret) const {
    return std::hash<std::string>()(_salt + secret);
}

Account& Accounts::addPerson(Identity identity) {
    const Options& options = _world.options;
    Account& account = add({.identity = std::move(identity), .gold = options.startGold, .zuz = options.startZuz});
    // Has to follow `add`, which assigns the pid.
    if (account.identity.networkId.empty()) account.identity.networkId = std::to_string(account.pid);
    if (options.sparringPlayers) account.friends.insert(_sparring.begin(), _sparring.begin() + STARTING_FRIENDS);
    // The hook runs after the defaults, so it can override them, and before the newcomer is
    // announced.
    if (shapeNewAccount) shapeNewAccount(account);
    _world.social.announce(account, Social::NEWCOMER, "");
    return account;
}

int Accounts::addReserve() {
    return add(tournamentReserve(_world.options.webAddress, _reserves++)).pid;
}

Account& Accounts::add(Account account) {
    // The first account gets 101, the next 102. Pids stay unique as long as no account is ever
    // removed from the map.
    account.pid = FIRST_PID + static_cast<int>(_accounts.size());
    account.inventory = {{Market::DEFAULT_BOARD, true, "board"}, {Market::DEFAULT_BACKGROUND, true, "bck"}};
    return _accounts[account.pid] = account;
}

}  // namespace standin
