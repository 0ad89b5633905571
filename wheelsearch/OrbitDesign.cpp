// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheelsearch/OrbitDesign.h"

#include "wheelsearch/Combinatorics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace wheelsearch {

namespace {

using detail::bit;
using detail::Mask;

// A permutation applied to whole masks a byte at a time: the image of every byte value at every byte position.
class MaskMap {
public:
    explicit MaskMap(const Permutation &p)
    {
        for (std::size_t position = 0; position < 8; ++position)
            for (unsigned value = 0; value < 256; ++value) {
                Mask image = 0;
                for (std::size_t i = 0; i < 8; ++i)
                    if ((value >> i & 1) && position * 8 + i < p.size())
                        image |= bit(p[position * 8 + i]);
                table_[position][value] = image;
            }
    }
    Mask operator()(Mask mask) const
    {
        Mask image = 0;
        for (std::size_t position = 0; mask; ++position, mask >>= 8)
            image |= table_[position][mask & 0xff];
        return image;
    }

private:
    std::array<std::array<Mask, 256>, 8> table_{};
};

// Walks the orbit of start breadth first over the generators; fresh(mask) marks a mask and says whether it was
// new. Returns the orbit's size.
template <class Fresh>
std::uint64_t walkOrbit(Mask start, const std::vector<MaskMap> &maps, std::vector<Mask> &queue, Fresh &&fresh)
{
    queue.clear();
    if (!fresh(start))
        return 0;
    queue.push_back(start);
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const MaskMap &map : maps)
            if (const Mask image = map(queue[next]); fresh(image))
                queue.push_back(image);
    return queue.size();
}

// Algorithm X over rows that each cover some columns: rows that share a column with a chosen one are dead, and
// the column with the fewest live rows is covered next. The chosen rows, or none when there is no exact cover
// or the search took more than `nodes` steps.
std::vector<int> exactCover(std::size_t columns, const std::vector<std::vector<int>> &rows,
                            const std::vector<std::vector<int>> &rowsOf, std::uint64_t nodes)
{
    std::vector<int> alive(columns), deadBy(rows.size(), -1);
    for (std::size_t c = 0; c < columns; ++c)
        alive[c] = int(rowsOf[c].size());
    std::vector<std::uint8_t> covered(columns, 0);
    std::vector<int> chosen;
    std::uint64_t steps = 0;
    const std::function<bool(std::size_t)> solve = [&](std::size_t left) -> bool {
        if (left == 0)
            return true;
        if (++steps > nodes)
            return false;
        std::size_t best = columns;
        for (std::size_t c = 0; c < columns; ++c)
            if (!covered[c] && (best == columns || alive[c] < alive[best]))
                best = c;
        if (alive[best] == 0)
            return false;
        for (int r : rowsOf[best]) {
            if (deadBy[std::size_t(r)] >= 0)
                continue;
            // Choose r: its columns are covered, and every live row on them dies.
            std::vector<int> killed;
            for (int column : rows[std::size_t(r)]) {
                covered[std::size_t(column)] = 1;
                for (int other : rowsOf[std::size_t(column)])
                    if (deadBy[std::size_t(other)] < 0) {
                        deadBy[std::size_t(other)] = r;
                        killed.push_back(other);
                        for (int c : rows[std::size_t(other)])
                            --alive[std::size_t(c)];
                    }
            }
            chosen.push_back(r);
            if (solve(left - rows[std::size_t(r)].size()))
                return true;
            chosen.pop_back();
            for (int other : killed) {
                deadBy[std::size_t(other)] = -1;
                for (int c : rows[std::size_t(other)])
                    ++alive[std::size_t(c)];
            }
            for (int column : rows[std::size_t(r)])
                covered[std::size_t(column)] = 0;
            if (steps > nodes)
                return false;
        }
        return false;
    };
    if (!solve(columns))
        return {};
    return chosen;
}

} // namespace

std::vector<LineMask> orbitDesign(int v, int k, int t, const std::vector<Permutation> &generators,
                                  const OrbitDesignOptions &options)
{
    if (t < 1 || t >= k || k > v || v > MaxNumbers || k > MaxLineSize)
        throw std::invalid_argument("no orbit design S(" + std::to_string(t) + "," + std::to_string(k) + "," +
                                    std::to_string(v) + ")");
    if (detail::binomial(v, k) > MaxOrbitDesignBlocks || detail::binomial(v, t) > MaxOrbitDesignTargets)
        throw std::invalid_argument("too many subsets for an orbit design on " + std::to_string(v) + " numbers");
    for (const Permutation &p : generators) {
        std::vector<bool> hit(std::size_t(v), false);
        for (std::uint8_t image : p)
            if (image < v)
                hit[image] = true;
        if (p.size() != std::size_t(v) || std::find(hit.begin(), hit.end(), false) != hit.end())
            throw std::invalid_argument("a generator is not a permutation of the " + std::to_string(v) + " numbers");
    }
    std::vector<MaskMap> maps;
    maps.reserve(generators.size());
    for (const Permutation &p : generators)
        maps.emplace_back(p);
    const Mask all = v == 64 ? ~Mask(0) : (Mask(1) << v) - 1;
    std::vector<Mask> queue;

    // The orbits of the t-subsets, numbered in the order of their first subsets, and their sizes.
    constexpr std::uint32_t Unseen = std::numeric_limits<std::uint32_t>::max();
    const detail::Ranker targets(t), blocks(k);
    std::vector<std::uint32_t> targetOrbit(detail::binomial(v, t), Unseen);
    std::vector<std::uint64_t> targetSize;
    detail::forEachSubset(all, t, [&](Mask subset) {
        const auto id = std::uint32_t(targetSize.size());
        const std::uint64_t size = walkOrbit(subset, maps, queue, [&](Mask image) {
            std::uint32_t &orbit = targetOrbit[targets.rank(image)];
            return orbit == Unseen ? (orbit = id, true) : false;
        });
        if (size != 0)
            targetSize.push_back(size);
    });

    // The candidate orbits of k-subsets: an orbit of N blocks holding c of the t-subsets of an orbit of M holds
    // each of them N c / M times, which must be 1 for every orbit it touches.
    std::vector<Mask> representative;
    std::vector<std::vector<int>> rows;
    // One bit a k-subset by its rank, the bits beyond the last rank set; the walk goes on from the first clear
    // bit, so that the millions of subsets in orbits already walked cost a word each rather than a rank each.
    const std::uint64_t subsets = detail::binomial(v, k);
    std::vector<std::uint64_t> seen((subsets + 63) / 64, 0);
    if (subsets % 64 != 0)
        seen.back() = ~std::uint64_t(0) << (subsets % 64);
    std::vector<std::uint32_t> met;
    auto consider = [&](Mask block) {
        const std::uint64_t size = walkOrbit(block, maps, queue, [&](Mask image) {
            const std::uint32_t r = blocks.rank(image);
            std::uint64_t &word = seen[r / 64];
            const std::uint64_t flag = std::uint64_t(1) << (r % 64);
            return (word & flag) ? false : (word |= flag, true);
        });
        if (size == 0)
            return;
        met.clear();
        detail::forEachSubset(block, t, [&](Mask subset) { met.push_back(targetOrbit[targets.rank(subset)]); });
        std::sort(met.begin(), met.end());
        std::vector<int> columns;
        for (std::size_t i = 0; i < met.size();) {
            std::size_t j = i;
            while (j < met.size() && met[j] == met[i])
                ++j;
            if (size * (j - i) != targetSize[met[i]])
                return;
            columns.push_back(int(met[i]));
            i = j;
        }
        representative.push_back(block);
        rows.push_back(std::move(columns));
    };
    for (std::size_t word = 0; word < seen.size(); ++word)
        while (seen[word] != ~std::uint64_t(0))
            consider(blocks.unrank(word * 64 + std::size_t(std::countr_one(seen[word]))));

    std::vector<std::vector<int>> rowsOf(targetSize.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int column : rows[r])
            rowsOf[std::size_t(column)].push_back(int(r));
    if (options.seed != 0) {
        detail::Rng rng(options.seed);
        for (auto &list : rowsOf)
            for (std::size_t i = list.size(); i > 1; --i)
                std::swap(list[i - 1], list[rng.below(i)]);
    }
    const std::vector<int> chosen = exactCover(targetSize.size(), rows, rowsOf, options.nodes);

    std::set<Mask> design;
    for (int r : chosen)
        walkOrbit(representative[std::size_t(r)], maps, queue, [&](Mask image) { return design.insert(image).second; });
    return {design.begin(), design.end()};
}

} // namespace wheelsearch
