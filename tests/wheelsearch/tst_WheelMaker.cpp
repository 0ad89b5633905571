// SPDX-License-Identifier: GPL-3.0-or-later
// The search-and-store step: a found wheel stored under its name, under a free name or in place of the old
// one, and kept in a file of its own when the store cannot take it.
#include "core/TextFile.h"
#include "tests/support/LineLists.h"
#include "tests/wheelsearch/SearchSpecs.h"
#include "wheels/WheelStore.h"
#include "wheelsearch/KnownWheels.h"
#include "wheelsearch/WheelMaker.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Password("test-Password-20chrs");

} // namespace

class tst_WheelMaker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storesAFoundWheel_data();
    void storesAFoundWheel();
    void keepsAResultTheStoreCannotTakeInAFile();
    void buildsOnlyOnWheelsThatReadAsTheirNameSays();
};

void tst_WheelMaker::storesAFoundWheel_data()
{
    QTest::addColumn<bool>("taken"); // the store holds a wheel of the name already
    QTest::addColumn<int>("onClash");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("storedAs");
    QTest::addColumn<QStringList>("names");
    using WheelMaker::OnClash;
    using WheelMaker::Outcome;
    QTest::addRow("free name") << false << int(OnClash::Keep) << int(Outcome::Stored) << "2if2-3-9"
                               << QStringList{"Old-6-9", "2if2-3-9"};
    QTest::addRow("taken, keep the old") << true << int(OnClash::Keep) << int(Outcome::NameTaken) << "2if2-3-9"
                                         << QStringList{"Old-6-9", "2if2-3-9"};
    QTest::addRow("taken, another name") << true << int(OnClash::OtherName) << int(Outcome::Stored) << "2if2-3-9 (2)"
                                         << QStringList{"Old-6-9", "2if2-3-9", "2if2-3-9 (2)"};
    QTest::addRow("taken, replace") << true << int(OnClash::Replace) << int(Outcome::Stored) << "2if2-3-9"
                                    << QStringList{"Old-6-9", "2if2-3-9"};
}

void tst_WheelMaker::storesAFoundWheel()
{
    QFETCH(bool, taken);
    QFETCH(int, onClash);
    QFETCH(int, outcome);
    QFETCH(QString, storedAs);
    QFETCH(QStringList, names);

    const wheelsearch::SearchSpec spec = ::spec(9, 3, 2, 2, 5);
    const wheelsearch::BestWheel found = WheelMaker::search(spec, {}, {}, nullptr);
    QCOMPARE(found.lines.size(), size_t(12));
    const LineList lines = WheelMaker::wheelLines(found.lines);
    QCOMPARE(WheelMaker::wheelName(spec), QStringLiteral("2if2-3-9"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kelmora"));
    LineList old;
    old.append(std::string_view("1 2 3"));
    std::vector<std::pair<QString, LineList>> wheels = {{"Old-6-9", old}};
    if (taken)
        wheels.emplace_back("2if2-3-9", old);
    WheelStore::createFile(file, Password, wheels);
    WheelStore store(file, Password);

    const WheelMaker::Stored stored =
        WheelMaker::store(store, QStringLiteral("2if2-3-9"), lines, WheelMaker::OnClash(onClash));
    QCOMPARE(int(stored.outcome), outcome);
    QCOMPARE(stored.name, storedAs);
    QCOMPARE(store.wheelNames(), names);
    const bool storedNew = stored.outcome == WheelMaker::Outcome::Stored;
    QCOMPARE(store.records(storedAs).toStringList(), storedNew ? lines.toStringList() : QStringList{"1 2 3"});
}

void tst_WheelMaker::keepsAResultTheStoreCannotTakeInAFile()
{
    QTemporaryDir dir;
    LineList lines;
    lines.append(std::string_view("1 2 3"));
    lines.append(std::string_view("4 5 6"));
    const QString first = WheelMaker::saveBeside(dir.path(), QStringLiteral("2if2-3-9"), lines);
    QCOMPARE(first, dir.filePath(QStringLiteral("2if2-3-9.txt")));
    // Never over a file that is there, the user's or an earlier result.
    const QString second = WheelMaker::saveBeside(dir.path(), QStringLiteral("2if2-3-9"), lines);
    QCOMPARE(second, dir.filePath(QStringLiteral("2if2-3-9-2.txt")));
    QCOMPARE(TextFile::readLines(first), (QStringList{"1 2 3", "4 5 6"}));
    QCOMPARE(TextFile::readLines(second), (QStringList{"1 2 3", "4 5 6"}));
}

void tst_WheelMaker::buildsOnlyOnWheelsThatReadAsTheirNameSays()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kelmora"));
    const QStringList sound{"1 2 3", "4 5 6", "1 4 7"};
    WheelStore::createFile(file, Password,
                           {{"2if2-3-7", linesOf(sound)},
                            {"1if1-3-9", linesOf({"9 8 7"})},
                            {"Full-3-7", linesOf(sound)},
                            {"02if2-3-7", linesOf(sound)},
                            {"2if2-3-07", linesOf(sound)},
                            {"2if2-3-10", linesOf(sound)},      // more numbers than asked for
                            {"2if2-4-7", linesOf({"1 2 3 4"})}, // another line size
                            {"3if2-3-7", linesOf(sound)},       // claims more than drawn
                            {"10if10-3-7", linesOf(sound)},     // two digits
                            {"2if2-3-8", linesOf({"1 2 3", "1 1 2"})},
                            {"2if2-3-6", linesOf({"1 2 3", "4 5 7"})},
                            {"2if2-3-5", linesOf({"1 2 3", "1  2 3"})},
                            {"2if2-3-4", linesOf({"1 2 3", "x y"})},
                            {"1if1-3-3", linesOf({})}});
    WheelStore store(file, Password);
    QStringList taken;
    for (const wheelsearch::KnownWheel &wheel : knownWheels(store.database(), 3, 9))
        taken << QString::fromStdString(wheel.name);
    QCOMPARE(taken, (QStringList{"2if2-3-7", "1if1-3-9"}));
}

QTEST_GUILESS_MAIN(tst_WheelMaker)
#include "tst_WheelMaker.moc"
