// SPDX-License-Identifier: GPL-3.0-or-later
// Millimetres on paper to printer coordinates, and the font the playslip marks are drawn in.
#pragma once

class PrinterCanvas;

// The canvas x of the point mm millimetres right of the paper's left edge. Rounds half to even.
int MmToPrinterX(const PrinterCanvas &canvas, double mm);
// The canvas y of the point mm millimetres below the paper's top edge. Rounds half to even.
int MmToPrinterY(const PrinterCanvas &canvas, double mm);
// 14-point bold Courier New, its size measured at the printer's vertical resolution.
void SetupPrinterFont(PrinterCanvas &canvas);
