#pragma once

#include <any>
#include <string_view>

#include "game/connection/MessageFactory.h"
#include "net/TypedMap.h"

namespace game {

/// One action of the plug-in protocol. An object is pooled, so its fields last from one use to the next.
///
/// A message that only travels one way leaves the other way's operations as they are here.
class Message {
public:
    virtual ~Message() = default;

    /// Reads the server's keys. Throws `net::PayloadError` for a payload that can't be applied, and touches
    /// nothing but this object.
    virtual void parse(const net::TypedMap& /*payload*/) {}
    /// Acts on what `parse` has read.
    virtual void apply() {}
    /// Takes the sender's arguments; `ACTION.unpack` gives them their types back.
    virtual void prepare(const std::any& /*arguments*/) {}
    /// Sends the action with the keys of `write`.
    virtual void send() { transmit(); }
    virtual std::string_view type() const = 0;

protected:
    /// Adds the request's own keys.
    virtual void write(net::TypedMap& /*payload*/) const {}
    /// False when the link was down and the request was dropped.
    bool transmit() const;
};

/// The base of the message class of one of MessageFactory's actions.
template <const auto& OWN_ACTION>
class MessageFor : public Message {
public:
    static constexpr auto ACTION = OWN_ACTION;

    std::string_view type() const final { return ACTION.name; }
};

}  // namespace game
