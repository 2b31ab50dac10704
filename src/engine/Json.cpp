/*
 * Turns a document into a tree of `Json` values and back. The parser's events go to `JsonBuilder`,
 * which keeps a stack of open containers and moves each finished one into its parent. Scalars are
 * held as text and converted only when asked for, and an object is two parallel vectors, `_keys`
 * and `_items`, matched by index. Code that changes one vector must keep the other in step.
 */
#include "engine/Json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Decimal.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

// One shared null with static lifetime, so that a failed lookup can return a reference and be
// indexed again.
const Json& null() {
    static const Json NONE;
    return NONE;
}

// The library's `dump` throws on invalid UTF-8, and a string made in code may hold some, so it is
// repaired first.
std::string literalOf(const std::string& text) {
    return nlohmann::json(platform::utf8::repaired(text)).dump();
}

}  // namespace

/// Takes the parser's events; returning false stops it.
struct JsonBuilder {
    using Source = nlohmann::json;

    bool null() { return add({}); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Source::number_integer_t value) { return addNumber(std::to_string(value)); }
    bool number_unsigned(Source::number_unsigned_t value) { return addNumber(std::to_string(value)); }
    bool number_float(Source::number_float_t, std::string written) {
        // The parser has put the locale's decimal point in.
        std::replace(written.begin(), written.end(), ',', '.');
        // The number's text is kept instead of the parsed double, so 1.10 reads and dumps as 1.10
        // without rounding.
        return addNumber(std::move(written));
    }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Source::binary_t&) { return false; }
    bool start_object(std::size_t) { return begin(Json::object()); }
    bool start_array(std::size_t) { return begin(Json::array()); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool key(std::string& name) {
        // The value follows as a later event, so until then `_keys` is one longer than `_items`.
        open.back()._keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

    bool add(Json value) {
        open.back()._items.push_back(std::move(value));
        return true;
    }
    bool addNumber(std::string written) {
        Json number(std::move(written));
        number._type = Json::Type::NUMBER;
        return add(std::move(number));
    }
    bool begin(Json container) {
        open.push_back(std::move(container));
        // The outer array of `open` is not part of the document, hence the + 1: the 64th nested
        // container makes the size 65 and passes, the 65th makes it 66 and stops the parser.
        return open.size() <= Json::MAX_DEPTH + 1;
    }
    bool end() {
        Json container = std::move(open.back());
        // The container must leave the stack before `add`, which appends to whatever is on top:
        // now its parent.
        open.pop_back();
        return add(std::move(container));
    }
    // Needs a successful parse, which leaves exactly one item in the outer array. It is moved out,
    // so this works once.
    Json result() { return std::move(open.front()._items.front()); }

    /// The containers being filled; the first receives the document's value.
    std::vector<Json> open{Json::array()};
};

std::optional<Json> Json::parse(std::string_view document) {
    // Checked on the raw bytes, before the repair and the parser spend any time or memory on them.
    if (document.size() > MAX_BYTES) return std::nullopt;
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(platform::utf8::repaired(document), &builder)) return std::nullopt;
    return builder.result();
}

Json::Json(bool value) : _type(Type::BOOLEAN), _text(value ? "true" : "false") {}

Json::Json(std::int64_t value) : _type(Type::NUMBER), _text(std::to_string(value)) {}

Json::Json(double value) {
    // JSON has no notation for infinity or NaN, so these stay null.
    if (!std::isfinite(value)) return;
    _type = Type::NUMBER;
    _text = nlohmann::json(value).dump();
}

Json::Json(std::string value) : _type(Type::STRING), _text(std::move(value)) {}

Json Json::array(std::vector<Json> items) {
    Json value;
    value._type = Type::ARRAY;
    value._items = std::move(items);
    return value;
}

Json Json::object() {
    Json value;
    value._type = Type::OBJECT;
    return value;
}

std::int64_t Json::asInteger(std::int64_t fallback) const {
    return parseInteger(_text).value_or(fallback);
}

double Json::asNumber(double fallback) const {
    return parseDecimal(_text).value_or(fallback);
}

bool Json::asBoolean() const {
    return _text == "true" || asNumber() != 0;
}

bool Json::has(std::string_view key) const {
    return std::find(_keys.begin(), _keys.end(), key) != _keys.end();
}

const Json& Json::operator[](std::string_view key) const {
    // Of a key that a document repeats, the last holds.
    const auto found = std::find(_keys.rbegin(), _keys.rend(), key);
    // `found` counts from the back: with three keys and a match on the last, `rend - found` is 3
    // and the index 2. A value that is not an object has no keys and yields null.
    return found == _keys.rend() ? null() : _items[static_cast<std::size_t>(_keys.rend() - found - 1)];
}

const Json& Json::operator[](std::size_t index) const {
    return isArray() && index < _items.size() ? _items[index] : null();
}

Json& Json::set(std::string key, Json value) {
    // Whatever the value held before, an array's items included, is dropped.
    if (!isObject()) *this = object();
    if (const auto found = std::find(_keys.rbegin(), _keys.rend(), key); found != _keys.rend()) {
        // Both vectors have the same length, so the same distance from the back finds the value.
        // Of repeated keys this replaces the one that `operator[]` reads.
        _items.rbegin()[found - _keys.rbegin()] = std::move(value);
    } else {
        _keys.push_back(std::move(key));
        _items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::push(Json item) {
    if (!isArray()) *this = array();
    _items.push_back(std::move(item));
    return *this;
}

std::string Json::dump() const {
    if (isNull()) return "null";
    if (isString()) return literalOf(_text);
    if (!isArray() && !isObject()) return _text;
    std::string text = isObject() ? "{" : "[";
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i > 0) text += ',';
        if (isObject()) text += literalOf(_keys[i]) + ':';
        text += _items[i].dump();
    }
    return text + (isObject() ? '}' : ']');
}

}  // namespace engine
