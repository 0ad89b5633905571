// SPDX-License-Identifier: GPL-3.0-or-later
// Play files for the companion lottery program: twelve combinations a file, one line per number
// holding the combination's slot in its file, a hyphen and the number.
#pragma once

#include "LineList.h"

#include <QString>

class LineListModel;

namespace EvfExport {

inline constexpr int CombinationsPerFile = 12;

// The name of file k: the base name exactly as given, then k, then ".evf".
QString fileName(const QString &baseName, int k);

// Writes base1.evf, base2.evf, ... from the source lines; the last write always happens, so an empty
// source gives file 1 of 0 bytes. buffer is cleared first and after each file written, so it ends up
// holding the last file's lines. Each file is written whole or not at all; a file that cannot be
// written throws, the files before it staying and the buffer keeping the batch that failed.
// Returns the number of files written.
int exportFiles(const LineList &source, const QString &baseName, LineListModel &buffer);

} // namespace EvfExport
