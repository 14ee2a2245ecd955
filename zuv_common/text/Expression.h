// The arithmetic expressions that may be typed into a grid cell ("=2*PI()").
// Both programs' grids evaluate them; the evaluator knows nothing else.
#pragma once

#include <string_view>

// The longest token (number or function call) an expression may hold, and the
// most tokens it may have.
constexpr size_t kExpressionTokenLength = 29;
constexpr size_t kExpressionTokenCount = 255;

// Evaluates an expression: "+", "-", "*", "/", "^" (all left-associative, so
// 2^3^2 is 64), parentheses, decimal numbers, a leading "-" or "+" after the
// first character (the grid's "=", read as 0) and function calls (EvalFunction).
// Blanks and "=" are skipped. True with the value when the text is a valid
// expression whose every step is finite; false otherwise (value untouched).
// The text "()" (an empty argument list) is 0.
bool EvalExpression(std::wstring_view text, double& value);

// The value of one function-call token such as "SQRT(16)": PI and GA (gravity,
// 9.80665) whatever the argument; ABS, SIN, COS, TAN, EXP, LOG, SQRT, ACOS,
// ASIN, ATAN, COSH, SINH, TANH, LOG10 of the argument (radians), the name in
// any case. 0 for another name or an argument that is not a valid expression;
// not-a-number when the argument or the value is not finite.
double EvalFunction(std::wstring_view token);
