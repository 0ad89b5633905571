// SPDX-License-Identifier: GPL-3.0-or-later
// One field of a wheel table as the table is created: name, type and size in characters.
#pragma once

#include <QList>
#include <QString>

struct WheelField {
    enum class Type { Text };

    QString name;
    Type type = Type::Text;
    int size = 0; // characters; longer text is cut to this length when stored

    static WheelField text(const QString &name, int size) { return WheelField{name, Type::Text, size}; }
};

using WheelFieldList = QList<WheelField>;
