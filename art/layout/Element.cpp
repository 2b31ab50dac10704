/*
 * Reads XML into a tree of plain values and writes it back as text. parseFile has rapidxml parse
 * the file and convert copies its nodes, so nothing in the tree points into the parser's memory.
 * The lookups go from find up to number: get treats an empty attribute like a missing one, and the
 * numeric ones build on get. toXml and innerXml call each other down the tree.
 */
#include "layout/Element.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

// Text becomes a child with an empty tag, in its place among the elements, so mixed content keeps
// its order. The element's own `text` stays empty.
Element convert(const rapidxml::xml_node<>& node) {
    if (node.type() != rapidxml::node_element) {
        return {.tag = {}, .text = node.value()};
    }
    Element element{node.name()};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
        element.attributes.emplace_back(attribute->name(), attribute->value());
    }
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        element.children.push_back(convert(*child));
    }
    return element;
}

// Parsing turned entities into characters, so they must be turned back. A '>' or an apostrophe may
// stay, since attributes are written in double quotes.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return result;
}

}  // namespace

Element Element::parseFile(const Path& path) {
    const std::string source = readFile(path);
    // rapidxml parses in place and writes into its buffer, so the line of an error is counted in
    // the untouched source.
    std::string buffer = source;
    // On the heap because the document holds the first block of its memory pool within itself,
    // which is large for a stack.
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    try {
        // Without this flag rapidxml accepts a closing tag of another name.
        document->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        const auto line = 1 + std::count(source.begin(), source.begin() + (error.where<char>() - buffer.data()), '\n');
        throw std::runtime_error("line " + std::to_string(line) + " of " + path.filename().string() + ": " +
                                 error.what());
    }
    if (!document->first_node()) {
        throw std::runtime_error(path.filename().string() + " is empty");
    }
    return convert(*document->first_node());
}

// The first attribute of that name wins. The pointer is valid only until the attributes change.
const std::string* Element::find(std::string_view name) const {
    const auto found =
        std::find_if(attributes.begin(), attributes.end(), [&](auto& pair) { return pair.first == name; });
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Element::get(std::string_view name, std::string fallback) const {
    const std::string* value = find(name);
    return value && !value->empty() ? *value : std::move(fallback);
}

// Of a list it takes the first: "3 4" gives 3.
double Element::number(std::string_view name, double fallback) const {
    const std::vector<double> values = numbers(name);
    return values.empty() ? fallback : values.front();
}

std::vector<double> Element::numbers(std::string_view name) const {
    std::istringstream words(get(name));
    std::vector<double> values;
    for (double value = 0; words >> value;) {
        values.push_back(value);
    }
    // Reading stops at the end or at the first word that is no number. For "8 wide" it stops at
    // the w, short of the end, and throws.
    if (!words.eof()) {
        throw std::runtime_error(std::string(name) + "=\"" + get(name) + "\" of <" + tag + "> is no number");
    }
    return values;
}

std::string Element::toXml() const {
    if (tag.empty()) {
        return escaped(text);
    }
    std::string xml = '<' + tag;
    for (const auto& [name, value] : attributes) {
        xml += ' ' + name + "=\"" + escaped(value) + '"';
    }
    return xml + (children.empty() ? "/>" : '>' + innerXml() + "</" + tag + '>');
}

std::string Element::innerXml() const {
    std::string xml;
    for (const Element& child : children) {
        xml += child.toXml();
    }
    return xml;
}

}  // namespace art
