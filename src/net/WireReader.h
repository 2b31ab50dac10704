#pragma once

#include <optional>
#include <tuple>

#include "net/TypedMap.h"
#include "net/Wire.h"

namespace net {

/// The one decoder of network input. It never reads past its bytes, never allocates by a count that
/// the bytes can't back, and throws WireError at anything malformed or over a limit of Wire.h.
/// Texts come out as valid UTF-8: a bad sequence becomes U+FFFD.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t readByte();
    void read(bool& value);
    void read(int& value);
    void read(std::string& text);
    void read(TypedMap& map);

    template <typename T>
    void read(std::vector<T>& items) {
        items.resize(readCount(MAX_LIST_ITEMS));
        for (T& item : items) {
            read(item);
        }
    }

    template <typename T>
    void read(std::optional<T>& value) {
        if (next<bool>()) {
            value = next<T>();
        }
    }

    /// A record is its fields in order.
    template <typename Record>
    requires requires(Record& record) { Record::fields(record); }
    void read(Record& record) {
        std::apply([&](auto&... field) { (read(field), ...); }, Record::fields(record));
    }

    template <typename T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    /// Throws when bytes are left over.
    void expectEnd() const;

private:
    std::uint32_t readUnsigned();
    std::size_t readCount(std::size_t limit);
    TypedMap::Value readValue();

    std::string_view _rest;
    int _depth = 0;
};

}  // namespace net
