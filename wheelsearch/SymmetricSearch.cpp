// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheelsearch/SymmetricSearch.h"

#include "wheelsearch/CoverSearch.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <numeric>
#include <set>

namespace wheelsearch {

using detail::bit;
using detail::Mask;

LineMask NumberGroup::image(std::size_t element, LineMask line) const
{
    const std::vector<std::uint8_t> &map = elements[element];
    LineMask result = 0;
    for (; line; line &= line - 1)
        result |= bit(map[std::size_t(std::countr_zero(line))]);
    return result;
}

std::vector<LineMask> NumberGroup::orbit(LineMask line) const
{
    std::vector<LineMask> images;
    images.reserve(order());
    for (std::size_t g = 0; g < order(); ++g)
        images.push_back(image(g, line));
    std::sort(images.begin(), images.end());
    images.erase(std::unique(images.begin(), images.end()), images.end());
    return images;
}

NumberGroup generatedGroup(std::string name, int numbers, const std::vector<std::vector<std::uint8_t>> &generators,
                           std::size_t maxOrder)
{
    using Perm = std::vector<std::uint8_t>;
    NumberGroup group{std::move(name), numbers, {}};
    Perm identity(std::size_t(numbers), 0);
    std::iota(identity.begin(), identity.end(), std::uint8_t(0));
    std::set<Perm> seen{identity};
    std::vector<Perm> elements{identity};
    // Breadth first over products with the generators: every element is a word in them.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        for (const Perm &g : generators) {
            Perm product(static_cast<std::size_t>(numbers));
            for (std::size_t x = 0; x < product.size(); ++x)
                product[x] = g[elements[i][x]];
            if (seen.insert(product).second) {
                if (elements.size() >= maxOrder)
                    return group;
                elements.push_back(std::move(product));
            }
        }
    }
    group.elements = std::move(elements);
    return group;
}

namespace {

using Perm = std::vector<std::uint8_t>;

bool isPrime(int p)
{
    if (p < 2)
        return false;
    for (int d = 2; d * d <= p; ++d)
        if (p % d == 0)
            return false;
    return true;
}

int power(int base, int exponent, int modulus)
{
    int result = 1;
    for (int i = 0; i < exponent; ++i)
        result = result * base % modulus;
    return result;
}

// An element of order `order` in the multiplicative group of the prime field of p elements.
int elementOfOrder(int p, int order)
{
    for (int w = 2; w < p; ++w) {
        int o = 1;
        for (int x = w; x != 1; x = x * w % p)
            ++o;
        if (o == p - 1)
            return power(w, (p - 1) / order, p);
    }
    return 1;
}

// Turns `cycles` blocks of `length` consecutive numbers, each by one; the numbers after them stay.
Perm rotation(int numbers, int length, int cycles, int first = 0)
{
    Perm p(static_cast<std::size_t>(numbers));
    std::iota(p.begin(), p.end(), std::uint8_t(0));
    for (int c = 0; c < cycles; ++c)
        for (int i = 0; i < length; ++i)
            p[std::size_t(first + c * length + i)] = std::uint8_t(first + c * length + (i + 1) % length);
    return p;
}

} // namespace

std::vector<NumberGroup> candidateGroups(int n, std::size_t lines)
{
    const std::size_t maxOrder = std::max<std::size_t>(lines / 2, 1);
    std::vector<NumberGroup> groups;
    auto add = [&](std::string name, const std::vector<Perm> &generators) {
        NumberGroup g = generatedGroup(std::move(name), n, generators, maxOrder);
        if (g.order() >= 2)
            groups.push_back(std::move(g));
    };
    // Cyclic groups: all the numbers in one cycle, or in several of equal length, some numbers fixed.
    for (int fixed = 0; fixed <= 2; ++fixed) {
        const int moved = n - fixed;
        for (int length = moved; length >= 3; --length) {
            if (moved % length != 0)
                continue;
            const int cycles = moved / length;
            if (cycles > 4)
                break;
            std::string name = "Z" + std::to_string(length);
            if (cycles > 1)
                name += "^" + std::to_string(cycles) + "cycles";
            if (fixed > 0)
                name += "+" + std::to_string(fixed);
            add(name, {rotation(n, length, cycles)});
        }
    }
    // Z_a x Z_b on a grid of a rows and b columns (a and b not coprime, else it is cyclic), a point fixed or not.
    for (int fixed = 0; fixed <= 1; ++fixed) {
        const int moved = n - fixed;
        for (int a = 2; a * a <= moved; ++a) {
            const int b = moved / a;
            if (moved % a != 0 || std::gcd(a, b) == 1)
                continue;
            Perm rows(static_cast<std::size_t>(n)), columns(static_cast<std::size_t>(n));
            std::iota(rows.begin(), rows.end(), std::uint8_t(0));
            std::iota(columns.begin(), columns.end(), std::uint8_t(0));
            for (int r = 0; r < a; ++r)
                for (int c = 0; c < b; ++c) {
                    rows[std::size_t(r * b + c)] = std::uint8_t((r + 1) % a * b + c);
                    columns[std::size_t(r * b + c)] = std::uint8_t(r * b + (c + 1) % b);
                }
            add("Z" + std::to_string(a) + "xZ" + std::to_string(b) + (fixed ? "+1" : ""), {rows, columns});
        }
    }
    // Affine maps x -> wx + b of a prime field, w of order d; the point past the field fixed when n - 1 is
    // the prime. PSL(2,p) on the projective line when n - 1 = p.
    for (int fixed = 0; fixed <= 1; ++fixed) {
        const int p = n - fixed;
        if (!isPrime(p) || p < 5)
            continue;
        for (int d = 2; d < p - 1; ++d) {
            if ((p - 1) % d != 0)
                continue;
            const int w = elementOfOrder(p, d);
            Perm multiply(static_cast<std::size_t>(n));
            std::iota(multiply.begin(), multiply.end(), std::uint8_t(0));
            for (int x = 0; x < p; ++x)
                multiply[std::size_t(x)] = std::uint8_t(x * w % p);
            add("AGL1(" + std::to_string(p) + ")/" + std::to_string(d) + (fixed ? "+1" : ""),
                {rotation(n, p, 1), multiply});
        }
    }
    if (isPrime(n - 1) && n - 1 >= 5) {
        const int p = n - 1, infinity = p;
        const int w = elementOfOrder(p, (p - 1) / 2); // a generator of the squares
        Perm multiply(static_cast<std::size_t>(n)), invert(static_cast<std::size_t>(n));
        multiply[std::size_t(infinity)] = std::uint8_t(infinity);
        invert[std::size_t(infinity)] = 0;
        invert[0] = std::uint8_t(infinity);
        for (int x = 0; x < p; ++x)
            multiply[std::size_t(x)] = std::uint8_t(x * w % p);
        for (int x = 1; x < p; ++x) // x -> -1/x
            invert[std::size_t(x)] = std::uint8_t((p - power(x, p - 2, p)) % p);
        add("PSL(2," + std::to_string(p) + ")", {rotation(n, p, 1), multiply, invert});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const NumberGroup &a, const NumberGroup &b) { return a.order() > b.order(); });
    return groups;
}

namespace {

using detail::Problem;
using detail::Rng;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t Unassigned = ~std::uint32_t(0);

// The orbits of the m-subsets under the group: an orbit number for each subset's rank, and a subset of each.
struct Orbits {
    std::vector<std::uint32_t> of;
    std::vector<Mask> representative;
};

Orbits orbitsOf(const Problem &p, const NumberGroup &group, const std::atomic<bool> *stop)
{
    Orbits orbits;
    orbits.of.assign(p.targets, Unassigned);
    for (std::uint64_t r = 0; r < p.targets; ++r) {
        if (orbits.of[r] != Unassigned)
            continue;
        if ((orbits.representative.size() & 1023) == 0 && stop && stop->load(std::memory_order_relaxed))
            return {};
        const auto id = std::uint32_t(orbits.representative.size());
        const Mask subset = p.ranker.unrank(r);
        orbits.representative.push_back(subset);
        for (std::size_t g = 0; g < group.order(); ++g)
            orbits.of[p.ranker.rank(group.image(g, subset))] = id;
    }
    return orbits;
}

// Base lines and, for every orbit of m-subsets, how many of the m-subsets in it the base lines cover
// (counted once for each base line that covers each): an orbit is covered by the wheel exactly when its
// count is not 0.
class OrbitCover {
public:
    OrbitCover(const Problem &p, const Orbits &orbits)
        : p_(p), orbits_(orbits), count_(orbits.representative.size(), 0), change_(orbits.representative.size(), 0),
          uncovered_(orbits.representative.size())
    {
        for (std::uint32_t o = 0; o < count_.size(); ++o)
            pending_.push_back(o);
    }

    const std::vector<Mask> &lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    std::uint64_t uncovered() const { return uncovered_; }

    void add(Mask line)
    {
        detail::forEachCovered(p_, line, [&](std::uint32_t r) { uncovered_ -= count_[orbits_.of[r]]++ == 0; });
        lines_.push_back(line);
    }
    void remove(std::size_t j)
    {
        detail::forEachCovered(p_, lines_[j], [&](std::uint32_t r) {
            const std::uint32_t o = orbits_.of[r];
            if (--count_[o] == 0) {
                ++uncovered_;
                pending_.push_back(o);
            }
        });
        lines_[j] = lines_.back();
        lines_.pop_back();
    }
    // Orbits the line would newly cover.
    std::uint64_t gain(Mask line)
    {
        std::uint64_t gain = 0;
        touched_.clear();
        detail::forEachCovered(p_, line, [&](std::uint32_t r) {
            const std::uint32_t o = orbits_.of[r];
            if (count_[o] == 0 && change_[o]++ == 0) {
                ++gain;
                touched_.push_back(o);
            }
        });
        for (std::uint32_t o : touched_)
            change_[o] = 0;
        return gain;
    }
    // Orbits only base line j covers.
    std::uint64_t unique(std::size_t j)
    {
        std::uint64_t unique = 0;
        touched_.clear();
        detail::forEachCovered(p_, lines_[j], [&](std::uint32_t r) {
            const std::uint32_t o = orbits_.of[r];
            if (change_[o]++ == 0)
                touched_.push_back(o);
        });
        for (std::uint32_t o : touched_) {
            unique += std::int64_t(count_[o]) == change_[o];
            change_[o] = 0;
        }
        return unique;
    }
    void removeWeakest()
    {
        std::size_t weakest = 0;
        std::uint64_t least = ~std::uint64_t(0);
        for (std::size_t j = 0; j < lines_.size() && least > 0; ++j) {
            const std::uint64_t u = unique(j);
            if (u < least) {
                least = u;
                weakest = j;
            }
        }
        remove(weakest);
    }

    std::uint32_t randomUncovered(Rng &rng) { return detail::takeRandomUncovered(pending_, count_, rng); }

    // The change of the uncovered orbits if base line j gave up x for y (see Cover::evaluate in the plain
    // search); the changed counts are kept for apply().
    std::int64_t evaluate(std::size_t j, int x, int y)
    {
        touched_.clear();
        auto touch = [&](std::uint32_t o, std::int32_t d) {
            if (change_[o] == 0)
                touched_.push_back(o);
            change_[o] += d;
        };
        detail::forEachSwappedTarget(p_, lines_[j], x, y, [&](std::uint32_t lost, std::uint32_t gained) {
            touch(orbits_.of[lost], -1);
            touch(orbits_.of[gained], +1);
        });
        // A count that went back to 0 on the way was listed twice.
        std::sort(touched_.begin(), touched_.end());
        touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
        std::int64_t delta = 0;
        for (std::uint32_t o : touched_) {
            const std::int64_t after = std::int64_t(count_[o]) + change_[o];
            delta += std::int64_t(count_[o] != 0 && after == 0) - std::int64_t(count_[o] == 0 && after != 0);
        }
        return delta;
    }
    void apply(std::size_t j, int x, int y)
    {
        for (std::uint32_t o : touched_) {
            const bool was = count_[o] != 0;
            count_[o] = std::uint32_t(std::int64_t(count_[o]) + change_[o]);
            const bool is = count_[o] != 0;
            if (was && !is) {
                ++uncovered_;
                pending_.push_back(o);
            } else if (!was && is) {
                --uncovered_;
            }
        }
        discard();
        lines_[j] = (lines_[j] & ~bit(x)) | bit(y);
    }
    void discard()
    {
        for (std::uint32_t o : touched_)
            change_[o] = 0;
        touched_.clear();
    }

private:
    const Problem &p_;
    const Orbits &orbits_;
    std::vector<Mask> lines_;
    std::vector<std::uint32_t> count_;
    std::vector<std::int32_t> change_; // scratch, 0 between uses
    std::vector<std::uint32_t> touched_;
    std::uint64_t uncovered_;
    std::vector<std::uint32_t> pending_;
};

// A line made of t numbers of one uncovered orbit's subset (moved by a random group element), t of another
// and so on.
Mask sampleBase(const Problem &p, const NumberGroup &group, const Orbits &orbits, OrbitCover &cover, Rng &rng)
{
    Mask line = 0;
    int size = 0;
    for (int misses = 0; size < p.k;) {
        Mask fresh = p.all & ~line;
        if (misses < 4 && cover.uncovered() > 0)
            fresh = group.image(rng.below(group.order()), orbits.representative[cover.randomUncovered(rng)]) & ~line;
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

std::vector<LineMask> wheelOf(const NumberGroup &group, const std::vector<Mask> &bases)
{
    std::vector<LineMask> lines;
    for (Mask base : bases) {
        const std::vector<LineMask> images = group.orbit(base);
        lines.insert(lines.end(), images.begin(), images.end());
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

} // namespace

SymmetricOutcome searchUnderGroup(const SearchSpec &spec, const NumberGroup &group, const std::atomic<bool> *stop,
                                  const std::function<void(std::size_t)> &improved)
{
    SymmetricOutcome outcome;
    outcome.group = group.name;
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(spec.seconds));
    const Problem p(spec.numbers, spec.lineSize, spec.t, spec.m);
    const Orbits orbits = orbitsOf(p, group, stop);
    if (orbits.representative.empty())
        return outcome;
    Rng rng(spec.seed ^ (0x51ed27ULL * group.order()));
    OrbitCover cover(p, orbits);
    std::uint64_t step = 0;
    bool halted = false;
    // The clock and the stop flag are read every 64 steps of the annealing, and at every step of the greedy
    // start, whose steps may each look at millions of subsets.
    auto spent = [&](bool always = false) {
        if (always || (step & 63) == 0)
            halted = halted || (stop && stop->load(std::memory_order_relaxed)) ||
                     (spec.maxSteps == 0 && Clock::now() >= deadline);
        return halted || (spec.maxSteps != 0 && step >= spec.maxSteps);
    };

    // A greedy start among sampled base lines.
    while (cover.uncovered() > 0) {
        ++step;
        if (spent(true))
            return outcome;
        Mask best = 0;
        std::uint64_t most = 0;
        for (int i = 0; i < 16; ++i) {
            const Mask line = sampleBase(p, group, orbits, cover, rng);
            const std::uint64_t gain = cover.gain(line);
            if (best == 0 || gain > most) {
                best = line;
                most = gain;
            }
        }
        cover.add(best);
    }

    std::size_t bestSize = ~std::size_t(0);
    auto record = [&] {
        std::vector<LineMask> wheel = wheelOf(group, cover.lines());
        if (wheel.size() < bestSize) {
            bestSize = wheel.size();
            outcome.lines = std::move(wheel);
            outcome.secondsToBest = std::chrono::duration<double>(Clock::now() - start).count();
            if (improved)
                improved(bestSize);
        }
    };
    const std::uint64_t bound = schoenheimBound(spec.numbers, spec.lineSize, spec.t, spec.m);
    const std::uint64_t pairs = detail::binomial(p.k - 1, p.t - 1) * detail::binomial(p.n - p.k - 1, p.m - p.t);
    detail::Annealing annealing;
    while (!spent() && bestSize > bound && cover.size() > 1) {
        if (cover.uncovered() == 0) {
            record();
            cover.removeWeakest();
            continue;
        }
        // Anneal this many base lines until they cover every orbit, reheating now and then.
        const std::uint64_t levelLength =
            std::max<std::uint64_t>(50, 8 * cover.size() * std::uint64_t(p.k) / std::max<std::uint64_t>(1, pairs / 64));
        annealing.restart(levelLength);
        while (cover.uncovered() > 0 && !spent()) {
            ++step;
            // A random uncovered orbit and one of its subsets.
            annealing.step(
                cover, group.image(rng.below(group.order()), orbits.representative[cover.randomUncovered(rng)]), rng);
        }
    }
    if (cover.uncovered() == 0)
        record();
    outcome.steps = step;
    return outcome;
}

} // namespace wheelsearch
