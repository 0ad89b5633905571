// SPDX-License-Identifier: GPL-3.0-or-later
// Where the boxes of the Belgian single playslip lie on a portrait page.
#include "SlipLayout.h"

namespace SlipLayout {

Shift calibrationShift(double horizontal, double vertical)
{
    return Shift{vertical + FixedShiftX, horizontal + FixedShiftY};
}

SlipPoint boardOrigin(int board, Shift shift)
{
    return SlipPoint{BoardShiftX[size_t(board)] - shift.dx, BoardShiftY[size_t(board)] + shift.dy};
}

std::optional<SlipPoint> numberPosition(SlipPoint origin, int number)
{
    if (number < 1 || number > Numbers)
        return std::nullopt;
    const int group = (number - 1) / 6;
    const int place = (number - 1) % 6;
    return SlipPoint{GroupX[size_t(group)] - origin.x, PlaceY[size_t(place)] + origin.y};
}

std::optional<SlipPoint> drawingsPosition(int choice, Shift shift)
{
    if (choice < 0 || choice >= DrawingsBoxes)
        return std::nullopt;
    return SlipPoint{DrawX[size_t(choice)] + shift.dx, DrawY[size_t(choice)] + shift.dy};
}

std::optional<SlipPoint> jokerPosition(int choice, Shift shift)
{
    if (choice < 0 || choice >= JokerBoxes)
        return std::nullopt;
    return SlipPoint{JokerX[size_t(choice)] + shift.dx, JokerY[size_t(choice)] + shift.dy};
}

} // namespace SlipLayout
