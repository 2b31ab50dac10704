#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace net {

/// A payload is not what its reader needs: a key is missing or a value makes no sense.
class PayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The key/value payload of plug-in messages, logins and game details.
///
/// Entries keep the order in which they were first set; setting a key again replaces its value.
/// Reading a key that has no entry throws PayloadError. Reading an entry under another type gives
/// that type's empty value: 0, false, no text, no list.
class TypedMap {
public:
    struct Entry;
    using Value = std::variant<bool, int, std::string, std::vector<int>, std::vector<std::string>, TypedMap,
                               std::vector<TypedMap>>;

    TypedMap();
    TypedMap(const TypedMap&);
    TypedMap(TypedMap&&) noexcept;
    TypedMap& operator=(const TypedMap&);
    TypedMap& operator=(TypedMap&&) noexcept;
    ~TypedMap();

    // The setters return the map, so that calls can be chained.
    TypedMap& setBoolean(std::string_view key, bool value);
    TypedMap& setInteger(std::string_view key, int value);
    TypedMap& setString(std::string_view key, std::string_view value);
    TypedMap& setIntegerArray(std::string_view key, std::vector<int> values);
    TypedMap& setStringArray(std::string_view key, std::vector<std::string> values);
    TypedMap& setTypedMap(std::string_view key, TypedMap value);
    TypedMap& setTypedMapArray(std::string_view key, std::vector<TypedMap> values);
    TypedMap& set(std::string_view key, Value value);
    TypedMap& remove(std::string_view key);

    bool getBoolean(std::string_view key) const;
    int getInteger(std::string_view key) const;
    const std::string& getString(std::string_view key) const;
    const std::vector<int>& getIntegerArray(std::string_view key) const;
    const std::vector<std::string>& getStringArray(std::string_view key) const;
    const TypedMap& getTypedMap(std::string_view key) const;
    const std::vector<TypedMap>& getTypedMapArray(std::string_view key) const;
    const Value& get(std::string_view key) const;

    bool doesPropertyExist(std::string_view key) const;
    const std::vector<Entry>& entries() const { return _entries; }

    /// Equal maps hold the same entries in the same order.
    bool operator==(const TypedMap& other) const;

    /// A JSON-like rendering for people. It shows every value, so never log a login object with it.
    std::string toString() const;

private:
    std::vector<Entry> _entries;
};

struct TypedMap::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

}  // namespace net
