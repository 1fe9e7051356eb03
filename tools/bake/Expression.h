// The expressions of the template language; docs/content.md lists what they may hold.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Error.h"

namespace bake {

// A text, a number, or a text that reads as a number and keeps its spelling ("007").
class Value {
public:
    explicit Value(std::string text = {});
    explicit Value(double number) : number_(number) {}

    bool isNumber() const { return number_.has_value(); }
    bool isTrue() const { return number_ ? *number_ != 0 : !text_.empty(); }
    double number(const Place& place) const;
    std::string text() const;

private:
    std::string text_;
    std::optional<double> number_;
};

// Gives a variable's value, or null when there is none of that name.
using Variables = std::function<const Value*(const std::string&)>;

Value evaluate(std::string_view expression, const Variables& variables, const Place& place);

// Replaces every ${expression} of a text by its value.
std::string interpolate(std::string_view text, const Variables& variables, const Place& place);

std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace bake
