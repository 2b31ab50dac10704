/*
 * Carries the answer to a friend request both ways: `prepare` and `send` give the player's own,
 * `parse` and `apply` show the one received. Either way, an acceptance also requests the friend
 * list again, so that the strip gains the new friend.
 */
#pragma once

#include "game/app/Language.h"
#include "game/connection/message/Message.h"
#include "game/human/Players.h"
#include "game/popup/PopupManager.h"
#include "platform/Url.h"

namespace game::message {

/// Answers a friend request; from the server, the answer to the player's own.
class FriendResponse : public MessageFor<MessageFactory::FRIEND_RESPONSE> {
public:
    void parse(const net::TypedMap& payload) override {
        const net::TypedMap& player = payload.getTypedMap("player");
        _pid = player.getInteger("pid");
        _answer = payload.getInteger("success");
        _name = platform::url::decode(player.getString("name"));
        if (const size_t plus = _name.find('+'); plus != std::string::npos) _name.erase(plus, 1);
        // Checked after the plus is removed, since a name of just "+" is empty only then.
        if (_name.empty()) _name = guestName(_pid);
    }

    void apply() override {
        // Below, a second %x becomes %y, so that each placeholder has its own argument. Without
        // any %x the first search gives npos, and adding 1 wraps it to 0; the second search then
        // finds nothing either, and the text stays unchanged.
        std::string text = Language::getText(_answer == ACCEPTED ? "friendRequestAccepted" : "friendRequestRejected");
        // The text may name the player twice.
        if (const size_t second = text.find("%x", text.find("%x") + 1); second != std::string::npos)
            text[second + 1] = 'y';
        popupManager().openPopup(WarningArgs{Language::fill(text, _name, _name)});
        refreshFriendsIfAccepted();
    }

    void prepare(const std::any& arguments) override { std::tie(_answer, _pid) = ACTION.unpack(arguments); }

    void send() override {
        // The answer leaves before the list is requested, as the request is about the friendship
        // it creates.
        transmit();
        refreshFriendsIfAccepted();
    }

private:
    void write(net::TypedMap& payload) const override {
        payload.setInteger("pid", _pid).setInteger("success", _answer);
    }

    void refreshFriendsIfAccepted() const {
        if (_answer == ACCEPTED) MessageFactory::prepareAndSend(MessageFactory::FRIEND_LIST, {});
    }

    static constexpr int ACCEPTED = 1;

    int _answer = 0;
    // Whom the answer goes to when sending; who answered when receiving.
    int _pid = 0;
    std::string _name;
};

}  // namespace game::message
