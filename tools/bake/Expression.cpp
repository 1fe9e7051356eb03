/*
 * Evaluates expressions in one pass by recursive descent, without building a tree: the Parser's
 * methods consume text from the front of `rest_` and return the value they have read.
 * conditional() calls binary() for the operators, binary() calls unary() for the operands, and
 * unary() comes back to conditional() for brackets and call arguments. evaluate() demands that one
 * expression fills the whole text, while interpolate() starts a parser at each `${` and continues
 * where it stopped.
 */
#include "bake/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/Functions.h"

namespace bake {
namespace {

// A higher precedence binds tighter.
struct Operator {
    std::string_view sign;
    int precedence;
};

// Longer signs stand before those they start with.
constexpr Operator kOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 4}, {">=", 4}, {"<", 4},
                                   {">", 4},  {"+", 5},  {"-", 5},  {"*", 6},  {"/", 6},  {"%", 6}};

Value truth(bool holds) {
    return Value(holds ? 1.0 : 0.0);
}

bool isNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

// Works an expression out while reading it. A branch that is not taken is read with `live` false: it is checked for
// form only, so `n ? 1 / n : 0` is safe.
class Parser {
public:
    // Only views and references are kept, so the text, the variables and the place must outlive
    // the parser.
    Parser(std::string_view text, const Variables& variables, const Place& place)
        : whole_(text), rest_(text), variables_(variables), place_(place) {}

    // The last branch may itself be a conditional, so `a ? 1 : b ? 2 : 3` needs no brackets. Both
    // branches are read in any case, because the parser must get past them.
    Value conditional(bool live = true) {
        Value test = binary(1, live);
        if (!accept("?")) return test;
        Value yes = conditional(live && test.isTrue());
        expect(":");
        Value no = conditional(live && !test.isTrue());
        return test.isTrue() ? yes : no;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) fail(fmt::format("expected '{}'", sign));
    }

    void expectEnd() {
        skipSpace();
        if (!rest_.empty()) fail("expected an operator");
    }

    std::string_view rest() const { return rest_; }

private:
    // Climbs by precedence. The right side accepts only operators that bind tighter, so 8 - 3 - 2
    // groups as (8 - 3) - 2 and gives 3, while in 2 + 3 * 4 the right side of + becomes 12 first.
    Value binary(int lowestPrecedence, bool live) {
        Value left = unary(live);
        while (const Operator* next = acceptOperator(lowestPrecedence)) {
            // A true left side settles `||` and a false one settles `&&`. The right side is then
            // read for form only, and whatever value it returns cannot change the result: `0 && 1
            // / 0` gives 0.
            const bool decided = next->sign == (left.isTrue() ? "||" : "&&");
            const Value right = binary(next->precedence + 1, live && !decided);
            if (live) left = finite(apply(next->sign, left, right));
        }
        return left;
    }

    // If either operand is not a number, + joins the texts and comparisons go by text; the other
    // arithmetic signs reach number(), which throws. Quoting makes no difference to a text that
    // reads as a number: '1' + '2' is 3, and '007' == 7 holds.
    Value apply(std::string_view sign, const Value& left, const Value& right) const {
        if (sign == "||") return truth(left.isTrue() || right.isTrue());
        if (sign == "&&") return truth(left.isTrue() && right.isTrue());
        if (!left.isNumber() || !right.isNumber()) {
            if (sign == "+") return Value(left.text() + right.text());
            if (auto result = compare(sign, left.text(), right.text())) return truth(*result);
        }
        const double a = left.number(place_);
        const double b = right.number(place_);
        if (auto result = compare(sign, a, b)) return truth(*result);
        if (sign == "+") return Value(a + b);
        if (sign == "-") return Value(a - b);
        if (sign == "*") return Value(a * b);
        // Dividing by zero gives an infinity or NaN here, which finite() turns into an error in
        // binary().
        return Value(sign == "/" ? a / b : std::fmod(a, b));
    }

    // No result means that the sign is not a comparison, and the caller goes on to arithmetic.
    template <typename T>
    static std::optional<bool> compare(std::string_view sign, const T& a, const T& b) {
        if (sign == "==") return a == b;
        if (sign == "!=") return a != b;
        if (sign == "<=") return a <= b;
        if (sign == ">=") return a >= b;
        if (sign == "<") return a < b;
        if (sign == ">") return a > b;
        return std::nullopt;
    }

    Value unary(bool live) {
        if (accept("!")) return truth(!unary(live).isTrue());
        if (accept("-")) {
            const Value operand = unary(live);
            // In a branch not taken the operand may be an empty placeholder, on which number()
            // would throw.
            return live ? Value(-operand.number(place_)) : operand;
        }
        if (accept("(")) {
            Value inner = conditional(live);
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // There is no escape sign, so a quoted text cannot hold a single quote. Spaces inside
            // the quotes are kept.
            Value quoted(take([](char c) { return c != '\''; }));
            expect("'");
            return quoted;
        }
        // Takes digits and points without checking their order. Something like 1.2.3 becomes a
        // text Value, and number() then throws, even in a branch not taken.
        const std::string digits = take([](unsigned char c) { return std::isdigit(c) || c == '.'; });
        return digits.empty() ? variableOrCall(live) : Value(Value(digits).number(place_));
    }

    // Digits were tried first, so a name cannot begin with one. A call holds at least one
    // argument, since the loop reads one before it looks for a comma. Unknown names are noticed
    // only when live.
    Value variableOrCall(bool live) {
        const std::string name = take(isNameCharacter);
        if (name.empty()) fail("expected a value");
        if (accept("(")) {
            std::vector<Value> arguments;
            do arguments.push_back(conditional(live));
            while (accept(","));
            expect(")");
            return live ? finite(callFunction(name, arguments, place_)) : Value();
        }
        if (!live) return Value();
        if (const Value* value = variables_(name)) return *value;
        throw Error(place_, "unknown variable '{}'", name);
    }

    Value finite(Value value) const {
        if (value.isNumber() && !std::isfinite(value.number(place_))) fail("no finite result");
        return value;
    }

    // An operator that binds too loosely is left unread, for an outer binary() to take.
    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= lowestPrecedence && accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    // Leading space is dropped even when the sign does not match.
    bool accept(std::string_view sign) {
        skipSpace();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    // Does not skip space itself: it relies on a preceding accept() having done so.
    template <typename Test>
    std::string take(Test belongs) {
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipSpace() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front()))) rest_.remove_prefix(1);
    }

    [[noreturn]] void fail(std::string_view problem) const { throw Error(place_, "{} in \"{}\"", problem, whole_); }

    // The full text, kept for messages.
    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
    const Place& place_;
};

}  // namespace

// Counts as a number only if the whole text is one in plain decimal notation. "1e5", "+5" and " 5"
// stay texts, and so do "inf" and "nan", which from_chars would take.
Value::Value(std::string text) : text_(std::move(text)) {
    double number = 0;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, number, std::chars_format::fixed);
    if (error == std::errc() && stop == end && std::isfinite(number)) number_ = number;
}

double Value::number(const Place& place) const {
    if (!number_) throw Error(place, "'{}' is not a number", text_);
    return *number_;
}

// A text keeps its spelling, while a computed number gets at most six decimals. 2.5 goes from
// "2.500000" to "2.5", and 10 from "10.000000" through "10." to "10", the point having protected
// the zero before it. A tiny negative number would end as "-0", hence the last line.
std::string Value::text() const {
    if (!number_ || !text_.empty()) return text_;
    std::string digits = fmt::format("{:.6f}", *number_);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

Value evaluate(std::string_view expression, const Variables& variables, const Place& place) {
    Parser parser(expression, variables, place);
    Value value = parser.conditional();
    parser.expectEnd();
    return value;
}

// "a${1 + 1}b" gives "a2b". The parser finds the closing brace, so one inside quotes does not end
// the expression. Inserted values are not searched for further expressions.
std::string interpolate(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    for (size_t start; (start = text.find("${")) != text.npos;) {
        result += text.substr(0, start);
        Parser parser(text.substr(start + 2), variables, place);
        result += parser.conditional().text();
        parser.expect("}");
        text = parser.rest();
    }
    return result += text;
}

// Separators in a row count as one, so no word is empty: "a, ,b" split at ", " gives "a" and "b".
std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = 0, end = 0; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
    }
    return words;
}

}  // namespace bake
