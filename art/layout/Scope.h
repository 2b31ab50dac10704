#pragma once

#include <map>
#include <string>

namespace art {

/// The named values that a source can use between braces.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    const std::string* find(const std::string& name) const;

    /// Replaces each `{...}`, innermost first: a name by its value, and arithmetic (+ - * / % < > =, brackets,
    /// min, max, floor, round, sin and cos of degrees) by its result. Throws on an unknown name.
    std::string substitute(std::string text) const;

private:
    const Scope* _outer;
    std::map<std::string, std::string> _values;
};

}  // namespace art
