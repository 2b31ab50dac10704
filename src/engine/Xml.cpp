/*
 * Turns a document into a tree of plain values and answers lookups on it. Size, NUL bytes and
 * nesting are judged first, then RapidXML parses a private copy, and the builder copies its nodes
 * into strings of our own, so that nothing in the result points into the parser's memory. Lookups
 * scan in document order and take the first match.
 */
#include "engine/Xml.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <rapidxml/rapidxml.hpp>

#include "engine/Decimal.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

/// The place just after the tag that begins at `start`, where a ">" in a quoted value does not count.
std::size_t endOfTag(std::string_view text, std::size_t start) {
    // The scan back from a quote always ends, at the latest on the "<" at `start`. In `<a
    // b="x>y">` the quote at 5 follows "=", the search jumps to its partner at 9, and the ">" at
    // 10 gives 11. A "<" outside quotes ends the loop and refuses the tag.
    for (std::size_t at = start + 1; at < text.size() && text[at] != '<'; ++at) {
        if (text[at] == '>') return at + 1;
        if (text[at] != '"' && text[at] != '\'') continue;
        // RapidXML takes a quote for part of a name unless it follows "=": such a tag is refused, not guessed at.
        if (text[text.find_last_not_of(" \t\r\n", at - 1)] != '=') break;
        at = text.find(text[at], at + 1);
        if (at == NOWHERE) break;
    }
    return NOWHERE;
}

/// RapidXML recurses without a limit, so the nesting is judged before it sees the text. Declarations such as
/// DOCTYPE, which no file of ours has, are refused along with it.
bool isShallow(std::string_view text) {
    // Passed over whole, since a "<" or ">" inside them opens or closes no element.
    constexpr std::pair<std::string_view, std::string_view> SKIPPED[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    int depth = 0;
    for (std::size_t at = text.find('<'); at != NOWHERE; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        const auto skipped = std::find_if(std::begin(SKIPPED), std::end(SKIPPED),
                                          [&](const auto& marks) { return rest.starts_with(marks.first); });
        if (skipped != std::end(SKIPPED)) {
            // Without an end mark this is NOWHERE, from which the next search finds nothing
            // either; the loop ends and RapidXML refuses the text.
            at = text.find(skipped->second, at + skipped->first.size());
            continue;
        }
        at = endOfTag(text, at);
        if (at == NOWHERE || rest.starts_with("<!")) return false;
        if (rest.starts_with("</")) {
            // `at` lies just past the ">", so `at - 2` is the character before it: "/" in `<a/>`,
            // which leaves the depth as it was.
            --depth;
        } else if (text[at - 2] != '/') {
            ++depth;
        }
        // Judged after each tag, so a closing tag too many is refused at -1 and a 65th open
        // element at once. Elements left open pass here and are refused by the parser.
        if (depth < 0 || depth > Xml::MAX_DEPTH) return false;
    }
    return true;
}

/// Repaired only now, since a character reference can spell an invalid character.
std::string valueOf(const rapidxml::xml_base<>& item) {
    return platform::utf8::repaired({item.value(), item.value_size()});
}

std::string nameOf(const rapidxml::xml_base<>& item) {
    return platform::utf8::repaired({item.name(), item.name_size()});
}

// The range is checked before the cast, because narrowing a value that a float cannot hold is
// undefined.
std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace

// Outside the unnamed namespace, since the friend declaration in the header means
// `engine::XmlBuilder`. The recursion goes one call deeper per level, which `isShallow` has
// bounded.
struct XmlBuilder {
    static Xml build(const rapidxml::xml_node<>& node) {
        Xml element;
        element._name = nameOf(node);
        for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
            element._attributes.emplace_back(nameOf(*attribute), valueOf(*attribute));
        }
        for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
            if (child->type() == rapidxml::node_element) {
                element._children.push_back(build(*child));
            } else {
                // Only text and CDATA get here, as the parse flags create no nodes for comments or
                // declarations. The pieces are joined: `<a>x<b/>y</a>` has the text "xy".
                element._text += valueOf(*child);
            }
        }
        return element;
    }
};

std::optional<Xml> Xml::parse(std::string_view document) {
    // RapidXML stops at the first NUL and would silently ignore whatever follows it.
    if (document.size() > MAX_BYTES || document.find('\0') != NOWHERE || !isShallow(document)) return std::nullopt;
    // RapidXML writes into the text it parses and its nodes point there, so the copy must live
    // until the tree is built.
    std::string buffer(document);
    // On the heap: it holds a pool of 64 KB.
    const auto parsed = std::make_unique<rapidxml::xml_document<>>();
    try {
        // Without this flag RapidXML accepts a closing tag whose name does not match.
        parsed->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error&) {
        return std::nullopt;
    }
    const auto* root = parsed->first_node();
    // RapidXML also accepts an empty document and several roots; exactly one element is wanted.
    if (!root || root->type() != rapidxml::node_element || root->next_sibling()) return std::nullopt;
    return XmlBuilder::build(*root);
}

std::int64_t Xml::textAsInteger(std::int64_t fallback) const {
    return parseInteger(_text).value_or(fallback);
}

// Tells an empty attribute from a missing one, which `attribute` does not.
bool Xml::has(std::string_view attribute) const {
    return std::any_of(_attributes.begin(), _attributes.end(),
                       [&](const auto& entry) { return entry.first == attribute; });
}

const std::string& Xml::attribute(std::string_view name) const {
    static const std::string NONE;
    for (const auto& [key, value] : _attributes) {
        if (key == name) return value;
    }
    return NONE;
}

float Xml::number(std::string_view name, float fallback) const {
    return parseFloat(attribute(name)).value_or(fallback);
}

std::int64_t Xml::integer(std::string_view name, std::int64_t fallback) const {
    return parseInteger(attribute(name)).value_or(fallback);
}

std::vector<float> Xml::numbers(std::string_view name) const {
    const std::string_view text = attribute(name);
    std::vector<float> values;
    // Runs of spaces count as one. At the last number `end` is NOWHERE: `substr` cuts the length
    // to what is left, and the next search ends the loop.
    for (std::size_t at = text.find_first_not_of(' '); at != NOWHERE;) {
        const std::size_t end = text.find(' ', at);
        const auto value = parseFloat(text.substr(at, end - at));
        if (!value) return {};
        values.push_back(*value);
        at = text.find_first_not_of(' ', end);
    }
    return values;
}

// Direct children only. The pointers lead into this element and must not outlive it.
std::vector<const Xml*> Xml::children(std::string_view name) const {
    std::vector<const Xml*> found;
    for (const Xml& element : _children) {
        if (element._name == name) found.push_back(&element);
    }
    return found;
}

// The shared empty element has no children itself, so calls can be chained without a check at each
// step.
const Xml& Xml::child(std::string_view name) const {
    static const Xml NONE;
    for (const Xml& element : _children) {
        if (element._name == name) return element;
    }
    return NONE;
}

}  // namespace engine
