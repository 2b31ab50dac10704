/*
 * Evaluates the text between braces and puts the result in its place. Scope::substitute picks one
 * pair of braces at a time and first looks its content up as a name through Scope::find. Content
 * that is no name goes to a Formula, a recursive descent parser whose methods run from the loosest
 * binding, comparison(), down to factor(). They share one read position, _next, which moves
 * forward only, so each operand must be read in the order in which it is written. A bad formula
 * ends in fail(), which throws with the whole formula in its message.
 */
#include "layout/Scope.h"

#include "packer/Atlas.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace art {
namespace {

/// Evaluates one formula by recursive descent.
class Formula {
public:
    Formula(const std::string& text, const Scope& scope) : _text(text), _scope(scope), _next(text.c_str()) {}

    double evaluate() {
        const double value = comparison();
        // Text left over, as in "2 3", and an infinite or NaN result, as from 1/0, both end here.
        if (peek() != '\0' || !std::isfinite(value)) {
            fail("it is no formula");
        }
        return value;
    }

private:
    double comparison() {
        const double value = sum();
        // Gives 1 or 0 when there is a comparison, else the plain sum. Only one is taken: in
        // "1<2<3" the second '<' is left over and evaluate() rejects it.
        return accept('<') ? value < sum() : accept('>') ? value > sum() : accept('=') ? value == sum() : value;
    }

    double sum() {
        double value = product();
        while (peek() == '+' || peek() == '-') {
            // Each operand joins the value at once, so 5-2-1 is 2 and not 4.
            value += *_next++ == '+' ? product() : -product();
        }
        return value;
    }

    double product() {
        double value = factor();
        while (peek() == '*' || peek() == '/' || peek() == '%') {
            const char operation = *_next++;
            const double operand = factor();
            value = operation == '*' ? value * operand : operation == '/' ? value / operand : std::fmod(value, operand);
        }
        return value;
    }

    double factor() {
        if (accept('-')) {
            return -factor();
        }
        if (accept('(')) {
            return closed(comparison());
        }
        std::string name;
        // A digit may follow a letter but not start a name, so "a2" is a name and "2" goes to
        // number().
        while (std::isalpha(*_next) || (!name.empty() && std::isdigit(*_next))) {
            name += *_next++;
        }
        if (name.empty()) {
            return number(_next);
        }
        if (accept('(')) {
            return call(name);
        }
        const std::string* value = _scope.find(name);
        if (!value) {
            fail("nothing is called " + name);
        }
        // Parses through a pointer of its own, so that _next stays behind the name in the formula.
        const char* digits = value->c_str();
        return number(digits);
    }

    double call(const std::string& function) {
        const double first = comparison();
        // A missing second argument equals the first, so min(x) is x.
        const double second = closed(accept(',') ? comparison() : first);
        const double radians = first * std::numbers::pi / 180;
        const std::map<std::string, double> results{{"min", std::min(first, second)}, {"max", std::max(first, second)},
                                                    {"floor", std::floor(first)},     {"round", std::round(first)},
                                                    {"sin", std::sin(radians)},       {"cos", std::cos(radians)}};
        if (!results.contains(function)) {
            fail("there is no function " + function);
        }
        return results.at(function);
    }

    double number(const char*& digits) const {
        char* end = nullptr;
        const double value = std::strtod(digits, &end);
        if (end == digits) {
            fail("a number is missing");
        }
        digits = end;
        return value;
    }

    double closed(double value) {
        if (!accept(')')) {
            fail("a bracket is missing");
        }
        return value;
    }

    char peek() {
        while (*_next == ' ') {
            ++_next;
        }
        return *_next;
    }

    bool accept(char wanted) {
        const bool found = peek() == wanted;
        _next += found ? 1 : 0;
        return found;
    }

    [[noreturn]] void fail(const std::string& reason) const { throw std::runtime_error('{' + _text + "}: " + reason); }

    const std::string& _text;
    const Scope& _scope;
    const char* _next;
};

}  // namespace

const std::string* Scope::find(const std::string& name) const {
    const auto found = _values.find(name);
    // An inner scope hides the same name in an outer one. The pointer leads into the scope that
    // holds the value.
    return found != _values.end() ? &found->second : _outer ? _outer->find(name) : nullptr;
}

std::string Scope::substitute(std::string text) const {
    for (auto close = text.find('}'); close != std::string::npos; close = text.find('}')) {
        // The last '{' before the first '}' bounds an innermost pair: with i = 2, "{a{i}}" becomes
        // "{a2}", and the next round looks up a2.
        const auto open = text.rfind('{', close);
        if (open == std::string::npos) {
            throw std::runtime_error("a brace is missing in \"" + text + '"');
        }
        const std::string inner = text.substr(open + 1, close - open - 1);
        const std::string* value = find(inner);
        // An inner result is rounded to four decimals before the outer formula reads it: {3*{1/3}}
        // gives 0.9999.
        text.replace(open, close - open + 1, value ? *value : numberText(Formula(inner, *this).evaluate()));
    }
    return text;
}

}  // namespace art
