#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace game {

/// Users' ids at a social network.
using Uids = std::vector<std::string>;

/// The most that one request for profiles may name.
constexpr size_t MAX_IDS_PER_REQUEST = 100;

std::string joinIds(std::span<const std::string> ids);
/// Splits at every comma, so the empty text is one empty id.
Uids splitIds(std::string_view ids);
/// Nothing unless the value is a list of numbers or texts.
std::optional<Uids> readIds(const engine::Json& list);

}  // namespace game
