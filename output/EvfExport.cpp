// SPDX-License-Identifier: GPL-3.0-or-later
// Play files: twelve combinations a file.
#include "EvfExport.h"

#include "LineListModel.h"
#include "TextFile.h"

#include <string>

QString EvfExport::fileName(const QString &baseName, int k)
{
    return baseName + QString::number(k) + QStringLiteral(".evf");
}

int EvfExport::exportFiles(const LineList &source, const QString &baseName, LineListModel &buffer)
{
    buffer.clear();
    int slot = 1;
    int k = 1;
    std::string line;
    for (qsizetype i = 0; i < source.count(); ++i) {
        if (slot > CombinationsPerFile) {
            TextFile::save(fileName(baseName, k), buffer.lines());
            slot = 1;
            ++k;
            buffer.clear();
        }
        // Each piece between single blanks is copied as it stands, empty ones included.
        const std::string_view combination = source.utf8(i);
        size_t start = 0;
        for (;;) {
            size_t end = combination.find(' ', start);
            const bool last = end == std::string_view::npos;
            if (last)
                end = combination.size();
            line = std::to_string(slot);
            line += '-';
            line.append(combination.substr(start, end - start));
            buffer.append(line);
            if (last)
                break;
            start = end + 1;
        }
        ++slot;
    }
    TextFile::save(fileName(baseName, k), buffer.lines());
    return k;
}
