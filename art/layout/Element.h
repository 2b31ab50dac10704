#pragma once

#include "packer/Files.h"

#include <string>
#include <utility>
#include <vector>

namespace art {

/// An XML element, or a run of text when the tag is empty.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};

    /// The root element of a file. Throws, with the line, on XML that is not well formed.
    static Element parseFile(const Path& path);

    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string fallback = {}) const;
    /// Throws when the attribute is there and is no number.
    double number(std::string_view name, double fallback = 0) const;
    /// The numbers of a blank-separated list; none when the attribute is missing.
    std::vector<double> numbers(std::string_view name) const;

    std::string toXml() const;
    std::string innerXml() const;
};

}  // namespace art
