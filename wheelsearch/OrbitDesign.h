// SPDX-License-Identifier: GPL-3.0-or-later
// Steiner systems made of whole orbits of a group (the method of Kramer and Mesner): a group acting on the v
// numbers splits the t-subsets and the k-subsets into orbits, and a Steiner system S(t,k,v) invariant under it
// is a choice of k-orbits that covers every t-orbit exactly once. The exact cover over orbits is small where
// the one over subsets is hopeless: the 4680 blocks of S(5,7,28) are two orbits of PSL(2,27), of 3276 and 1404
// blocks. Plain C++, no Qt.
#pragma once

#include "wheelsearch/WheelSearch.h"

#include <cstdint>
#include <vector>

namespace wheelsearch {

// A permutation of the numbers 0..v-1: the image of each.
using Permutation = std::vector<std::uint8_t>;

// The most k-subsets an orbit design may walk (a bitmap of one bit each), and the most t-subsets (an orbit number
// of four bytes each).
inline constexpr std::uint64_t MaxOrbitDesignBlocks = std::uint64_t(1) << 28;
inline constexpr std::uint64_t MaxOrbitDesignTargets = std::uint64_t(1) << 24;

struct OrbitDesignOptions {
    // Backtracking steps before the search gives up.
    std::uint64_t nodes = 1'000'000;
    // 0: the candidate orbits in the order of their first subsets (by colex rank); otherwise shuffled by this
    // seed, which may give another (equally valid) system.
    std::uint64_t seed = 0;
};

// The blocks of a Steiner system S(t,k,v) invariant under the group the generators generate, sorted; none
// when there is none or the search gave up. The same blocks for the same arguments. The candidate k-orbits are
// those that hold each t-subset of the orbits they touch exactly once; a backtracking search (always on the
// t-orbit with the fewest candidates left) picks them. Throws std::invalid_argument when 1 <= t < k <= v fails,
// v > MaxNumbers, k > MaxLineSize, a generator is not a permutation of 0..v-1, or the subsets exceed the limits
// above.
std::vector<LineMask> orbitDesign(int v, int k, int t, const std::vector<Permutation> &generators,
                                  const OrbitDesignOptions &options = {});

} // namespace wheelsearch
