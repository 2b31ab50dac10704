/*
 * Keeps a payload as a vector of entries that is searched from the front at each access by key.
 * The typed setters all go through set, which keeps keys unique, and the typed getters through
 * get, which throws when the key is missing; valueOrEmpty then handles an entry of another type.
 * Getters of texts, lists and maps return references, either into this map or to a shared empty
 * value. For toString, the describe overloads render the values and call toString again for nested
 * maps.
 */
#include "net/TypedMap.h"

#include <algorithm>

namespace net {
namespace {

// A template so that const and mutable maps each get their own kind of iterator. The end iterator
// means that the key is absent.
template <typename Entries>
auto findEntry(Entries& entries, std::string_view key) {
    return std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.key == key; });
}

template <typename T>
const T& valueOrEmpty(const TypedMap::Value& value) {
    // Static because callers get a reference to it that must outlive this call.
    static const T EMPTY{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : EMPTY;
}

std::string describe(bool value) {
    return value ? "true" : "false";
}
std::string describe(int value) {
    return std::to_string(value);
}
std::string describe(const std::string& value) {
    return '"' + value + '"';
}
std::string describe(const TypedMap& value) {
    return value.toString();
}

template <typename T>
std::string describe(const std::vector<T>& values) {
    std::string text;
    for (const T& value : values) {
        // Each rendered item has at least one character, since even an empty text brings its
        // quotes, so `text` is empty only before the first item.
        text += (text.empty() ? "" : ", ") + describe(value);
    }
    return '[' + text + ']';
}

}  // namespace

// The header's class body holds a vector of Entry while Entry is only declared, so the special
// members are defaulted here, where it is complete.
TypedMap::TypedMap() = default;
TypedMap::TypedMap(const TypedMap&) = default;
TypedMap::TypedMap(TypedMap&&) noexcept = default;
TypedMap& TypedMap::operator=(const TypedMap&) = default;
TypedMap& TypedMap::operator=(TypedMap&&) noexcept = default;
TypedMap::~TypedMap() = default;

TypedMap& TypedMap::set(std::string_view key, Value value) {
    // Replacing in place keeps the entry's position: setting a, b and then a again leaves the
    // order a, b. Equality and the order on the wire both depend on it.
    if (const auto entry = findEntry(_entries, key); entry != _entries.end()) {
        entry->value = std::move(value);
    } else {
        // This may reallocate the vector, which invalidates the references that getters returned
        // before.
        _entries.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

TypedMap& TypedMap::remove(std::string_view key) {
    if (const auto entry = findEntry(_entries, key); entry != _entries.end()) {
        // The later entries move up in unchanged order, so references to this entry or to later
        // ones no longer hold.
        _entries.erase(entry);
    }
    return *this;
}

TypedMap& TypedMap::setBoolean(std::string_view key, bool value) {
    return set(key, value);
}
TypedMap& TypedMap::setInteger(std::string_view key, int value) {
    return set(key, value);
}
TypedMap& TypedMap::setString(std::string_view key, std::string_view value) {
    // A string_view does not convert to Value by itself, so the text is copied into a string
    // first.
    return set(key, std::string(value));
}
TypedMap& TypedMap::setIntegerArray(std::string_view key, std::vector<int> values) {
    return set(key, std::move(values));
}
TypedMap& TypedMap::setStringArray(std::string_view key, std::vector<std::string> values) {
    return set(key, std::move(values));
}
TypedMap& TypedMap::setTypedMap(std::string_view key, TypedMap value) {
    return set(key, std::move(value));
}
TypedMap& TypedMap::setTypedMapArray(std::string_view key, std::vector<TypedMap> values) {
    return set(key, std::move(values));
}

const TypedMap::Value& TypedMap::get(std::string_view key) const {
    const auto entry = findEntry(_entries, key);
    if (entry == _entries.end()) {
        throw PayloadError("missing key: " + std::string(key));
    }
    return entry->value;
}

bool TypedMap::getBoolean(std::string_view key) const {
    return valueOrEmpty<bool>(get(key));
}
int TypedMap::getInteger(std::string_view key) const {
    return valueOrEmpty<int>(get(key));
}
const std::string& TypedMap::getString(std::string_view key) const {
    return valueOrEmpty<std::string>(get(key));
}
const std::vector<int>& TypedMap::getIntegerArray(std::string_view key) const {
    return valueOrEmpty<std::vector<int>>(get(key));
}
const std::vector<std::string>& TypedMap::getStringArray(std::string_view key) const {
    return valueOrEmpty<std::vector<std::string>>(get(key));
}
const TypedMap& TypedMap::getTypedMap(std::string_view key) const {
    return valueOrEmpty<TypedMap>(get(key));
}
const std::vector<TypedMap>& TypedMap::getTypedMapArray(std::string_view key) const {
    return valueOrEmpty<std::vector<TypedMap>>(get(key));
}

bool TypedMap::doesPropertyExist(std::string_view key) const {
    return findEntry(_entries, key) != _entries.end();
}

bool TypedMap::operator==(const TypedMap& other) const {
    // Values are equal only under the same type: integer 1 differs from boolean true.
    return _entries == other._entries;
}

std::string TypedMap::toString() const {
    std::string text;
    for (const Entry& entry : _entries) {
        text += (text.empty() ? "" : ", ") + entry.key + ": ";
        text += std::visit([](const auto& value) { return describe(value); }, entry.value);
    }
    return '{' + text + '}';
}

}  // namespace net
