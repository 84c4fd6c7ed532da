/*
 * Evaluates the small expressions written in braces in manifest attributes and texts. substitute()
 * hands the inside of each pair of braces to a Parser, which computes the result while it reads,
 * without building a tree. Values pass between the steps as text or numbers and turn into the
 * other kind when an operator or function asks for it. Faults in an expression are thrown as
 * BakeError.
 */
#include "Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Files.h"
#include "Text.h"

namespace baker {
namespace {

// The whole text must be a number: "12px", "+5" and " 5" are not.
std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

/// Text or a number. Text stays as it was written ("007") until it is calculated with.
class Value {
public:
    Value(std::string text) : text_(std::move(text)) {}
    // Comparisons pass through here as well, as 1 or 0.
    Value(double number) : number_(number) {}

    // Empty text counts as 0, while other text that is no number throws.
    double number() const { return number_ ? *number_ : text_.empty() ? 0 : toNumber(text_); }
    // False are 0, empty text and text that reads as zero, such as "0.0". Any other text is true,
    // even "no".
    bool isTrue() const { return number_ ? *number_ != 0 : !text_.empty() && parseNumber(text_) != 0.0; }

    std::string text() const {
        if (!number_) return text_;
        if (!std::isfinite(*number_)) throw BakeError("the result is not a finite number");
        // Keeps four decimals, so 1/3 becomes "0.3333". Adding 0.0 turns a negative zero into a
        // plain one, which would otherwise print as "-0".
        return fmt::format("{:.12g}", std::round(*number_ * 1e4) / 1e4 + 0.0);
    }

private:
    std::string text_;
    std::optional<double> number_;
};

using Arguments = const std::vector<Value>&;

struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

// The first sign that fits wins, so "<=" must stand before "<". "or" and "and" yield one of their
// operands instead of 1 or 0: a or 'none' gives 'none' when a is empty. Equality compares texts,
// so the texts "07" and "7" differ although their numbers are equal.
constexpr Operator Operators[] = {
    {"or ", 1, [](auto& a, auto& b) -> Value { return a.isTrue() ? a : b; }},
    {"and ", 2, [](auto& a, auto& b) -> Value { return a.isTrue() ? b : a; }},
    {"==", 3, [](auto& a, auto& b) -> Value { return a.text() == b.text(); }},
    {"!=", 3, [](auto& a, auto& b) -> Value { return a.text() != b.text(); }},
    {"<=", 3, [](auto& a, auto& b) -> Value { return a.number() <= b.number(); }},
    {">=", 3, [](auto& a, auto& b) -> Value { return a.number() >= b.number(); }},
    {"<", 3, [](auto& a, auto& b) -> Value { return a.number() < b.number(); }},
    {">", 3, [](auto& a, auto& b) -> Value { return a.number() > b.number(); }},
    {"+", 4, [](auto& a, auto& b) -> Value { return a.number() + b.number(); }},
    {"-", 4, [](auto& a, auto& b) -> Value { return a.number() - b.number(); }},
    {"*", 5, [](auto& a, auto& b) -> Value { return a.number() * b.number(); }},
    {"/", 5, [](auto& a, auto& b) -> Value { return a.number() / b.number(); }},
    {"%", 5, [](auto& a, auto& b) -> Value { return std::fmod(a.number(), b.number()); }},
};

// Choices count from 1, as the place itself is a[0]: pick(2, 'a', 'b') gives 'b'. A fraction is
// cut off, and the condition is phrased so that a NaN is refused too.
Value pick(Arguments a) {
    const double place = a[0].number();
    if (!(place >= 1 && place < static_cast<double>(a.size()))) throw BakeError("pick has no choice " + a[0].text());
    return a[static_cast<size_t>(place)];
}

/// Scatters the seeds over [0, 1), the same way on every machine.
Value scatter(Arguments a) {
    // Six hexadecimal digits reach at most 0xffffff, so the quotient stays below 1; "800000" would
    // give 0.5.
    return static_cast<double>(std::stoul(digest(a[0].text()).substr(0, 6), nullptr, 16)) / 0x1000000;
}

// Calls with fewer than leastArguments are refused, so apply may index that many unchecked.
// Further ones are accepted, and pick is the one function that looks at them.
struct Function {
    std::string_view name;
    size_t leastArguments;
    Value (*apply)(Arguments);
};

constexpr double Degree = std::numbers::pi / 180;

// Angles are in degrees. pad fills with zeros on the left, so pad(7, 3) gives "007".
constexpr Function Functions[] = {
    {"min", 2, [](Arguments a) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0].number() * Degree); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0].number() * Degree); }},
    {"pad", 2, [](Arguments a) -> Value { return fmt::format("{:0>{}}", a[0].text(), std::lround(a[1].number())); }},
    {"width", 2, [](Arguments a) -> Value { return textWidth(a[0].text(), a[1].text()); }},
    {"pick", 2, pick},
    {"rand", 1, scatter},
};

// Recursive descent: choice() reads conditions, binary() the operators by precedence, and
// operand() signs, brackets, literals, names and calls. rest_ is what has not been read yet. The
// source and the variables are not copied and must outlive the parser.
class Parser {
public:
    Parser(std::string_view source, const Variables& variables) : rest_(source), variables_(variables) {}

    Value whole() {
        Value value = choice();
        if (!trimmed(rest_).empty()) throw BakeError(fmt::format("unexpected \"{}\"", rest_));
        return value;
    }

private:
    // Both branches are worked out before one is chosen, so an error in the other branch is thrown
    // too. The recursion lets conditions chain, as in a ? b : c ? d : e.
    Value choice() {
        Value condition = binary(1);
        if (!accept("?")) return condition;
        Value yes = choice();
        expect(":");
        Value no = choice();
        return condition.isTrue() ? yes : no;
    }

    // Reads operators of at least the given precedence. The right side takes only stronger ones,
    // so 8 - 3 - 2 is (8 - 3) - 2 = 3, and in 1 + 2 * 3 the right side of the plus is 2 * 3.
    Value binary(int weakest) {
        Value left = operand();
        while (const Operator* found = acceptOperator(weakest))
            left = found->apply(left, binary(found->precedence + 1));
        return left;
    }

    Value operand() {
        if (accept("-")) return -operand().number();
        if (accept("!")) return !operand().isTrue();
        if (accept("(")) return closedBy(")", choice());
        if (accept("'")) return closedBy("'", takeWhile([](unsigned char c) { return c != '\''; }));
        // Spaces before the word are gone already, since accept() skips them even when the sign
        // does not follow.
        const std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) throw BakeError("a value is missing");
        // Whatever starts with something other than a letter must be a number, so "2x" is an error
        // and not a name.
        if (!std::isalpha(static_cast<unsigned char>(word[0]))) return toNumber(word);
        if (accept("(")) return call(word);
        const auto variable = variables_.find(word);
        if (variable == variables_.end()) throw BakeError(fmt::format("unknown name \"{}\"", word));
        return variable->second;
    }

    // At least one argument is needed, since empty brackets fail in choice().
    Value call(const std::string& name) {
        std::vector<Value> arguments{choice()};
        while (accept(",")) arguments.push_back(choice());
        const auto function = std::ranges::find(Functions, name, &Function::name);
        if (function == std::end(Functions)) throw BakeError(fmt::format("unknown function \"{}\"", name));
        if (arguments.size() < function->leastArguments) throw BakeError(name + " needs more arguments");
        return closedBy(")", function->apply(arguments));
    }

    // An operator that is too weak stays unread, for a caller further out to take.
    const Operator* acceptOperator(int weakest) {
        for (const Operator& candidate : Operators) {
            if (candidate.precedence >= weakest && accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    std::string takeWhile(bool (*belongs)(unsigned char)) {
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw BakeError(fmt::format("\"{}\" is missing", sign));
    }

    // The value is an argument, so it has been read completely by the time the closing sign is
    // looked for.
    Value closedBy(std::string_view sign, Value value) {
        expect(sign);
        return value;
    }

    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) return *number;
    throw BakeError(fmt::format("\"{}\" is not a number", text));
}

// "a{1+1}b" becomes "a2b". The first closing brace ends an expression, even inside quotes, and
// results are not searched for braces again.
std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw BakeError("\"}\" is missing");
        result += text.substr(0, open);
        result += Parser(text.substr(open + 1, close - open - 1), variables).whole().text();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Takes a bare expression, without the braces that substitute() looks for.
bool holds(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).whole().isTrue();
}

}  // namespace baker
