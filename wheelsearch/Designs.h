// SPDX-License-Identifier: GPL-3.0-or-later
// A catalogue of exact designs built from their mathematics: Steiner systems S(t,k,v), in which every t of the v
// numbers lie together in exactly one line. Each is the smallest "t if t" wheel there can be, and with a number
// or two taken out the best known for its neighbours. Plain C++, no Qt.
#pragma once

#include "wheelsearch/WheelSearch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wheelsearch {

struct DesignInfo {
    int v = 0;
    int k = 0;
    int t = 0;
    std::uint64_t lines = 0; // C(v,t) / C(k,t)
    std::string name;        // "projective plane PG(2,5)", "Steiner triple system", ...
};

// Every design of the catalogue with 2 <= t < k, 3 <= k <= MaxLineSize and k < v <= MaxNumbers, one for each
// (v, k, t): projective and affine planes over GF(q), inversive planes from PGL(2,q^2) on the projective line
// over GF(q^2), the Witt designs from the Golay codes and their derived designs, S(5,7,28), S(5,6,24) and
// S(5,6,48) as orbits of PSL(2,q) on the projective line over GF(q) and their derived designs, and Steiner
// triple and quadruple systems of every admissible order.
const std::vector<DesignInfo> &designCatalogue();

// The catalogue's design S(t,k,v), if it has one.
std::optional<DesignInfo> findDesign(int v, int k, int t);

// The lines of the catalogue's S(t,k,v) (numbers 1..v as bits 0..v-1), built on first use and kept; the same
// lines on every call. Throws std::invalid_argument when the catalogue has no such design. Thread-safe.
std::vector<LineMask> buildDesign(int v, int k, int t);

} // namespace wheelsearch
