#pragma once

#include <any>
#include <string_view>
#include <tuple>

namespace game {

/// The name of a plug-in message. A plain Action only comes from the server.
struct Action {
    std::string_view name;
};

/// An action that the client sends, with the types of the sender's arguments.
template <typename... Args>
struct SentAction : Action {
    using Arguments = std::tuple<Args...>;

    /// The arguments as `Message::prepare` gets them from `MessageFactory::prepareAndSend`.
    static const Arguments& unpack(const std::any& arguments) { return std::any_cast<const Arguments&>(arguments); }
};

}  // namespace game
