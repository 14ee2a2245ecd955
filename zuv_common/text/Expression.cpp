/*
 * Evaluates a grid expression: Evaluate splits the text with Tokenize, puts the tokens in postfix
 * order by Precedence and folds them on a value stack. A function-call token goes whole to
 * CallValue, which matches its name and evaluates its parenthesised argument through Evaluate
 * again. Every step returns a Result, so a non-finite value met anywhere stops the evaluation.
 * EvalExpression accepts only a Value outcome, and EvalFunction turns a non-finite one into NaN.
 */
#include "zuv_common/text/Expression.h"

#include "framework/base/String.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Outcome { Value, Invalid, NotFinite };

// A default Result is Invalid, so "return {}" means the text is not an expression.
struct Result {
    Outcome outcome = Outcome::Invalid;
    double value = 0.0;
};

bool IsOperator(wchar_t c)
{
    return c == L'+' || c == L'-' || c == L'*' || c == L'/' || c == L'^';
}

bool IsOperatorToken(const std::wstring& t)
{
    return t.size() == 1 && IsOperator(t[0]);
}

// Precedence by the token's first character; operands rank between the
// opening parenthesis and the power operator.
int Precedence(const std::wstring& t)
{
    // Operands pass through the operator stack too. Because popping uses >=, equal ranks group to
    // the left: 2^3^2 is (2^3)^2 = 64, and 2+3*4 becomes 2 3 4 * + = 14. ")" ranks lowest, so it
    // pops everything down to its "(".
    switch (t[0]) {
    case L'(': return 5;
    case L'^': return 3;
    case L'*':
    case L'/': return 2;
    case L'+':
    case L'-': return 1;
    case L')': return 0;
    default: return 4;
    }
}

Result Evaluate(std::wstring_view text);

// Names are upper-cased in ASCII only and cut to 254 characters. An unknown name, or an argument
// that is not an expression, gives 0 as a valid value rather than a refusal: "FOO(1)" and
// "SIN(2(3))" are both 0. PI and GA ignore their argument.
Result CallValue(std::wstring_view token)
{
    const size_t open = token.find(L'(');
    if (open == std::wstring_view::npos)
        return {Outcome::Value, 0.0};
    std::wstring name(token.substr(0, std::min<size_t>(open, 254)));
    for (wchar_t& c : name)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    if (name == L"PI")
        return {Outcome::Value, 3.14159265358979};
    if (name == L"GA")
        return {Outcome::Value, 9.80665};

    using Fn = double (*)(double);
    static const struct {
        const wchar_t* name;
        Fn fn;
    } functions[] = {
        {L"ABS", [](double x) { return std::fabs(x); }},   {L"SIN", [](double x) { return std::sin(x); }},
        {L"COS", [](double x) { return std::cos(x); }},    {L"TAN", [](double x) { return std::tan(x); }},
        {L"EXP", [](double x) { return std::exp(x); }},    {L"LOG", [](double x) { return std::log(x); }},
        {L"SQRT", [](double x) { return std::sqrt(x); }},  {L"ACOS", [](double x) { return std::acos(x); }},
        {L"ASIN", [](double x) { return std::asin(x); }},  {L"ATAN", [](double x) { return std::atan(x); }},
        {L"COSH", [](double x) { return std::cosh(x); }},  {L"SINH", [](double x) { return std::sinh(x); }},
        {L"TANH", [](double x) { return std::tanh(x); }},  {L"LOG10", [](double x) { return std::log10(x); }},
    };
    for (const auto& f : functions) {
        if (name != f.name)
            continue;
        // The argument keeps its parentheses, so SQRT(4) evaluates "(4)".
        const Result argument = Evaluate(token.substr(open));
        if (argument.outcome == Outcome::Invalid)
            return {Outcome::Value, 0.0};
        if (argument.outcome == Outcome::NotFinite)
            return argument;
        const double v = f.fn(argument.value);
        return {std::isfinite(v) ? Outcome::Value : Outcome::NotFinite, v};
    }
    return {Outcome::Value, 0.0};
}

// The tokens of the text, or false when it is not an expression.
bool Tokenize(const std::wstring& s, std::vector<std::wstring>& tokens)
{
    // With no parenthesis anywhere in the text, a letter cannot start a call and is refused at
    // once.
    const bool anyParenthesis = s.find_first_of(L"()") != std::wstring::npos;
    std::wstring pending;
    int opened = 0, closed = 0;
    auto flush = [&]() {
        if (pending.empty())
            return true;
        // Each number or call token is checked against kExpressionTokenLength, and the token list
        // against kExpressionTokenCount.
        if (pending.size() > kExpressionTokenLength || tokens.size() >= kExpressionTokenCount)
            return false;
        tokens.push_back(std::move(pending));
        pending.clear();
        return true;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c == L' ' || c == L'=')
            continue;
        if (c == L'(' || c == L')' || IsOperator(c)) {
            if (c == L'(') {
                // Nothing may stand directly before an opening parenthesis:
                // neither a number (2(3)) nor a call (PI()(2)).
                if (!pending.empty())
                    return false;
                ++opened;
            } else if (c == L')') {
                if (++closed > opened)
                    return false;
            } else if (pending.empty()) {
                // An operator needs an operand on its left: not two in a row
                // (2*-3), not first, not right after "(".
                if (tokens.empty() || IsOperatorToken(tokens.back()) || tokens.back() == L"(")
                    return false;
            }
            // The number read so far becomes a token before the operator or parenthesis, which are
            // each one-character tokens.
            if (!flush() || tokens.size() >= kExpressionTokenCount)
                return false;
            tokens.emplace_back(1, c);
        } else if (c == L'.' || (c >= L'0' && c <= L'9')) {
            // Digits and points gather into one token, so "1.5.2" stays a single token.
            pending += c;
        } else {
            // A function call: the name up to its "(", then the argument up
            // to the matching ")". Its parentheses are not counted above.
            if (!anyParenthesis)
                return false;
            // Everything from the letter up to the first "(" after it is taken as the call's name.
            const size_t open = s.find(L'(', i);
            if (open == std::wstring::npos)
                return false;
            size_t j = open + 1;
            for (int depth = 1; j < s.size(); ++j) {
                if (s[j] == L'(')
                    ++depth;
                else if (s[j] == L')' && --depth == 0)
                    break;
            }
            if (j >= s.size())
                return false;
            pending.append(s, i, j + 1 - i);
            if (pending.size() > kExpressionTokenLength)
                return false;
            // i lands on the closing ")", and the loop's increment steps past it.
            i = j;
        }
    }
    if (!flush())
        return false;
    // This also refuses unbalanced text and a trailing operator, such as "(2" or "2+".
    return opened == closed && !tokens.empty() && !IsOperatorToken(tokens.back());
}

Result Evaluate(std::wstring_view text)
{
    // This is the empty argument of a call such as "SIN()", and it counts as 0.
    if (text == L"()")
        return {Outcome::Value, 0.0};
    std::wstring s(text);
    // Index 1 is the first character after the leading "=" of an entry or the "(" of a call
    // argument. A *, / or ^ there is refused, and a sign there turns the leading character into 0.
    if (s.size() >= 2) {
        if (s[1] == L'*' || s[1] == L'/' || s[1] == L'^')
            return {};
        // "=-5" is read as 0 - 5.
        if (s[1] == L'-' || s[1] == L'+')
            s[0] = L'0';
    }
    std::vector<std::wstring> tokens;
    if (!Tokenize(s, tokens))
        return {};

    // Postfix order (shunting-yard by the precedence above).
    std::vector<const std::wstring*> output, stack;
    for (const std::wstring& t : tokens) {
        const int p = Precedence(t);
        while (!stack.empty() && (*stack.back())[0] != L'(' && Precedence(*stack.back()) >= p) {
            output.push_back(stack.back());
            stack.pop_back();
        }
        if (t[0] == L')')
            stack.pop_back(); // the matching "(": the tokenizer keeps them balanced
        else
            stack.push_back(&t);
    }
    // The operators left on the stack follow, top first.
    output.insert(output.end(), stack.rbegin(), stack.rend());

    std::vector<double> values;
    for (const std::wstring* t : output) {
        if (IsOperatorToken(*t)) {
            // An operator short of values (the "1+" of "(1+)") changes nothing.
            if (values.size() < 2)
                continue;
            const double b = values.back();
            values.pop_back();
            double& a = values.back();
            switch ((*t)[0]) {
            case L'+': a += b; break;
            case L'-': a -= b; break;
            case L'*': a *= b; break;
            case L'/': a /= b; break;
            // Any other operator token is "^".
            default: a = std::pow(a, b); break;
            }
            // "1/0" stops here as NotFinite, so EvalExpression refuses it.
            if (!std::isfinite(a))
                return {Outcome::NotFinite, a};
        } else if (t->find_first_of(L"()") != std::wstring::npos) {
            const Result r = CallValue(*t);
            // CallValue returns only Value or NotFinite, so only a non-finite value is passed up
            // here.
            if (r.outcome != Outcome::Value)
                return r;
            values.push_back(r.value);
        } else {
            // Digits and points only: the longest number at the start (1.5.2 is 1.5).
            values.push_back(ToDouble(t->c_str()));
        }
    }
    // Two operands side by side ((1)(2)) leave two values: not an expression.
    if (values.size() != 1)
        return {};
    return {Outcome::Value, values.front()};
}

} // namespace

// value is left untouched when the text is refused.
bool EvalExpression(std::wstring_view text, double& value)
{
    const Result r = Evaluate(text);
    if (r.outcome != Outcome::Value)
        return false;
    value = r.value;
    return true;
}

double EvalFunction(std::wstring_view token)
{
    const Result r = CallValue(token);
    // The result is NaN when the function's value or its argument is not finite.
    return r.outcome == Outcome::Value ? r.value : std::numeric_limits<double>::quiet_NaN();
}
