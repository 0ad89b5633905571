// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's expansion and import of wheels of 1,000,000 and 5,000,000 lines (6 positions a line,
// N = 30), each run as the user runs it: tessaray-cli in a process of its own, its output to /dev/null. Each
// is set against a floor in a process of its own: the same stored records read through the same SQLCipher
// build and printed (for the expansion), the same file's lines inserted by a bare statement loop (for the
// import). Processor time (user + system) and peak memory come from the system's account of each process,
// key derivation included in both. The expansion's rows are the best of three runs.
#include "bench/BenchArgs.h"
#include "bench/BenchWheelStore.h"
#include "core/TextFile.h"
#include "generated/BuildSettings.h"
#include "wheels/WheelDatabase.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr std::int64_t Sizes[] = {1000000, 5000000};
constexpr std::int64_t SmokeSize = 2000;
constexpr int N = 30;
const QString WheelName = QStringLiteral("Bench-6-30");

struct Figures {
    double processorMs = 0;
    double wallMs = 0;
    double peakMB = 0;
};

void fail(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

double milliseconds(const timeval &t)
{
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

// Runs a child to its end, standard output to /dev/null, and takes the system's account of it.
template <typename Start> Figures measure(Start &&start)
{
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = start();
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("a measured process failed");
    const auto end = std::chrono::steady_clock::now();
    return {milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            std::chrono::duration<double, std::milli>(end - begin).count(), double(usage.ru_maxrss) / 1024.0};
}

// The run of least processor time among several of the same: on a shared machine another program's work only
// ever adds to a run's figures. Peak memory is the largest of the runs.
template <typename Start> Figures measureBest(int runs, Start &&start)
{
    Figures best = measure(start);
    for (int i = 1; i < runs; ++i) {
        const Figures next = measure(start);
        const double peak = std::max(best.peakMB, next.peakMB);
        if (next.processorMs < best.processorMs)
            best = next;
        best.peakMB = peak;
    }
    return best;
}

// tessaray-cli with these arguments, its standard output to /dev/null.
pid_t startCli(const std::vector<std::string> &arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all = {TESSARAY_CLI};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, TESSARAY_CLI, &actions, nullptr, argv.data(), environ) != 0)
        fail("cannot start tessaray-cli");
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A forked child that runs body with its standard output on /dev/null.
template <typename Body> pid_t startChild(Body &&body)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
        body();
        std::fflush(stdout);
        _exit(0);
    }
    return pid;
}

sqlite3 *openStore(const QString &storeFile, int flags)
{
    sqlite3 *db = nullptr;
    const QByteArray password(BuildSettings::DatabasePassword);
    if (sqlite3_open_v2(QFile::encodeName(storeFile).constData(), &db, flags, nullptr) != SQLITE_OK ||
        sqlite3_key_v2(db, "main", password.constData(), int(password.size())) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("the store does not open");
    return db;
}

// The expansion's floor: the stored lines printed as they are read, as the database's own shell prints them.
void printStoredLines(const QString &storeFile)
{
    sqlite3 *db = openStore(storeFile, SQLITE_OPEN_READONLY);
    sqlite3_stmt *select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT line FROM w1 ORDER BY rowid", -1, &select, nullptr) != SQLITE_OK)
        fail(sqlite3_errmsg(db));
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::fwrite(sqlite3_column_text(select, 0), 1, size_t(sqlite3_column_bytes(select, 0)), stdout);
        std::fputc('\n', stdout);
    }
    sqlite3_finalize(select);
    sqlite3_close_v2(db);
}

// The import's floor: the file read a slice at a time, each line inserted through one prepared statement in
// one transaction into an empty store.
void insertFileLines(const QString &textFile, const QString &storeFile)
{
    sqlite3 *db = openStore(storeFile, SQLITE_OPEN_READWRITE);
    if (sqlite3_exec(db, "BEGIN; CREATE TABLE w1 (line TEXT)", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqlite3_errmsg(db));
    sqlite3_stmt *insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO w1 (line) VALUES (?)", -1, &insert, nullptr) != SQLITE_OK)
        fail(sqlite3_errmsg(db));
    TextFile::LineReader reader(textFile);
    while (reader.readSlice([&](QByteArrayView line) {
        sqlite3_bind_text(insert, 1, line.data(), int(line.size()), SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            fail(sqlite3_errmsg(db));
        sqlite3_reset(insert);
    })) {
    }
    sqlite3_finalize(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
}

void row(const char *what, const Figures &f, const Figures *floor)
{
    std::printf("| %s | %.0f | %.0f | %.1f |", what, f.processorMs, f.wallMs, f.peakMB);
    if (floor)
        std::printf(" %.2f |\n", f.processorMs / std::max(floor->processorMs, 1.0));
    else
        std::printf("  |\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = BenchArgs::takeSmoke(argc, argv);
    const int runs = smoke ? 1 : 2;
    // The expansion and its floor read the store without changing it, so each is run three times and the
    // best run counts; the imports need a fresh store each and run once.
    const int expansionRuns = smoke ? 1 : 3;
    std::printf("| What | Processor ms | Wall ms | Peak MB | Processor / floor |\n|---|---|---|---|---|\n");
    for (int s = 0; s < runs; ++s) {
        const std::int64_t count = smoke ? SmokeSize : Sizes[s];
        QTemporaryDir dir;
        if (!dir.isValid())
            return 1;
        const QString storeFile = dir.filePath(QStringLiteral("Kelmora"));
        const QString textFile = dir.filePath(WheelName + QStringLiteral(".txt"));
        BenchWheelStore::createInChild(storeFile, QByteArray(BuildSettings::DatabasePassword), WheelName, count, N,
                                       textFile);
        std::printf("| **%lld lines** (store %lld bytes, text file %lld bytes) | | | | |\n",
                    static_cast<long long>(count), static_cast<long long>(QFile(storeFile).size()),
                    static_cast<long long>(QFile(textFile).size()));

        std::vector<std::string> expand = {"expand", "--db", storeFile.toStdString(), WheelName.toStdString()};
        for (int k = 31; k <= 60; ++k)
            expand.push_back(std::to_string(k));
        const Figures floor =
            measureBest(expansionRuns, [&] { return startChild([&] { printStoredLines(storeFile); }); });
        row("floor: the stored lines printed through SQLCipher", floor, nullptr);
        row("`tessaray-cli expand` to standard output", measureBest(expansionRuns, [&] { return startCli(expand); }),
            &floor);
        std::vector<std::string> toText = expand;
        toText.insert(toText.end(), {"--quiet", "--text", dir.filePath(QStringLiteral("results.txt")).toStdString()});
        row("`tessaray-cli expand --quiet --text FILE`", measureBest(expansionRuns, [&] { return startCli(toText); }),
            &floor);

        const QString bareStore = dir.filePath(QStringLiteral("bare"));
        const QString importStore = dir.filePath(QStringLiteral("imported"));
        WheelDatabase::createEmptyFile(bareStore, QByteArray(BuildSettings::DatabasePassword));
        WheelDatabase::createEmptyFile(importStore, QByteArray(BuildSettings::DatabasePassword));
        const Figures bare = measure([&] { return startChild([&] { insertFileLines(textFile, bareStore); }); });
        row("floor: the file's lines inserted through SQLCipher", bare, nullptr);
        row("`tessaray-cli import`", measure([&] {
                return startCli({"import", "--db", importStore.toStdString(), textFile.toStdString()});
            }),
            &bare);
    }
    return 0;
}
