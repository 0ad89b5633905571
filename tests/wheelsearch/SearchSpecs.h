// SPDX-License-Identifier: GPL-3.0-or-later
// A search's parameters written out in a test.
#pragma once

#include "wheelsearch/WheelSearch.h"

#include <cstdint>

inline wheelsearch::SearchSpec spec(int n, int k, int t, int m, double seconds = 10, std::uint64_t seed = 1,
                                    int threads = 2)
{
    wheelsearch::SearchSpec s;
    s.numbers = n;
    s.lineSize = k;
    s.t = t;
    s.m = m;
    s.seconds = seconds;
    s.seed = seed;
    s.threads = threads;
    return s;
}
