#include "zuv_common/text/Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Valued {
    const wchar_t* text;
    double value;
};

// Entries as the grid hands them over (blanks removed, "(-" made "(0-").
const Valued kValued[] = {
    {L"=1+2*3", 7},
    {L"=(1+2)*3", 9},
    {L"=2^3^2", 64}, // left-associative: (2^3)^2
    {L"=10-4-3", 3},
    {L"=8/4/2", 1},
    {L"=-2^2", -4},  // 0 - 2^2
    {L"=+3*2", 6},
    {L"=(0-2)^2", 4},
    {L"=2*PI()", 6.28318530717958},
    {L"=GA()*2", 19.6133},
    {L"=pi(7)", 3.14159265358979}, // the constants ignore the argument
    {L"=sqrt(16)+abs(0-3)", 7},
    {L"=SIN(PI()/2)", 1},
    {L"=EXP(0)+LOG(1)+LOG10(100)", 3},
    {L"=SQRT(ABS(0-16))", 4},     // a call inside an argument
    {L"=COSH(0)+SINH(0)+TANH(0)", 1},
    {L"=ACOS(1)+ASIN(0)+ATAN(0)+TAN(0)", 0},
    {L"=ABS()", 0},               // the empty argument list is 0
    {L"=FOO(1)+1", 1},            // a name not in the table is 0
    {L"=SQRT(*2)+1", 1},          // an argument that fails is 0
    {L"=SQRT(1+)+1", 2},          // inside an argument "1+" is 1
    {L"=1.5.2+1", 2.5},           // the longest number at the start
    {L"=((2))", 2},
    {L"= 1 + 2", 3},              // blanks skipped
};

TEST(EvalExpression, ValidExpressionsGiveTheirValue)
{
    for (const auto& c : kValued) {
        double v = -12345.0;
        ASSERT_TRUE(EvalExpression(c.text, v)) << std::wstring(c.text);
        EXPECT_NEAR(v, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << std::wstring(c.text);
    }
    double v = 0;
    ASSERT_TRUE(EvalExpression(L"=COS(90)", v));
    EXPECT_GT(std::fabs(v), 0.1); // radians, not degrees
}

TEST(EvalExpression, FaultyExpressionsFailAndLeaveTheValue)
{
    const wchar_t* faulty[] = {
        L"=2(3)",       // a number before "("
        L"=PI()(2)",    // a call before "("
        L"=(1)(2)",     // two operands side by side
        L"=(1)2",
        L"=2*-3",       // two operators in a row
        L"=*3",
        L"=(*3)",       // an operator without its left operand
        L"=1+",
        L"=(1+2",
        L"=1+2)",
        L"=)1(",
        L"=1e3",        // a letter in a text without parenthesis
        L"=(1e3)",      // a name without its "("
        L"=SQRT(4",     // a call without its ")"
        L"=",
        L"=()",
        L"",
        // Not finite, also inside arguments or in a step the result hides.
        L"=1/0",
        L"=LOG(0)",
        L"=SQRT(0-1)",
        L"=0/0",
        L"=SQRT(1/0)",
        L"=1/(1/0)",
        L"=EXP(1000)*0",
        L"=10^400",
    };
    for (const wchar_t* text : faulty) {
        double v = 42.0;
        EXPECT_FALSE(EvalExpression(text, v)) << std::wstring(text);
        EXPECT_EQ(v, 42.0) << std::wstring(text);
    }
}

// The work areas are bounded: a token of 29 characters and 255 tokens pass,
// one more of either fails.
TEST(EvalExpression, TokenLengthAndCountAreBounded)
{
    struct Case {
        std::wstring text;
        bool valid;
    };
    auto ones = [](int n) {
        std::wstring s = L"=1";
        for (int i = 1; i < n; ++i)
            s += L"+1";
        return s; // 2n - 1 tokens
    };
    const Case cases[] = {
        {L"=" + std::wstring(29, L'7'), true},
        {L"=" + std::wstring(30, L'7'), false},
        {L"=SQRT(" + std::wstring(23, L'1') + L")", true},  // 29 characters
        {L"=SQRT(" + std::wstring(24, L'1') + L")", false}, // 30 characters
        {ones(128), true},                                  // 255 tokens
        {ones(129), false},                                 // 257 tokens
        {L"=" + std::wstring(127, L'(') + L"1" + std::wstring(127, L')'), true},  // 255 tokens
        {L"=" + std::wstring(128, L'(') + L"1" + std::wstring(128, L')'), false}, // 257 tokens
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(EvalExpression(c.text, v), c.valid) << c.text.size() << " characters";
    }
    double v = 0;
    ASSERT_TRUE(EvalExpression(ones(128), v));
    EXPECT_EQ(v, 128.0);
}

TEST(EvalFunction, TokensOfOneCall)
{
    const Valued cases[] = {
        {L"SQRT(16)", 4},  {L"Abs(0-2.5)", 2.5}, {L"PI()", 3.14159265358979},
        {L"GA(x)", 9.80665}, {L"NOPE(1)", 0},     {L"LOG(*)", 0},
        {L"ABS()", 0},     {L"12", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(EvalFunction(c.text), c.value) << std::wstring(c.text);
    EXPECT_TRUE(std::isnan(EvalFunction(L"SQRT(0-1)")));
    EXPECT_TRUE(std::isnan(EvalFunction(L"ABS(1/0)")));
}

} // namespace
