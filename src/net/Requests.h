#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "net/TypedMap.h"

/// The frames that a client sends. `TYPE` is the type byte; `fields` lists the body in wire order.
namespace net {

struct LoginRequest {
    static constexpr std::uint8_t TYPE = 0x01;
    TypedMap login{};
    std::string resumeToken{};  ///< Empty at a fresh login; after a drop, the token of the last LoginResponse.

    static auto fields(auto& self) { return std::tie(self.login, self.resumeToken); }
    bool operator==(const LoginRequest&) const = default;
};

struct PingRequest {
    static constexpr std::uint8_t TYPE = 0x02;

    static auto fields(auto&) { return std::tie(); }
    bool operator==(const PingRequest&) const = default;
};

/// Joins a zone's lobby room.
struct JoinRoomRequest {
    static constexpr std::uint8_t TYPE = 0x03;
    std::string zoneName{};
    int roomId = 0;

    static auto fields(auto& self) { return std::tie(self.zoneName, self.roomId); }
    bool operator==(const JoinRoomRequest&) const = default;
};

struct LeaveRoomRequest {
    static constexpr std::uint8_t TYPE = 0x04;
    int zoneId = -1;
    int roomId = -1;

    static auto fields(auto& self) { return std::tie(self.zoneId, self.roomId); }
    bool operator==(const LeaveRoomRequest&) const = default;
};

/// Which table a quick join looks for: a game type with details that must match, or a game id alone.
struct SearchCriteria {
    std::optional<std::string> gameType{};
    std::optional<TypedMap> gameDetails{};
    std::optional<int> gameId{};

    static auto fields(auto& self) { return std::tie(self.gameType, self.gameDetails, self.gameId); }
    bool operator==(const SearchCriteria&) const = default;
};

/// Joins a table that meets the criteria, or else opens one. A field left unset is not sent.
struct QuickJoinRequest {
    static constexpr std::uint8_t TYPE = 0x05;
    std::optional<std::string> gameType{};
    std::optional<std::string> zoneName{};
    std::optional<bool> hidden{};
    std::optional<bool> locked{};
    std::optional<bool> createOnly{};
    std::optional<TypedMap> gameDetails{};
    std::optional<SearchCriteria> criteria{};

    static auto fields(auto& self) {
        return std::tie(self.gameType, self.zoneName, self.hidden, self.locked, self.createOnly, self.gameDetails,
                        self.criteria);
    }
    bool operator==(const QuickJoinRequest&) const = default;
};

struct JoinGameRequest {
    static constexpr std::uint8_t TYPE = 0x06;
    int gameId = -1;
    bool rejoin = false;  ///< Asks only for the seat kept since a drop, never for a free one.

    static auto fields(auto& self) { return std::tie(self.gameId, self.rejoin); }
    bool operator==(const JoinGameRequest&) const = default;
};

struct PluginRequest {
    static constexpr std::uint8_t TYPE = 0x07;
    std::string pluginName{};
    int zoneId = -1;
    int roomId = -1;
    TypedMap payload{};

    static auto fields(auto& self) { return std::tie(self.pluginName, self.zoneId, self.roomId, self.payload); }
    bool operator==(const PluginRequest&) const = default;
};

struct PublicMessageRequest {
    static constexpr std::uint8_t TYPE = 0x08;
    int zoneId = -1;
    int roomId = -1;
    std::string text{};

    static auto fields(auto& self) { return std::tie(self.zoneId, self.roomId, self.text); }
    bool operator==(const PublicMessageRequest&) const = default;
};

struct UsersInRoomRequest {
    static constexpr std::uint8_t TYPE = 0x09;
    int zoneId = -1;
    int roomId = -1;

    static auto fields(auto& self) { return std::tie(self.zoneId, self.roomId); }
    bool operator==(const UsersInRoomRequest&) const = default;
};

using Request = std::variant<LoginRequest, PingRequest, JoinRoomRequest, LeaveRoomRequest, QuickJoinRequest,
                             JoinGameRequest, PluginRequest, PublicMessageRequest, UsersInRoomRequest>;

}  // namespace net
