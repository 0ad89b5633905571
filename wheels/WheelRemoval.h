// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and the deletion behind the wheel manager's remove command.
#pragma once

#include <QString>
#include <QStringList>

class WheelDatabase;

class WheelRemoval {
public:
    // "No Wheel(s) selected to be deleted"
    static QString nothingSelectedMessage();
    // The question put before deleting: the heading, an empty line, then each name on its own line,
    // every line ended by a carriage return alone.
    static QString confirmationText(const QStringList &names);
    // Deletes each named wheel that exists, in order. An error stops there; wheels deleted before it stay
    // deleted.
    static void removeWheels(WheelDatabase &database, const QStringList &names);
};
