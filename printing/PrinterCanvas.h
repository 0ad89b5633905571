// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as the playslip run sees it: its resolution, where its printable area starts, documents and text.
#pragma once

#include <QString>

class PrinterCanvas {
public:
    virtual ~PrinterCanvas() = default;

    // Device pixels per inch across and down the page.
    virtual int pixelsPerInchX() const = 0;
    virtual int pixelsPerInchY() const = 0;
    // Device pixels from the paper's left and top edges to the canvas origin (the printable area's corner).
    virtual int physicalOffsetX() const = 0;
    virtual int physicalOffsetY() const = 0;

    // Each slip is a document of its own. abort() drops the open document so nothing of it reaches paper.
    virtual void beginDoc() = 0;
    virtual void endDoc() = 0;
    virtual void abort() = 0;

    // The font stays in force for every later document; pixelsPerInch is the resolution its size is measured at.
    virtual void setFont(const QString &family, int points, bool bold, int pixelsPerInch) = 0;
    // Draws the text with the top-left corner of its character cell at (x, y), in device pixels.
    virtual void textOut(int x, int y, const QString &text) = 0;
};
