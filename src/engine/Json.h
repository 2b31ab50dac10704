#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value. Lookups never fail: what is missing or of another type reads as null or as the fallback, so
/// `reply["response"][0]["uid"].asText()` is safe on any reply.
class Json {
public:
    enum class Type { NONE, BOOLEAN, NUMBER, STRING, ARRAY, OBJECT };

    static constexpr std::size_t MAX_BYTES = 4 << 20;
    static constexpr int MAX_DEPTH = 64;

    /// Nothing if the document is malformed, too large or too deep. Invalid UTF-8 is repaired.
    static std::optional<Json> parse(std::string_view document);

    Json() = default;
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value) : Json(std::string(value)) {}
    static Json array(std::vector<Json> items = {});
    static Json object();

    Type type() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }
    bool isString() const { return _type == Type::STRING; }
    bool isArray() const { return _type == Type::ARRAY; }
    bool isObject() const { return _type == Type::OBJECT; }

    /// A string's content, or a number or boolean as it is written; otherwise "".
    const std::string& asText() const { return _text; }
    /// A number, or a string that holds one: web services send ids either way.
    std::int64_t asInteger(std::int64_t fallback = 0) const;
    double asNumber(double fallback = 0) const;
    /// True for `true`, for a number other than 0, and for a string that spells either.
    bool asBoolean() const;

    /// An array's items, or an object's values in the order of `keys`.
    const std::vector<Json>& items() const { return _items; }
    const std::vector<std::string>& keys() const { return _keys; }
    std::size_t size() const { return _items.size(); }
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Makes the value an object if it is not one, and adds or replaces a member.
    Json& set(std::string key, Json value);
    /// Makes the value an array if it is not one, and appends an item.
    Json& push(Json item);

    /// The value as a document, without white space.
    std::string dump() const;

    bool operator==(const Json&) const = default;

private:
    friend struct JsonBuilder;

    Type _type = Type::NONE;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};

}  // namespace engine
