// SPDX-License-Identifier: GPL-3.0-or-later
// The text of one combination: 3 to 9 numbers, ascending, one blank between, nothing around.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

// Longest line: nine three-digit numbers (a byte) and eight blanks.
inline constexpr int MaxCombinationLineLength = 9 * 4 - 1;

// Writes the line for 3 to 9 numbers into out (at least MaxCombinationLineLength bytes) and returns
// its length. Sorts a private copy; equal values stay side by side. Other counts throw.
int formatCombination(std::span<const std::uint8_t> numbers, char *out);

QString FormatCombinationLine(std::span<const std::uint8_t> numbers);
