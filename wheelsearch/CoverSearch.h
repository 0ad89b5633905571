// SPDX-License-Identifier: GPL-3.0-or-later
// One thread of the wheel search: a randomised greedy start, then simulated annealing on a fixed number of
// lines, one line fewer each time the lines cover everything. Internal to the wheel search.
#pragma once

#include "wheelsearch/Combinatorics.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace wheelsearch::detail {

using Clock = std::chrono::steady_clock;

// The targets are the m-subsets of the n numbers, numbered by their colex rank; a line covers a target it
// meets in at least t numbers.
struct Problem {
    Problem(int n, int k, int t, int m);
    int n, k, t, m;
    Mask all;              // the n numbers
    std::uint64_t targets; // C(n, m)
    std::uint64_t perLine; // targets one line covers
    Ranker ranker;
};

// Calls f(rank) for every target the line covers.
template <class F> void forEachCovered(const Problem &p, Mask line, F &&f)
{
    const Elements inside(line), outside(p.all & ~line);
    for (int j = p.t; j <= std::min(p.k, p.m); ++j)
        inside.forEachSubset(
            j, [&](Mask in) { outside.forEachSubset(p.m - j, [&](Mask out) { f(p.ranker.rank(in | out)); }); });
}

// Calls f(lost, gained) with the ranks of the targets whose cover changes if the line gave up number x for
// number y: those holding exactly t-1 other numbers of the line and m-t numbers off it, with x (they lose the
// line) or with y instead (they gain it).
template <class F> void forEachSwappedTarget(const Problem &p, Mask line, int x, int y, F &&f)
{
    const Elements kept(line & ~bit(x)), rest(p.all & ~line & ~bit(y));
    kept.forEachSubset(p.t - 1, [&](Mask in) {
        const Mask withX = in | bit(x), withY = in | bit(y);
        rest.forEachSubset(p.m - p.t,
                           [&](Mask others) { f(p.ranker.rank(withX | others), p.ranker.rank(withY | others)); });
    });
}

// A random entry of pending whose count is 0; entries covered since they were listed are dropped on the way.
// Some entry must still be uncovered.
template <class Counts>
std::uint32_t takeRandomUncovered(std::vector<std::uint32_t> &pending, const Counts &count, Rng &rng)
{
    for (;;) {
        const std::size_t i = rng.below(pending.size());
        const std::uint32_t r = pending[i];
        if (count[r] == 0)
            return r;
        pending[i] = pending.back();
        pending.pop_back();
    }
}

// The annealing both searches run (the plain one over lines, the symmetric one over base lines): a move takes
// an uncovered target and the line that meets it in the most numbers (ties at random), and swaps a number of the
// line off the target for one of the target off the line. The cover evaluates a move as the change of the
// uncovered count, then applies or discards it. Moves that uncover more are accepted with the probability
// exp(-rise / (temperature * mean rise)); the temperature falls from hot to cold in levels of levelLength
// steps and starts again, relative to the mean rise seen so far, so the same schedule suits moves that change a
// few targets and moves that change thousands.
class Annealing {
public:
    static constexpr double HotTemperature = 0.1;
    static constexpr double ColdTemperature = 0.03;
    static constexpr double Cooling = 0.97;

    // A new attempt: hot again, with levels of this many steps; the mean rise carries over.
    void restart(std::uint64_t levelLength)
    {
        levelLength_ = levelLength;
        relative_ = HotTemperature;
        levelStep_ = 0;
    }

    template <class Cover> void step(Cover &cover, Mask target, Rng &rng)
    {
        int most = -1;
        candidates_.clear();
        const auto &lines = cover.lines();
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const int meet = std::popcount(lines[j] & target);
            if (meet > most) {
                most = meet;
                candidates_.clear();
            }
            if (meet == most)
                candidates_.push_back(j);
        }
        const std::size_t j = candidates_[rng.below(candidates_.size())];
        const int x = rng.anyBit(lines[j] & ~target);
        const int y = rng.anyBit(target & ~lines[j]);
        const std::int64_t delta = cover.evaluate(j, x, y);
        if (delta > 0)
            meanRise_ += (double(delta) - meanRise_) / 64;
        if (delta <= 0 || rng.unit() < std::exp(-double(delta) / (relative_ * meanRise_)))
            cover.apply(j, x, y);
        else
            cover.discard();
        if (++levelStep_ == levelLength_) {
            levelStep_ = 0;
            relative_ *= Cooling;
            if (relative_ < ColdTemperature)
                relative_ = HotTemperature;
        }
    }

private:
    std::uint64_t levelLength_ = 50;
    std::uint64_t levelStep_ = 0;
    double relative_ = HotTemperature;
    double meanRise_ = 1;
    std::vector<std::size_t> candidates_;
};

// What the threads share. Only halt, stopped and boundStep are written while they run.
struct Control {
    std::uint64_t bound = 0;
    std::uint64_t maxSteps = 0; // 0: none
    Clock::time_point start;
    // The part of the time budget the greedy start may take before it settles for cheaper lines; only
    // without a step budget, where the run is not meant to be reproducible anyway.
    double startSeconds = 0;
    // A complete wheel stands as the result already: a start that the deadline interrupts is dropped.
    bool fallback = false;
    // The budget is spent or the stop flag is set: every phase ends within moments. A greedy start still
    // being built is completed with the cheapest lines unless stopped is set too.
    std::atomic<bool> halt{false};
    std::atomic<bool> stopped{false}; // the stop flag is set: even a greedy start is abandoned
    // The earliest step at which some thread reached the bound; the others go on only up to it.
    std::atomic<std::uint64_t> boundStep{std::numeric_limits<std::uint64_t>::max()};
};

// One thread's outcome. The atomics are read for progress while it runs, the rest after it ends.
struct ThreadOutcome {
    std::atomic<std::size_t> bestSize{0};
    std::atomic<std::size_t> currentSize{0};
    std::atomic<std::uint64_t> steps{0};
    std::atomic<std::uint64_t> startUncovered{~std::uint64_t(0)}; // targets the start being built leaves
    std::vector<Mask> best;
    std::size_t greedySize = 0;
    std::uint64_t bestStep = 0; // the step at which the size of best was first reached
    double bestSeconds = 0;
    bool reachedBound = false;
};

// Starts from the given lines (those of them that cover something), completed by the greedy.
void runThread(const Problem &problem, Control &control, ThreadOutcome &outcome, std::uint64_t seed,
               const std::vector<Mask> &given);

} // namespace wheelsearch::detail
