#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An XML element with everything below it, as plain read-only data. Lookups never fail: what is missing reads
/// as an empty element, an empty text or the fallback.
class Xml {
public:
    static constexpr std::size_t MAX_BYTES = 4 << 20;
    static constexpr int MAX_DEPTH = 64;

    /// The root element; nothing if the document is malformed, too large or too deep. Invalid UTF-8 is repaired.
    static std::optional<Xml> parse(std::string_view document);

    /// False for the element that stands for a missing child.
    explicit operator bool() const { return !_name.empty(); }
    const std::string& name() const { return _name; }
    /// The element's own text and CDATA, with entities resolved and white space kept.
    const std::string& text() const { return _text; }
    /// The text as a decimal number.
    std::int64_t textAsInteger(std::int64_t fallback = 0) const;

    bool has(std::string_view attribute) const;
    const std::string& attribute(std::string_view name) const;
    /// An attribute as a finite decimal number.
    float number(std::string_view attribute, float fallback = 0) const;
    std::int64_t integer(std::string_view attribute, std::int64_t fallback = 0) const;
    /// An attribute as numbers separated by spaces; empty if any is not a number.
    std::vector<float> numbers(std::string_view attribute) const;
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return _attributes; }

    const std::vector<Xml>& children() const { return _children; }
    std::vector<const Xml*> children(std::string_view name) const;
    /// The first child of that name.
    const Xml& child(std::string_view name) const;

private:
    friend struct XmlBuilder;

    std::string _name;
    std::string _text;
    std::vector<std::pair<std::string, std::string>> _attributes;
    std::vector<Xml> _children;
};

}  // namespace engine
