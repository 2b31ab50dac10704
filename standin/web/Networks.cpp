/*
 * Answers the web calls of several social networks from one set of made-up people held in memory:
 * a shared list of friends and one visitor for each network. `session` gives a page its network's
 * parameters, and the calls must bring the session key back, for three of the networks together
 * with an MD5 signature. Once that holds, people are looked up through `find` and `friends`, and
 * posts are kept by `publish`. A wall photo takes three steps: asking for the upload address,
 * going through `relay`, and saving with the hash that `relay` returned.
 */
#include "standin/web/Networks.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Md5.h"
#include "platform/Url.h"
#include "standin/server/Roster.h"
#include "standin/server/World.h"
#include "standin/web/Replies.h"

namespace standin {
namespace {

using nlohmann::json;

// An upper limit: a shorter roster of sparring players gives fewer playing friends.
constexpr size_t PLAYING_FRIENDS = 7;
constexpr size_t KEPT_PUBLICATIONS = 100;
constexpr const char* APPLICATION_ID = "4242";
constexpr const char* BIRTHDAY = "14.3.1988";
constexpr const char* CITY = "Казань";
constexpr const char* COUNTRY = "Россия";
constexpr int CITY_ID = 60;
const std::string GRAPH = "/networks/facebook/";

/// Whether "sig" is the MD5 of `prefix`, the request's other fields in order, and the secret.
bool isSigned(const WebRequest& request, const std::string& prefix, const std::string& secret,
              std::string_view unsignedField = "sig") {
    // The set sorts the pairs, and being a multiset it keeps repeated ones. The fields b=2 and a=1
    // with prefix 7 and secret s give the text "7a=1b=2s".
    std::multiset<std::string> pairs;
    for (const auto& [name, value] : request.fields) {
        // "sig" is always left out, as it cannot cover itself. The default for `unsignedField`
        // therefore leaves out nothing more.
        if (name != "sig" && name != unsignedField) pairs.insert(name + '=' + value);
    }
    std::string text = prefix;
    for (const std::string& pair : pairs) text += pair;
    return request.field("sig") == platform::md5Hex(text + secret);
}

template <class People, class Describe>
json listOf(const People& people, Describe describe) {
    // Starts as an array, so that no people give [] and not null.
    json list = json::array();
    for (const auto& person : people) list.push_back(describe(person));
    return list;
}

template <class People>
json idsOf(const People& people) {
    return listOf(people, [](const auto& person) { return person.id; });
}

json errorObject(int code, const char* message) {
    return {{"error_code", code}, {"error_msg", message}};
}

}  // namespace

Networks::Networks(World& world, WebHost& web)
    : _options(world.options), _web(web), _sessionKey(unguessable()), _secret(unguessable()) {
    for (const int pid : world.accounts.sparringPlayers()) {
        if (_friends.size() < PLAYING_FRIENDS) _friends.push_back(personOf(world.accounts.at(pid).identity, true));
    }
    for (const char* name : {"Selin Arslan", "Павел Козлов", "Nadia Farouk", "Tom Bennett"}) {
        // The id counts on from the friends already present: after seven sparring players, the
        // first of these gets 8008.
        _friends.push_back(personOf({.networkId = std::to_string(8001 + _friends.size()), .name = name}, false));
    }

    const Identity facebookUser = madeUpFacebookUser(_options.webAddress, 0);
    // The key that the page receives as its access token is registered with the accounts too, so
    // both sides know this visitor by the same value.
    world.accounts.addFacebookUser(_sessionKey, facebookUser);
    _visitors["facebook"] = personOf(facebookUser, true);
    for (const auto& [network, name] : {std::pair{"vk", "Алексей Смирнов"},
                                        {"ok", "Николай Волков"},
                                        {"mailru", "Артём Соколов"},
                                        {"portal", "Emre"},
                                        {"portal-auto", "Kerem"}}) {
        // Taken before the entry is inserted, which would raise the size. One visitor exists by
        // now, so the ids run from 5002 to 5006.
        const std::string id = std::to_string(5001 + _visitors.size());
        _visitors[network] =
            personOf({.networkId = id, .name = name, .image = facebookUser.image, .gender = MALE}, true);
    }

    // The handlers hold `this`, so the object must stay at its address for as long as the host may
    // call them.
    web.route("/networks/visit", [this](const WebRequest& request) { return jsonReply(visit(request)); });
    web.route(GRAPH, [this](const WebRequest& request) { return graph(request); });
    web.route("/networks/vk/api.php", [this](const WebRequest& request) { return jsonReply(vk(request)); });
    web.route("/networks/relay/VKImageUpload.ashx", [this](const WebRequest& request) { return relay(request); });
    web.route("/networks/ok/fb.do", [this](const WebRequest& request) { return jsonReply(ok(request)); });
    web.route("/networks/mailru/api", [this](const WebRequest& request) { return jsonReply(mailru(request)); });
}

Networks::Parameters Networks::session(std::string_view network) const {
    const auto found = _visitors.find(network);
    // An unknown network gets no parameters, while `visit` still lists the friends for it.
    if (found == _visitors.end()) return {};
    const Person& visitor = found->second;
    if (network == "facebook") return {{"userID", visitor.id}, {"accessToken", _sessionKey}};
    if (network == "vk") {
        return {{"api_id", APPLICATION_ID}, {"viewer_id", visitor.id}, {"user_id", "0"},
                {"is_app_user", "1"},       {"sid", _sessionKey},      {"secret", _secret}};
    }
    if (network == "ok") {
        return {{"application_key", APPLICATION_ID}, {"logged_user_id", visitor.id},
                {"session_key", _sessionKey},        {"session_secret_key", _secret},
                {"apiconnection", "local"},          {"api_server", address("/networks/ok/")}};
    }
    if (network == "mailru") return {{"app_id", APPLICATION_ID}, {"vid", visitor.id}, {"session_key", _sessionKey}};
    if (network == "portal") return {{"username", visitor.firstName}, {"password", _secret}};
    // Only "portal-auto" gets here, since the lookup above has turned unknown names away.
    return {{"uId", visitor.id}, {"username", visitor.firstName}, {"profileImage", visitor.picture}, {"sign", _secret}};
}

Networks::Person Networks::personOf(const Identity& identity, bool plays) {
    // Decoding comes before the split, so that an encoded space separates the names too.
    const std::string name = platform::url::decode(identity.name);
    const size_t space = name.find(' ');
    // Splits at the first space: "Anna Maria Berg" gives "Anna" and "Maria Berg". A name without a
    // space becomes the first name, and the last name stays empty.
    return {.id = identity.networkId,
            .firstName = name.substr(0, space),
            .lastName = space == std::string::npos ? "" : name.substr(space + 1),
            .picture = identity.image,
            .isMan = identity.gender == MALE,
            .plays = plays};
}

json Networks::visit(const WebRequest& request) const {
    const auto describe = [](const Person& person) {
        return json{{"id", person.id}, {"name", person.firstName + ' ' + person.lastName}, {"plays", person.plays}};
    };
    return {{"session", session(request.field("network"))}, {"friends", listOf(_friends, describe)}};
}

WebResponse Networks::graph(const WebRequest& request) const {
    // The path must begin with GRAPH; `substr` throws when the path is shorter than that.
    const std::string path = request.path.substr(GRAPH.size());
    // Pictures come before the token check, so their plain address works without a token. The id
    // is what stands before the first slash.
    if (path.ends_with("/picture")) {
        const People people = find(path.substr(0, path.find('/')));
        return _web.ownPicture(people.empty() ? "" : people.front().picture);
    }
    if (request.field("access_token") != _sessionKey) {
        return jsonReply({{"error", {{"code", 190}, {"message", "Invalid access token"}}}}, 400);
    }

    const auto describe = [this](const Person& person) {
        json user{{"id", person.id},
                  {"first_name", person.firstName},
                  {"last_name", person.lastName},
                  {"link", address("/sites/facebook/" + person.id)},
                  {"gender", person.isMan ? "male" : "female"}};
        // Left out, rather than set to false, for people who do not play.
        if (person.plays) user["installed"] = true;
        return user;
    };
    if (path == "me/friends") return jsonReply({{"data", listOf(_friends, describe)}});
    if (!path.empty()) return {.status = 404};
    // Begins as an object, so that a request in which no id is known gets {} and not null. Unknown
    // ids are simply missing from the reply.
    json users = json::object();
    for (const Person& person : find(request.field("ids"))) users[person.id] = describe(person);
    return jsonReply(users);
}

json Networks::vk(const WebRequest& request) {
    // The signature leaves out "sid", which is why it is compared on its own. The visitor's id
    // goes in front of the signed pairs.
    if (request.field("sid") != _sessionKey || !isSigned(request, _visitors.at("vk").id, _secret, "sid")) {
        return {{"error", errorObject(4, "Incorrect signature")}};
    }
    const json response = vkResponse(request);
    // Null stands for failure here. An empty list is not null and goes out as a successful
    // response.
    return response.is_null() ? json{{"error", errorObject(100, "Unknown method or bad parameter")}}
                              : json{{"response", response}};
}

json Networks::vkResponse(const WebRequest& request) {
    const std::string method = request.field("method");
    if (method == "getProfiles") {
        return listOf(find(request.field("uids")), [](const Person& person) {
            // This reply has the id as a number, so `stoll` needs every person's id to start with
            // digits; it throws otherwise.
            return json{{"uid", std::stoll(person.id)},    {"first_name", person.firstName},
                        {"last_name", person.lastName},    {"sex", person.isMan ? 2 : 1},
                        {"photo", person.picture},         {"photo_medium", person.picture},
                        {"photo_big", person.picture},     {"bdate", BIRTHDAY},
                        {"city", std::to_string(CITY_ID)}, {"country", "1"}};
        });
    }
    // The prefix takes in "friends.getAppUsers" as well; `friends` tells the two apart by the full
    // name.
    if (method.starts_with("friends.get")) return idsOf(friends(method));
    if (method == "places.getCityById") return json::array({{{"cid", CITY_ID}, {"name", CITY}}});
    if (method == "photos.getWallUploadServer") return {{"upload_url", address("/networks/vk/upload")}};
    // The hash proves that the photo value came from `relay`, which makes it with the same secret.
    // With a wrong hash, the call falls through to the null below.
    if (method == "photos.saveWallPhoto" &&
        request.field("hash") == platform::md5Hex(request.field("photo") + _secret)) {
        // Publishing comes first, so the number in the id counts this photo: with nothing
        // published before, uid 5002 gets "photo5002_1".
        publish(request, "message");
        return json::array({{{"id", "photo" + request.field("uid") + '_' + std::to_string(_publications.size())}}});
    }
    return nullptr;
}

WebResponse Networks::relay(const WebRequest& request) const {
    const WebResponse picture = _web.ownPicture(request.field("src"));
    // Only the address given out by "photos.getWallUploadServer" is accepted as the destination.
    if (picture.status != 200 || request.field("dst") != address("/networks/vk/upload")) return {.status = 502};
    // The digest of the picture's bytes stands for the photo from here on. Nothing is stored, as
    // the hash alone lets the later save recognise it.
    const std::string photo = platform::md5Hex(picture.body);
    return jsonReply({{"server", 1}, {"photo", photo}, {"hash", platform::md5Hex(photo + _secret)}});
}

json Networks::ok(const WebRequest& request) {
    // No prefix is used here, and "resig" stays unsigned because it is itself built from the
    // finished "sig".
    if (request.field("session_key") != _sessionKey || !isSigned(request, "", _secret, "resig")) {
        // Errors go out bare here, while `vk` and `mailru` wrap theirs in "error".
        return errorObject(104, "Invalid signature");
    }
    const std::string method = request.field("method");
    if (method == "users.getInfo") {
        return listOf(find(request.field("uids")), [this](const Person& person) {
            return json{{"uid", person.id},
                        {"first_name", person.firstName},
                        {"last_name", person.lastName},
                        {"url_profile", address("/sites/ok/profile/" + person.id)},
                        {"gender", person.isMan ? "male" : "female"},
                        {"pic_1", person.picture},
                        {"pic_2", person.picture},
                        {"pic_3", person.picture},
                        {"birthday", BIRTHDAY},
                        {"location", {{"city", CITY}, {"country", COUNTRY}}}};
        });
    }
    if (method == "friends.get") return idsOf(friends(method));
    // This list is wrapped in an object, unlike the bare array of "friends.get".
    if (method == "friends.getAppUsers") return {{"uids", idsOf(friends(method))}};
    // The page's confirmation dialog gives this "resig".
    const bool isConfirmedPost = method == "stream.publish" && request.field("resig") == "yes-" + request.field("sig");
    // A confirmation holds for one call only, since it repeats that call's "sig". Notifications
    // pass without one; a "stream.publish" that lacks it is refused here and not kept.
    if (!isConfirmedPost && method != "notifications.sendSimple")
        return errorObject(3, "Unknown or unconfirmed method");
    publish(request, isConfirmedPost ? "message" : "text");
    return true;
}

json Networks::mailru(const WebRequest& request) const {
    // The key comes from the settings and not from `_secret`, and `session` does not hand it to
    // the page. With the default `unsignedField`, "session_key" is among the signed fields.
    if (request.field("session_key") != _sessionKey ||
        !isSigned(request, _visitors.at("mailru").id, setting("mailruPrivateKey"))) {
        return {{"error", errorObject(104, "Incorrect signature")}};
    }
    const auto describe = [this](const Person& person) {
        return json{{"uid", person.id},
                    {"first_name", person.firstName},
                    {"last_name", person.lastName},
                    {"link", address("/sites/mailru/" + person.id)},
                    {"sex", person.isMan ? 0 : 1},
                    {"pic_small", person.picture},
                    {"pic", person.picture},
                    {"pic_big", person.picture},
                    {"birthday", BIRTHDAY},
                    {"location", {{"city", {{"name", CITY}}}, {"country", {{"name", COUNTRY}}}}}};
    };
    const std::string method = request.field("method");
    if (method == "users.getInfo") return listOf(find(request.field("uids")), describe);
    if (!method.starts_with("friends.get")) return {{"error", errorObject(2, "Unknown method")}};
    // With "ext" set to 1 the friends come as full records, otherwise as ids alone.
    return request.field("ext") == "1" ? listOf(friends(method), describe) : idsOf(friends(method));
}

Networks::People Networks::find(const std::string& ids) const {
    People everybody = _friends;
    // Visitors of all networks are included, so an id resolves whichever network's call asks for
    // it.
    for (const auto& [network, visitor] : _visitors) everybody.push_back(visitor);
    People found;
    std::istringstream list(ids);
    for (std::string id; std::getline(list, id, ',');) {
        // The result follows the order of the request: unknown ids are skipped, and an id given
        // twice yields its person twice. An empty list of ids finds nobody.
        std::copy_if(everybody.begin(), everybody.end(), std::back_inserter(found),
                     [&](const Person& person) { return person.id == id; });
    }
    return found;
}

Networks::People Networks::friends(std::string_view method) const {
    People listed = _friends;
    // Any other method name gets all friends, whether they play or not.
    if (method == "friends.getAppUsers") std::erase_if(listed, [](const Person& person) { return !person.plays; });
    return listed;
}

std::string Networks::address(const std::string& path) const {
    return _options.webAddress + path;
}

void Networks::publish(const WebRequest& request, const char* textField) {
    // Dropping the oldest before adding keeps the list at 100 entries or fewer.
    if (_publications.size() == KEPT_PUBLICATIONS) _publications.pop_front();
    _publications.push_back({request.field("method"), request.field(textField)});
}

}  // namespace standin
