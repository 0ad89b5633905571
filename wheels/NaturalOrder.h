// SPDX-License-Identifier: GPL-3.0-or-later
// Orders names with numbers in them as people do: "3if6-6-9" before "3if6-6-10".
#pragma once

#include <QStringView>

// Runs of ASCII digits compare by their value, everything else character by character.
bool naturalLess(QStringView a, QStringView b);
