// SPDX-License-Identifier: GPL-3.0-or-later
// Line lists written out in a test.
#pragma once

#include "core/LineList.h"

#include <QStringList>

inline LineList linesOf(const QStringList &texts)
{
    LineList lines;
    lines.assign(texts);
    return lines;
}
