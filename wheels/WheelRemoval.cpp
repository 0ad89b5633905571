// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and the deletion behind the wheel manager's remove command.
#include "WheelRemoval.h"

#include "WheelDatabase.h"

QString WheelRemoval::nothingSelectedMessage()
{
    return QStringLiteral("No Wheel(s) selected to be deleted");
}

QString WheelRemoval::confirmationText(const QStringList &names)
{
    QString text = QStringLiteral("The following Wheel(s) will be deleted: \r\r");
    for (const QString &name : names)
        text += name + QLatin1Char('\r');
    return text;
}

void WheelRemoval::removeWheels(WheelDatabase &database, const QStringList &names)
{
    for (const QString &name : names)
        if (database.tableExists(name))
            database.deleteTable(name);
}
