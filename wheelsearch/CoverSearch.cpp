// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheelsearch/CoverSearch.h"

#include <algorithm>
#include <cmath>

namespace wheelsearch::detail {

Problem::Problem(int n_, int k_, int t_, int m_)
    : n(n_), k(k_), t(t_), m(m_), all(bit(n_) - 1), targets(binomial(n_, m_)), perLine(0), ranker(m_)
{
    for (int j = t; j <= std::min(k, m); ++j)
        perLine += binomial(k, j) * binomial(n - k, m - j);
}

namespace {

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---- The greedy start -------------------------------------------------------------------------------------

// Work (targets looked at) the greedy start may spend, spread over the lines it is expected to need. With
// few enough candidate lines it tries them all at each step; otherwise it samples lines built from
// uncovered targets.
constexpr std::uint64_t GreedyWork = 60'000'000;

// One bit a target: covered or not.
class GreedyCover {
public:
    explicit GreedyCover(const Problem &p) : p_(p), covered_((p.targets + 63) / 64, 0), uncovered_(p.targets) {}

    bool isCovered(std::uint32_t r) const { return covered_[r >> 6] >> (r & 63) & 1; }
    std::uint64_t uncovered() const { return uncovered_; }

    std::uint64_t gain(Mask line) const
    {
        std::uint64_t gain = 0;
        forEachCovered(p_, line, [&](std::uint32_t r) { gain += !isCovered(r); });
        return gain;
    }
    void add(Mask line)
    {
        forEachCovered(p_, line, [&](std::uint32_t r) {
            if (!isCovered(r)) {
                covered_[r >> 6] |= std::uint64_t(1) << (r & 63);
                --uncovered_;
            }
        });
    }
    // A random uncovered target; some must be left. Draws at random while they are plentiful, then keeps a
    // list (targets only ever get covered here, so the list never misses one).
    std::uint32_t randomUncovered(Rng &rng)
    {
        if (!listed_) {
            if (uncovered_ * 64 >= p_.targets) {
                for (;;) {
                    const auto r = std::uint32_t(rng.below(p_.targets));
                    if (!isCovered(r))
                        return r;
                }
            }
            for (std::uint64_t r = 0; r < p_.targets; ++r)
                if (!isCovered(std::uint32_t(r)))
                    list_.push_back(std::uint32_t(r));
            listed_ = true;
        }
        for (;;) {
            const std::size_t i = rng.below(list_.size());
            const std::uint32_t r = list_[i];
            if (!isCovered(r))
                return r;
            list_[i] = list_.back();
            list_.pop_back();
        }
    }

private:
    const Problem &p_;
    std::vector<std::uint64_t> covered_;
    std::uint64_t uncovered_;
    std::vector<std::uint32_t> list_;
    bool listed_ = false;
};

// A line made of t numbers of one uncovered target, t of another, and so on, so that it covers several.
template <class Cover> Mask sampleLine(const Problem &p, Cover &cover, Rng &rng)
{
    Mask line = 0;
    int size = 0;
    for (int misses = 0; size < p.k;) {
        Mask fresh = misses < 4 ? p.ranker.unrank(cover.randomUncovered(rng)) & ~line : p.all & ~line;
        const int take = std::min({p.t, p.k - size, std::popcount(fresh)});
        misses += take == 0;
        for (int i = 0; i < take; ++i) {
            const int b = rng.anyBit(fresh);
            fresh &= ~bit(b);
            line |= bit(b);
            ++size;
        }
    }
    return line;
}

std::vector<Mask> greedyStart(const Problem &p, Rng &rng, const Control &control, ThreadOutcome &out,
                              const std::vector<Mask> &given)
{
    GreedyCover cover(p);
    std::vector<Mask> lines;
    for (Mask line : given) {
        if (control.stopped.load(std::memory_order_relaxed) ||
            (control.fallback && control.halt.load(std::memory_order_relaxed)))
            return {};
        if (cover.gain(line) > 0) {
            cover.add(line);
            lines.push_back(line);
        }
        out.startUncovered.store(cover.uncovered(), std::memory_order_relaxed);
    }
    const std::uint64_t perStep = GreedyWork / (2 * std::max<std::uint64_t>(control.bound, 1));
    const bool exhaustive = binomial(p.n, p.k) <= perStep / p.perLine;
    const std::uint64_t samples = std::clamp<std::uint64_t>(perStep / p.perLine, 4, 256);
    // Under a time budget the lines are compared on fewer samples when the start would take more than its
    // share at this pace, and not at all once the budget is spent: the start is then completed with lines
    // as they come, a worse start but one made in moments.
    const Clock::time_point began = Clock::now();
    std::uint64_t evaluations = 0;
    while (cover.uncovered() > 0) {
        out.startUncovered.store(cover.uncovered(), std::memory_order_relaxed);
        if (control.stopped.load(std::memory_order_relaxed))
            return {};
        std::uint64_t tries = samples;
        bool all = exhaustive;
        if (control.halt.load(std::memory_order_relaxed)) {
            tries = 1;
            all = false;
        } else if (control.maxSteps == 0 && control.startSeconds > 0 && !lines.empty() && evaluations > 0) {
            const double spent = secondsSince(began);
            const double perEvaluation = spent / double(evaluations);
            // Lines still to come, judged by the pace of the coverage so far.
            const double covered = double(p.targets - cover.uncovered());
            const double linesLeft =
                std::max(1.0, double(lines.size()) * double(cover.uncovered()) / std::max(covered, 1.0));
            const double affordable = (control.startSeconds - spent) / (linesLeft * perEvaluation);
            if (all && affordable < double(binomial(p.n, p.k)))
                all = false;
            if (!all)
                tries = std::uint64_t(std::clamp(affordable, 1.0, double(samples)));
        }
        Mask best = 0;
        std::uint64_t bestGain = 0, ties = 0;
        auto consider = [&](Mask line) {
            ++evaluations;
            const std::uint64_t gain = cover.gain(line);
            if (gain > bestGain) {
                best = line;
                bestGain = gain;
                ties = 1;
            } else if (gain == bestGain && gain > 0 && rng.below(++ties) == 0) {
                best = line;
            }
        };
        if (all)
            forEachSubset(p.all, p.k, consider);
        else if (tries == 1)
            best = sampleLine(p, cover, rng); // it holds t numbers of an uncovered target: it gains
        else
            for (std::uint64_t i = 0; i < tries; ++i)
                consider(sampleLine(p, cover, rng));
        cover.add(best);
        lines.push_back(best);
    }
    out.startUncovered.store(0, std::memory_order_relaxed);
    return lines;
}

// ---- Cover counts and the annealing -----------------------------------------------------------------------

// How many lines cover each target, the uncovered count, and a list that holds every uncovered target
// (and possibly stale or repeated entries, dropped when met). The operations that look at every line give up
// between lines when the halt flag is set, leaving the cover as it was (reset leaves it unusable).
template <class Count> class Cover {
public:
    Cover(const Problem &p, const std::atomic<bool> &halt) : p_(p), halt_(halt), count_(p.targets, 0)
    {
        scratch_.reserve(2 * binomial(p.k - 1, p.t - 1) * binomial(p.n - p.k - 1, p.m - p.t));
    }

    bool halted() const { return halt_.load(std::memory_order_relaxed); }

    // Starts again from the given lines; false when halted first.
    bool reset(const std::vector<Mask> &lines)
    {
        lines_ = lines;
        std::fill(count_.begin(), count_.end(), Count(0));
        uncovered_ = p_.targets;
        for (Mask line : lines_) {
            if (halted())
                return false;
            forEachCovered(p_, line, [&](std::uint32_t r) { uncovered_ -= count_[r]++ == 0; });
        }
        pending_.clear();
        for (std::uint64_t r = 0; r < p_.targets && pending_.size() < uncovered_; ++r)
            if (count_[r] == 0)
                pending_.push_back(std::uint32_t(r));
        return true;
    }

    const std::vector<Mask> &lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    std::uint64_t uncovered() const { return uncovered_; }

    // Targets only line j covers: what removing it would uncover.
    std::uint64_t unique(std::size_t j) const
    {
        std::uint64_t unique = 0;
        forEachCovered(p_, lines_[j], [&](std::uint32_t r) { unique += count_[r] == 1; });
        return unique;
    }
    // Uncovered targets the line would cover.
    std::uint64_t gain(Mask line) const
    {
        std::uint64_t gain = 0;
        forEachCovered(p_, line, [&](std::uint32_t r) { gain += count_[r] == 0; });
        return gain;
    }
    void add(Mask line)
    {
        forEachCovered(p_, line, [&](std::uint32_t r) { uncovered_ -= count_[r]++ == 0; });
        lines_.push_back(line);
    }
    void remove(std::size_t j)
    {
        forEachCovered(p_, lines_[j], [&](std::uint32_t r) {
            if (--count_[r] == 0) {
                ++uncovered_;
                pending_.push_back(r);
            }
        });
        lines_[j] = lines_.back();
        lines_.pop_back();
    }
    // Removes the line whose removal uncovers least (the first such); false when halted first.
    bool removeWeakest()
    {
        std::size_t weakest = 0;
        std::uint64_t least = ~std::uint64_t(0);
        for (std::size_t j = 0; j < lines_.size() && least > 0; ++j) {
            if (halted())
                return false;
            const std::uint64_t u = unique(j);
            if (u < least) {
                least = u;
                weakest = j;
            }
        }
        remove(weakest);
        return true;
    }
    // Drops lines the others make redundant, from the last to the first.
    void pruneRedundant()
    {
        for (std::size_t j = lines_.size(); j-- > 0 && !halted();)
            if (lines_.size() > 1 && unique(j) == 0)
                remove(j);
    }

    std::uint32_t randomUncovered(Rng &rng)
    {
        if (pending_.size() > 4 * uncovered_ + 1024) {
            std::erase_if(pending_, [&](std::uint32_t r) { return count_[r] != 0; });
            std::sort(pending_.begin(), pending_.end());
            pending_.erase(std::unique(pending_.begin(), pending_.end()), pending_.end());
        }
        return takeRandomUncovered(pending_, count_, rng);
    }

    // The change of the uncovered count if line j gave up number x for number y: the targets with x lose the
    // line, those with y gain it. Their ranks are kept for apply().
    std::int64_t evaluate(std::size_t j, int x, int y)
    {
        std::int64_t delta = 0;
        scratch_.clear();
        forEachSwappedTarget(p_, lines_[j], x, y, [&](std::uint32_t lost, std::uint32_t gained) {
            delta += std::int64_t(count_[lost] == 1) - std::int64_t(count_[gained] == 0);
            scratch_.push_back(lost);
            scratch_.push_back(gained);
        });
        return delta;
    }
    // Forgets the move last evaluated (apply would make it).
    void discard() { scratch_.clear(); }
    // Makes the move last evaluated.
    void apply(std::size_t j, int x, int y)
    {
        for (std::size_t i = 0; i < scratch_.size(); i += 2) {
            const std::uint32_t lost = scratch_[i], gained = scratch_[i + 1];
            if (--count_[lost] == 0) {
                ++uncovered_;
                pending_.push_back(lost);
            }
            uncovered_ -= count_[gained]++ == 0;
        }
        lines_[j] = (lines_[j] & ~bit(x)) | bit(y);
    }

private:
    const Problem &p_;
    const std::atomic<bool> &halt_;
    std::vector<Mask> lines_;
    std::vector<Count> count_;
    std::uint64_t uncovered_ = 0;
    std::vector<std::uint32_t> pending_;
    std::vector<std::uint32_t> scratch_;
};

// The search for smaller wheels. The best wheel so far has B lines; an attempt anneals B - d lines until
// they cover every draw or the attempt's step budget is spent. Annealing a fixed number of lines clearly
// below a cover's (as Nurmela and Östergård do) finds structure that taking one line at a time off a cover
// seldom does. A quick success doubles d, a failure halves it. The lines carry over from one attempt to the
// next: after a success the weakest go, after a failure new lines covering much of what is uncovered join.
//
// Within an attempt the annealing (Annealing) goes from hot to cold LevelsPerCycle times over.
constexpr std::uint64_t LevelsPerCycle = 40; // hot to cold
constexpr std::uint64_t AttemptCycles = 4;

// Of a few lines each made of t numbers of one uncovered target, t of another and so on, the one that
// covers the most uncovered targets.
template <class Cover> Mask bestNewLine(const Problem &p, Cover &cover, Rng &rng)
{
    Mask best = 0;
    std::uint64_t most = 0;
    for (int i = 0; i < 8; ++i) {
        const Mask line = sampleLine(p, cover, rng);
        const std::uint64_t gain = cover.gain(line);
        if (best == 0 || gain > most) {
            best = line;
            most = gain;
        }
    }
    return best;
}

template <class Count>
void anneal(const Problem &p, Control &control, ThreadOutcome &out, Rng &rng, const std::vector<Mask> &start)
{
    Cover<Count> cover(p, control.halt);
    if (!cover.reset(start))
        return; // the start stands as the result
    cover.pruneRedundant();

    std::vector<Mask> best;
    std::uint64_t step = 0;
    auto record = [&] {
        best = cover.lines();
        out.best = best;
        out.bestStep = step;
        out.bestSeconds = secondsSince(control.start);
        out.bestSize.store(best.size());
        if (best.size() <= control.bound) {
            out.reachedBound = true;
            std::uint64_t earliest = control.boundStep.load();
            while (step < earliest && !control.boundStep.compare_exchange_weak(earliest, step)) {
            }
        }
    };
    record();
    out.currentSize.store(best.size());
    // How many lines above the bound.
    auto gap = [&](std::size_t size) { return std::uint64_t(size - std::min<std::size_t>(size, control.bound)); };

    // Steps at one temperature: enough to touch each number of each line several times, fewer when a step
    // looks at many draws.
    const std::uint64_t pairs = binomial(p.k - 1, p.t - 1) * binomial(p.n - p.k - 1, p.m - p.t);
    const std::uint64_t slowdown = std::max<std::uint64_t>(1, pairs / 64);
    // The first drop: a quarter of the way to the bound for coverings, whose bound is close, when attempts
    // are short and the step budget allows many; otherwise one line, and quick successes double it, so that
    // short runs still gain.
    const std::uint64_t firstBudget = AttemptCycles * LevelsPerCycle * 8 * best.size() * std::uint64_t(p.k) / slowdown;
    const bool roomy = firstBudget <= 4'000'000 && (control.maxSteps == 0 || control.maxSteps >= 8 * firstBudget);
    std::uint64_t drop = p.m == p.t && roomy ? std::max<std::uint64_t>(1, gap(best.size()) / 4) : 1;
    Annealing annealing;
    bool halted = false;
    while (!halted && !out.reachedBound && best.size() > 1) {
        // To the size to try: down by the weakest lines, or up (after a failure) by new lines that keep what
        // the annealing has built.
        const std::size_t size = best.size() - std::max<std::uint64_t>(1, std::min(drop, gap(best.size())));
        while (cover.size() > size && cover.removeWeakest()) {
        }
        while (cover.size() < size && cover.uncovered() > 0 && !cover.halted())
            cover.add(bestNewLine(p, cover, rng));
        if (cover.halted())
            break;
        out.currentSize.store(cover.size());

        const std::uint64_t levelLength = std::max<std::uint64_t>(50, 8 * size * std::uint64_t(p.k) / slowdown);
        const std::uint64_t budget = AttemptCycles * LevelsPerCycle * levelLength;
        const std::uint64_t begin = step;
        annealing.restart(levelLength);
        while (cover.uncovered() > 0 && step - begin < budget) {
            if ((step & 15) == 0) {
                out.steps.store(step, std::memory_order_relaxed);
                halted = control.halt.load(std::memory_order_relaxed);
            }
            if (halted || (control.maxSteps != 0 && step >= control.maxSteps) ||
                step >= control.boundStep.load(std::memory_order_relaxed)) {
                halted = true;
                break;
            }
            ++step;

            annealing.step(cover, p.ranker.unrank(cover.randomUncovered(rng)), rng);
        }
        if (cover.uncovered() == 0) {
            // Lines the others now make redundant go at once; a removal that uncovers draws stands as the
            // first line of the next drop.
            do
                record();
            while (!out.reachedBound && cover.size() > 1 && cover.removeWeakest() && cover.uncovered() == 0);
            if (step - begin < budget / 4)
                drop = std::min<std::uint64_t>(2 * drop, std::max<std::uint64_t>(1, gap(best.size())));
        } else if (!halted) {
            drop = std::max<std::uint64_t>(1, drop / 2); // not within the budget: aim higher
        }
    }
    out.steps.store(step);
}

} // namespace

void runThread(const Problem &problem, Control &control, ThreadOutcome &outcome, std::uint64_t seed,
               const std::vector<Mask> &given)
{
    Rng rng(seed);
    std::vector<Mask> start = greedyStart(problem, rng, control, outcome, given);
    if (start.empty())
        return;
    // The start is the first result, whatever the rest has time for.
    outcome.best = start;
    outcome.greedySize = start.size();
    outcome.bestSeconds = secondsSince(control.start);
    outcome.bestSize.store(start.size());
    outcome.currentSize.store(start.size());
    // Cover counts never exceed the number of lines, which never grows past the start.
    if (start.size() <= 0xff)
        anneal<std::uint8_t>(problem, control, outcome, rng, std::move(start));
    else if (start.size() <= 0xffff)
        anneal<std::uint16_t>(problem, control, outcome, rng, std::move(start));
    else
        anneal<std::uint32_t>(problem, control, outcome, rng, std::move(start));
}

} // namespace wheelsearch::detail
