/*
 * Overloads of write append values in call order and build on one another, so lists, optionals and
 * records come down to bytes, numbers and texts; finish then gives up the buffer, which ends the
 * writer's use.
 */
#pragma once

#include <optional>
#include <tuple>

#include "net/TypedMap.h"
#include "net/Wire.h"

namespace net {

/// Builds one frame from its fields.
class WireWriter {
public:
    explicit WireWriter(std::uint8_t frameType);

    // A string literal would choose this overload, since a pointer converts to bool before it
    // converts to std::string.
    void write(bool value);
    void write(int value);
    void write(const std::string& text);
    void write(const TypedMap& map);

    template <typename T>
    void write(const std::vector<T>& items) {
        writeUnsigned(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items) {
            write(item);
        }
    }

    template <typename T>
    void write(const std::optional<T>& value) {
        // The flag goes first, so an unset value still takes one byte, 0.
        write(value.has_value());
        if (value) {
            write(*value);
        }
    }

    /// A record is its fields in order.
    template <typename Record>
    requires requires(const Record& record) { Record::fields(record); }
    void write(const Record& record) {
        std::apply([&](const auto&... field) { (write(field), ...); }, Record::fields(record));
    }

    /// The whole frame, its length included.
    std::string finish() &&;

private:
    void writeByte(std::size_t byte);
    void writeUnsigned(std::uint32_t value);

    std::string _bytes;
};

}  // namespace net
