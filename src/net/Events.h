#pragma once

#include <cstdint>
#include <tuple>

#include "net/TypedMap.h"

/// The frames that the server sends. `TYPE` is the type byte; `fields` lists the body in wire order.
namespace net {

struct LoginResponse {
    static constexpr std::uint8_t TYPE = 0x81;
    bool successful = false;
    std::string error{};
    TypedMap payload{};
    std::string resumeToken{};  ///< A secret that proves, after a drop, who is coming back.

    static auto fields(auto& self) { return std::tie(self.successful, self.error, self.payload, self.resumeToken); }
    bool operator==(const LoginResponse&) const = default;
};

struct PingResponse {
    static constexpr std::uint8_t TYPE = 0x82;

    static auto fields(auto&) { return std::tie(); }
    bool operator==(const PingResponse&) const = default;
};

/// The player is now in this room, a lobby room or a game room.
struct JoinRoomEvent {
    static constexpr std::uint8_t TYPE = 0x83;
    int zoneId = -1;
    int roomId = -1;
    std::string zoneName{};

    static auto fields(auto& self) { return std::tie(self.zoneId, self.roomId, self.zoneName); }
    bool operator==(const JoinRoomEvent&) const = default;
};

struct LeaveRoomEvent {
    static constexpr std::uint8_t TYPE = 0x84;
    int zoneId = -1;
    int roomId = -1;

    static auto fields(auto& self) { return std::tie(self.zoneId, self.roomId); }
    bool operator==(const LeaveRoomEvent&) const = default;
};

/// Answers QuickJoinRequest and JoinGameRequest; on success it follows the game room's JoinRoomEvent.
struct CreateOrJoinGameResponse {
    static constexpr std::uint8_t TYPE = 0x85;
    bool successful = false;
    std::string error{};
    int gameId = -1;
    TypedMap gameDetails{};

    static auto fields(auto& self) { return std::tie(self.successful, self.error, self.gameId, self.gameDetails); }
    bool operator==(const CreateOrJoinGameResponse&) const = default;
};

struct PluginMessageEvent {
    static constexpr std::uint8_t TYPE = 0x87;
    TypedMap payload{};

    static auto fields(auto& self) { return std::tie(self.payload); }
    bool operator==(const PluginMessageEvent&) const = default;
};

struct PublicMessageEvent {
    static constexpr std::uint8_t TYPE = 0x88;
    std::string text{};

    static auto fields(auto& self) { return std::tie(self.text); }
    bool operator==(const PublicMessageEvent&) const = default;
};

struct UsersInRoomResponse {
    static constexpr std::uint8_t TYPE = 0x89;
    int zoneId = -1;
    int roomId = -1;
    std::vector<std::string> users{};

    static auto fields(auto& self) { return std::tie(self.zoneId, self.roomId, self.users); }
    bool operator==(const UsersInRoomResponse&) const = default;
};

/// A request was refused; the error does not say which.
struct GenericErrorResponse {
    static constexpr std::uint8_t TYPE = 0x8a;
    std::string error{};

    static auto fields(auto& self) { return std::tie(self.error); }
    bool operator==(const GenericErrorResponse&) const = default;
};

struct ServerKickUserEvent {
    static constexpr std::uint8_t TYPE = 0x8b;
    std::string error{};
    TypedMap payload{};

    static auto fields(auto& self) { return std::tie(self.error, self.payload); }
    bool operator==(const ServerKickUserEvent&) const = default;
};

using Event = std::variant<LoginResponse, PingResponse, JoinRoomEvent, LeaveRoomEvent, CreateOrJoinGameResponse,
                           PluginMessageEvent, PublicMessageEvent, UsersInRoomResponse, GenericErrorResponse,
                           ServerKickUserEvent>;

}  // namespace net
