/*
 * Turns lists of ids into comma-separated text and back, and reads them from JSON.
 */
#include "game/integration/core/Ids.h"

#include "engine/Json.h"

namespace game {

std::string joinIds(std::span<const std::string> ids) {
    std::string text;
    for (const std::string& id : ids) text += id + ',';
    if (!text.empty()) text.pop_back();
    return text;
}

Uids splitIds(std::string_view ids) {
    // Starts with one empty id, so "" gives one empty id rather than none, and "1,,2" gives "1",
    // "" and "2".
    Uids list(1);
    for (const char c : ids) {
        if (c == ',') {
            list.emplace_back();
        } else {
            list.back() += c;
        }
    }
    return list;
}

std::optional<Uids> readIds(const engine::Json& list) {
    if (!list.isArray()) return std::nullopt;
    Uids ids;
    for (const engine::Json& id : list.items()) {
        // One entry that is neither text nor a number rejects the whole list.
        if (!id.isString() && id.type() != engine::Json::Type::NUMBER) return std::nullopt;
        ids.push_back(id.asText());
    }
    return ids;
}

}  // namespace game
