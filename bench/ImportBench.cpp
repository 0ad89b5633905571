// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the import of a wheel of a million lines against bare inserts into the same kind of store.
#include "BenchProcess.h"
#include "BenchWheelStore.h"
#include "TextFile.h"
#include "WheelDatabase.h"
#include "WheelImporter.h"
#include "WheelTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::int64_t LineCount = 1000000;
const QByteArray Password("bench-password-20chr");

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

struct BareTimes {
    qint64 readMs = 0;
    qint64 insertMs = 0;
};

// The least a store can do: read the file, cut it into lines, insert each through one prepared statement
// in one transaction into a fresh store with the same cipher settings.
BareTimes bareInsert(const QString &textFile, const QString &storeFile)
{
    BareTimes times;
    QElapsedTimer timer;
    timer.start();
    QFile file(textFile);
    if (!file.open(QIODevice::ReadOnly))
        std::exit(1);
    const QByteArray bytes = file.readAll();
    std::vector<std::string_view> lines;
    lines.reserve(size_t(LineCount));
    TextFile::forEachLine(bytes, [&](QByteArrayView line) { lines.emplace_back(line.data(), size_t(line.size())); });
    times.readMs = timer.restart();

    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(storeFile).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                          nullptr),
          db, "open");
    check(sqlite3_key_v2(db, "main", Password.constData(), int(Password.size())), db, "key");
    check(sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr), db, "page size");
    check(sqlite3_exec(db, "CREATE TABLE w1 (line TEXT); BEGIN", nullptr, nullptr, nullptr), db, "create");
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO w1 (line) VALUES (?)", -1, &insert, nullptr), db, "prepare");
    for (const std::string_view line : lines) {
        sqlite3_bind_text(insert, 1, line.data(), int(line.size()), SQLITE_STATIC);
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close_v2(db);
    times.insertMs = timer.elapsed();
    return times;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString textFile = dir.filePath(QStringLiteral("Bench-6-30.txt"));
    TextFile::save(textFile, BenchWheelStore::randomLines(LineCount, 30));
    std::printf("wheel text file: %lld lines, N = 30, %lld bytes\n", static_cast<long long>(LineCount),
                static_cast<long long>(QFile(textFile).size()));

    const std::vector<long long> bare = BenchProcess::inChild(
        [&] {
            const BareTimes times = bareInsert(textFile, dir.filePath(QStringLiteral("bare")));
            return std::vector<long long>{times.readMs, times.insertMs};
        },
        2);

    const std::vector<long long> import = BenchProcess::inChild(
        [&] {
            const QString storeFile = dir.filePath(QStringLiteral("Kelmora"));
            WheelDatabase::createEmptyFile(storeFile, Password);
            WheelDatabase database;
            database.setDatabaseName(storeFile);
            database.setPassword(Password);
            database.setConnected(true);
            WheelTable table(database);
            WheelImporter importer(database, table);
            QElapsedTimer timer;
            timer.start();
            const LineList lines = WheelImporter::readWheelFile(textFile);
            const qint64 readMs = timer.restart();
            long long calls = 0;
            const auto result =
                importer.importLines(textFile, lines, [&](std::int64_t, std::int64_t) { return ++calls > 0; });
            const qint64 storeMs = timer.restart();

            // Reading the wheel back, as generation does.
            table.useConnectionSettings();
            table.setTableName(result.wheelName);
            table.open();
            long long bytes = 0;
            const auto count = table.recordCount();
            for (std::int64_t i = 0; i < count; ++i, table.next())
                bytes += qsizetype(table.fieldUtf8().size());
            table.close();
            const qint64 readBackMs = timer.elapsed();
            return std::vector<long long>{readMs, storeMs, result.recordCount, calls, readBackMs, bytes};
        },
        6);

    const long long bareMs = bare[0] + bare[1];
    const long long importMs = import[0] + import[1];
    std::printf("bare SQLCipher:  read %lld ms + insert %lld ms = %lld ms, peak %lld KiB\n", bare[0], bare[1], bareMs,
                bare[2]);
    std::printf("WheelImporter:   read %lld ms + store %lld ms = %lld ms, peak %lld KiB "
                "(%lld records, %lld progress calls)\n",
                import[0], import[1], importMs, import[6], import[2], import[3]);
    std::printf("ratio import / bare: %.2f overall, %.2f storing alone (target <= 1.5)\n",
                double(importMs) / double(bareMs), double(import[1]) / double(bare[1]));
    std::printf("reading the wheel back through WheelTable: %lld ms (%lld bytes)\n", import[4], import[5]);
    return 0;
}
