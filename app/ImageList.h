// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's image list: images of the commands and buttons, by index.
#pragma once

#include <QIcon>
#include <QList>

namespace ImageList {
enum Index {
    New = 0,
    Open = 1,
    Save = 2,
    Copy = 3,
    SaveText = 4,
    Export = 5,
    Print = 6,
    PrintSettings = 7,
    Info = 8,
    WebSite = 9,
    Exit = 10,
    Random = 11,
    ShowWheelManager = 12, // invites the user to show the wheel manager
    HideWheelManager = 13, // invites the user to hide it
    Import = 14,
    Remove = 15,
    PrintPreview = 16,
};

QList<QIcon> create();
} // namespace ImageList
