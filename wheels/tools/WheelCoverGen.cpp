// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a starter wheel of 6-number lines to standard output, one line a CR LF.
//
//   wheelcovergen full N
//   wheelcovergen KifM N [SECONDS] [SEED]     KifM is 3if3, 3if6 or 4if6
//
// "k if m": whenever m drawn numbers are among the player's N, some line holds k of them. So every
// m-subset of 1..N has to meet some line in at least k positions. The lines are found by a greedy cover
// with random restarts, pruned of lines the others make redundant, then shrunk one line at a time by
// annealing: drop the least useful line and move single positions of the rest until everything is
// covered again. Small rather than minimal; the result is checked by the tests.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Mask = std::uint32_t;
using Clock = std::chrono::steady_clock;

std::vector<Mask> subsets(int n, int r)
{
    std::vector<Mask> result;
    if (r > n)
        return result;
    Mask m = (Mask(1) << r) - 1;
    const Mask limit = Mask(1) << n;
    while (m < limit) {
        result.push_back(m);
        const Mask c = m & -m;
        const Mask next = m + c;
        m = (((next ^ m) >> 2) / c) | next;
    }
    return result;
}

struct Problem {
    int n = 0;
    int k = 0;
    std::vector<Mask> targets;
    std::vector<Mask> blocks;
    bool covers(Mask block, Mask target) const { return std::popcount(block & target) >= k; }
};

// Cover counts of every target for a set of lines.
struct Cover {
    const Problem &p;
    std::vector<Mask> lines;
    std::vector<int> count;
    long uncovered = 0;

    Cover(const Problem &problem, std::vector<Mask> l) : p(problem), lines(std::move(l)), count(p.targets.size(), 0)
    {
        for (Mask b : lines)
            for (size_t t = 0; t < p.targets.size(); ++t)
                count[t] += p.covers(b, p.targets[t]);
        uncovered = std::count(count.begin(), count.end(), 0);
    }
    // The change of the uncovered count if line j became block, applied when apply is set.
    long change(size_t j, Mask block, bool apply)
    {
        const Mask old = lines[j];
        long delta = 0;
        for (size_t t = 0; t < p.targets.size(); ++t) {
            const bool before = p.covers(old, p.targets[t]);
            const bool after = p.covers(block, p.targets[t]);
            if (before == after)
                continue;
            if (before) {
                delta += count[t] == 1;
                if (apply)
                    --count[t];
            } else {
                delta -= count[t] == 0;
                if (apply)
                    ++count[t];
            }
        }
        if (apply) {
            lines[j] = block;
            uncovered += delta;
        }
        return delta;
    }
    void removeLine(size_t j)
    {
        for (size_t t = 0; t < p.targets.size(); ++t)
            if (p.covers(lines[j], p.targets[t]) && --count[t] == 0)
                ++uncovered;
        lines.erase(lines.begin() + long(j));
    }
    // Targets only this line covers: what is lost by dropping it.
    long uniqueCover(size_t j) const
    {
        long unique = 0;
        for (size_t t = 0; t < p.targets.size(); ++t)
            unique += count[t] == 1 && p.covers(lines[j], p.targets[t]);
        return unique;
    }
};

std::vector<Mask> greedy(const Problem &p, std::mt19937_64 &rng)
{
    std::vector<Mask> uncovered = p.targets;
    std::vector<Mask> lines;
    std::uniform_int_distribution<size_t> anyBlock(0, p.blocks.size() - 1);
    while (!uncovered.empty()) {
        const bool sample = double(p.blocks.size()) * double(uncovered.size()) > 5e7;
        const size_t candidates = sample ? 3000 : p.blocks.size();
        Mask best = 0;
        long bestGain = -1;
        long ties = 0;
        for (size_t i = 0; i < candidates; ++i) {
            const Mask b = sample ? p.blocks[anyBlock(rng)] : p.blocks[i];
            long gain = 0;
            for (Mask t : uncovered)
                gain += p.covers(b, t);
            if (gain > bestGain) {
                best = b;
                bestGain = gain;
                ties = 1;
            } else if (gain == bestGain && std::uniform_int_distribution<long>(0, ties++)(rng) == 0) {
                best = b;
            }
        }
        lines.push_back(best);
        std::erase_if(uncovered, [&](Mask t) { return p.covers(best, t); });
    }
    // Lines the others make redundant go, in random order.
    std::shuffle(lines.begin(), lines.end(), rng);
    Cover cover(p, lines);
    for (size_t j = cover.lines.size(); j-- > 0;) {
        if (cover.uniqueCover(j) == 0)
            cover.removeLine(j);
    }
    return cover.lines;
}

// Tries to cover everything with one line fewer than lines, for at most the given time.
bool shrink(const Problem &p, std::vector<Mask> &lines, Clock::time_point deadline, std::mt19937_64 &rng)
{
    Cover cover(p, lines);
    size_t weakest = 0;
    long weakestLoss = -1;
    for (size_t j = 0; j < cover.lines.size(); ++j) {
        const long loss = cover.uniqueCover(j);
        if (weakestLoss < 0 || loss < weakestLoss) {
            weakest = j;
            weakestLoss = loss;
        }
    }
    cover.removeLine(weakest);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double temperature = 0.6;
    long steps = 0;
    while (cover.uncovered > 0) {
        if ((++steps & 63) == 0) {
            if (Clock::now() > deadline)
                return false;
            temperature = std::max(0.05, temperature * 0.995);
        }
        const size_t j = std::uniform_int_distribution<size_t>(0, cover.lines.size() - 1)(rng);
        const Mask line = cover.lines[j];
        // Move one position of the line to a number it does not hold.
        int in, out;
        do
            in = std::uniform_int_distribution<int>(0, p.n - 1)(rng);
        while (!(line >> in & 1));
        do
            out = std::uniform_int_distribution<int>(0, p.n - 1)(rng);
        while (line >> out & 1);
        const Mask moved = (line & ~(Mask(1) << in)) | (Mask(1) << out);
        const long delta = cover.change(j, moved, false);
        if (delta <= 0 || unit(rng) < std::exp(-double(delta) / temperature))
            cover.change(j, moved, true);
    }
    lines = std::move(cover.lines);
    return true;
}

void print(const std::vector<Mask> &lines, int n)
{
    std::vector<std::vector<int>> rows;
    for (Mask m : lines) {
        std::vector<int> row;
        for (int i = 0; i < n; ++i)
            if (m >> i & 1)
                row.push_back(i + 1);
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    for (const auto &row : rows) {
        std::string text;
        for (int v : row) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(v);
        }
        std::printf("%s\r\n", text.c_str());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: wheelcovergen full|3if3|3if6|4if6 N [SECONDS] [SEED]\n");
        return 2;
    }
    const std::string kind = argv[1];
    const int n = std::atoi(argv[2]);
    const double seconds = argc > 3 ? std::atof(argv[3]) : 5.0;
    std::mt19937_64 rng(argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 20240611u);
    if (n < 6 || n > 30) {
        std::fprintf(stderr, "N must lie between 6 and 30\n");
        return 2;
    }
    if (kind == "full") {
        print(subsets(n, 6), n);
        return 0;
    }
    if (kind.size() != 4 || kind.substr(1, 2) != "if") {
        std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
        return 2;
    }
    Problem p;
    p.n = n;
    p.k = kind[0] - '0';
    p.targets = subsets(n, kind[3] - '0');
    p.blocks = subsets(n, 6);

    const auto start = Clock::now();
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<Mask> best;
    do {
        std::vector<Mask> lines = greedy(p, rng);
        if (best.empty() || lines.size() < best.size())
            best = lines;
    } while (Clock::now() - start < budget / 3);
    while (best.size() > 1 && shrink(p, best, start + budget, rng)) {
    }
    print(best, n);
    std::fprintf(stderr, "%s N=%d: %zu lines\n", kind.c_str(), n, best.size());
    return 0;
}
