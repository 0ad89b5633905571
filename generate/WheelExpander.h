// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one wheel line (positions among the N marked numbers) into one combination line.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class WheelExpander {
public:
    enum class Outcome {
        Combination,   // the line became a combination
        NoCombination, // fewer than 3 or more than 9 tokens: the line yields nothing
        NotAnInteger,  // a token is not a whole number (an empty token included)
        NoSuchPosition // a token names no position from 1 to N
    };
    struct Result {
        Outcome outcome;
        int length = 0;         // of the combination line written to out
        std::string_view token; // the offending token, for the two failures
        int position = 0;       // the offending position, for NoSuchPosition
        // The combination's numbers as a mask (bit n - 1 for the number n); 0 when one is beyond 64 or a
        // wheel line names a position twice.
        std::uint64_t numbers = 0;
    };

    // marked: the N marked numbers in ascending order, at most 60 of them. Position k stands for the k-th.
    explicit WheelExpander(std::span<const int> marked);

    int numberCount() const { return m_count; }

    // Expands one line; out must hold MaxCombinationLineLength bytes.
    Result expand(std::string_view line, char *out) const;

private:
    // The usual record (ascending positions of one to three digits, single blanks) in one pass; false leaves
    // the record to the general reading.
    bool expandAscending(std::string_view line, char *out, int &length, std::uint64_t &numbers) const;

    std::array<std::uint8_t, 61> m_positions{}; // entry k is the k-th smallest marked number; 0 unused
    int m_count = 0;
    // For the one-pass reading, when the marked numbers ascend and have at most two digits: entry k holds the
    // k-th number's text and a blank, its length, and its bit in the mask (0 beyond 64).
    bool m_ascending = false;
    std::array<std::array<char, 4>, 61> m_text{};
    std::array<std::uint8_t, 61> m_textLength{};
    std::array<std::uint64_t, 61> m_bit{};
};
