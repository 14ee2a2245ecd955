// What a test of a command's growth with the model measures: the processor
// time the command takes (the time of this process, whatever else the
// machine runs meanwhile). Such tests check the optimised build only: under
// the sanitizers every step costs many times more, and the code paths are
// tested by the other tests.
#pragma once

#include <gtest/gtest.h>

#include <ctime>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS() GTEST_SKIP() << "command costs are measured without sanitizers"
#else
#define ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS() static_cast<void>(0)
#endif

// The processor seconds the function takes.
template <class F>
double ProcessorSeconds(F&& f)
{
    const std::clock_t start = std::clock();
    f();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

