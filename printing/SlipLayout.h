// SPDX-License-Identifier: GPL-3.0-or-later
// Where the boxes of the Belgian single playslip lie on a portrait page, in millimetres from the paper's edges.
#pragma once

#include <array>
#include <optional>

struct SlipPoint {
    double x; // right of the paper's left edge
    double y; // down from the paper's top edge
};

namespace SlipLayout {

inline constexpr int Boards = 12;
inline constexpr int Numbers = 42;
inline constexpr int DrawingsBoxes = 7;
inline constexpr int JokerBoxes = 5;

// The measured positions; a formula (92.2 - 3.8 g) would drift from them in the last decimal.
inline constexpr std::array<double, 7> GroupX = {92.2, 88.4, 84.6, 80.8, 77.0, 73.2, 69.4};
inline constexpr std::array<double, 6> PlaceY = {10.5, 14.4, 18.3, 22.2, 26.1, 30.0};
// Indexed by board 1 to 12; element 0 is unused.
inline constexpr std::array<double, 13> BoardShiftY = {0,    0,    0,    23.6, 23.6,  47.2, 47.2,
                                                       70.8, 70.8, 94.4, 94.4, 118.0, 118.0};
inline constexpr std::array<double, 13> BoardShiftX = {0, 0, 30.5, 0, 30.5, 0, 30.5, 0, 30.5, 0, 30.5, 0, 30.5};
inline constexpr std::array<double, 7> DrawX = {27.4, 23.6, 19.8, 16.2, 27.4, 23.6, 19.8};
inline constexpr std::array<double, 7> DrawY = {30.0, 30.0, 30.0, 30.0, 37.8, 37.8, 37.8};
inline constexpr std::array<double, 5> JokerX = {23.6, 23.6, 16.2, 23.6, 23.6};
inline constexpr std::array<double, 5> JokerY = {85.2, 100.8, 85.2, 93.0, 108.6};

// The printer corrections that apply on top of the user's offsets.
inline constexpr double FixedShiftX = 0.8;
inline constexpr double FixedShiftY = -1.6;

// The calibration of a run: the stored offsets cross over, Vertical moves marks across the page and
// Horizontal down it.
struct Shift {
    double dx = 0;
    double dy = 0;
};
Shift calibrationShift(double horizontal, double vertical);

// The board origin a number is placed from: (BoardShiftX[k] - dx, BoardShiftY[k] + dy).
SlipPoint boardOrigin(int board, Shift shift);
// Number n from the given board origin; nothing for a number without a box (outside 1 to 42).
std::optional<SlipPoint> numberPosition(SlipPoint origin, int number);
// The chosen box of a field; nothing for a choice outside the field.
std::optional<SlipPoint> drawingsPosition(int choice, Shift shift);
std::optional<SlipPoint> jokerPosition(int choice, Shift shift);

} // namespace SlipLayout
