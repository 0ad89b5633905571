// SPDX-License-Identifier: GPL-3.0-or-later
// The store session: wheels required by name, removal whole or not at all, wheels created and replaced, the
// cursor closed on every way out, changes by another program seen, writers waiting for each other.
#include "core/TessarayError.h"
#include "tests/support/LineLists.h"
#include "tests/wheels/WheelStoreFixture.h"
#include "wheels/WheelStore.h"
#include "wheels/WheelTransaction.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        return TessarayError::textOf(error);
    }
    return QString();
}

} // namespace

class tst_WheelStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void requiresAWheelByName_data();
    void requiresAWheelByName();
    void removesAllOrNothing_data();
    void removesAllOrNothing();
    void createsReplacesAndFindsAFreeName();
    void closesTheCursorWhenAReaderFails();
    void seesChangesOfAnotherConnection();
    void readersAreNotLockedOutByAWriter();
    void writersWaitForEachOther_data();
    void writersWaitForEachOther();

private:
    QString m_fileName;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_WheelStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_fileName = m_dir->filePath(QStringLiteral("Kelmora"));
    WheelStore::createFile(m_fileName, WheelStoreFixture::Password,
                           {{"Wheel-A-10", linesOf({"1 2 3", "4 5 6"})}, {"Wheel-B-12", linesOf({"1 2 3 4 5 6"})}});
}

void tst_WheelStore::requiresAWheelByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::addRow("stored") << "Wheel-A-10" << QString();
    QTest::addRow("other letter case") << "wheel-a-10" << QString();
    QTest::addRow("missing") << "Wheel-C-9"
                             << "There is no wheel named \"Wheel-C-9\".";
    QTest::addRow("percent in the name") << "50%-6-9"
                                         << "There is no wheel named \"50%-6-9\".";
}

void tst_WheelStore::requiresAWheelByName()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    WheelStore store(m_fileName, WheelStoreFixture::Password);
    QCOMPARE(errorOf([&] { store.requireWheel(name); }), error);
    QCOMPARE(store.hasWheel(name), error.isEmpty());
}

void tst_WheelStore::removesAllOrNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("error");
    QTest::addRow("both") << QStringList{"Wheel-A-10", "Wheel-B-12"} << QStringList{} << QString();
    QTest::addRow("a name twice") << QStringList{"Wheel-A-10", "wheel-a-10"} << QStringList{"Wheel-B-12"} << QString();
    QTest::addRow("one missing") << QStringList{"Wheel-A-10", "Nope-6-9"} << QStringList{"Wheel-A-10", "Wheel-B-12"}
                                 << "There is no wheel named \"Nope-6-9\".";
}

void tst_WheelStore::removesAllOrNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, left);
    QFETCH(QString, error);
    WheelStore store(m_fileName, WheelStoreFixture::Password);
    QCOMPARE(errorOf([&] { store.removeWheels(names); }), error);
    QCOMPARE(store.wheelNames(), left);
    QVERIFY(!store.database().inTransaction());
}

void tst_WheelStore::createsReplacesAndFindsAFreeName()
{
    WheelStore store(m_fileName, WheelStoreFixture::Password);
    QCOMPARE(store.freeName("Wheel-C-9"), QStringLiteral("Wheel-C-9"));
    QCOMPARE(store.freeName("wheel-a-10"), QStringLiteral("wheel-a-10 (2)"));
    QCOMPARE(errorOf([&] { store.createWheel("WHEEL-A-10", linesOf({"7 8 9"})); }),
             QStringLiteral("Wheel WHEEL-A-10 already exists!"));
    QCOMPARE(store.records("Wheel-A-10").toStringList(), (QStringList{"1 2 3", "4 5 6"}));

    store.createWheel("Wheel-A-10 (2)", linesOf({"7 8 9"}));
    QCOMPARE(store.freeName("Wheel-A-10"), QStringLiteral("Wheel-A-10 (3)"));
    store.replaceWheel("Wheel-A-10", linesOf({"1 5 9"}));
    QCOMPARE(store.records("Wheel-A-10").toStringList(), QStringList{"1 5 9"});
    store.replaceWheel("Wheel-D-9", linesOf({"2 4 6"}));
    QCOMPARE(store.wheelNames(), (QStringList{"Wheel-B-12", "Wheel-A-10 (2)", "Wheel-A-10", "Wheel-D-9"}));
    QCOMPARE(store.recordCount("Wheel-D-9"), std::int64_t(1));
}

void tst_WheelStore::closesTheCursorWhenAReaderFails()
{
    WheelStore store(m_fileName, WheelStoreFixture::Password);
    const QString error = errorOf([&] {
        store.forEachRecord("Wheel-A-10", [](std::int64_t record, std::int64_t, std::string_view) {
            if (record == 2)
                throw TessarayError(QStringLiteral("stop"));
        });
    });
    QCOMPARE(error, QStringLiteral("stop"));
    QVERIFY(!store.table().active());
    QCOMPARE(errorOf([&] { store.records("Nope-6-9"); }),
             QStringLiteral("There is no wheel named \"Nope-6-9\" in the wheel database."));
    QVERIFY(!store.table().active());
    QCOMPARE(store.records("Wheel-A-10").toStringList(), (QStringList{"1 2 3", "4 5 6"}));
    QVERIFY(!store.table().active());
}

void tst_WheelStore::seesChangesOfAnotherConnection()
{
    WheelStore window(m_fileName, WheelStoreFixture::Password);
    WheelStore other(m_fileName, WheelStoreFixture::Password);
    QVERIFY(!window.changedElsewhere());
    window.createWheel("Own-6-9", linesOf({"1 2 3"}));
    QVERIFY2(!window.changedElsewhere(), "its own change");
    other.removeWheels({"Wheel-A-10"});
    QVERIFY(window.changedElsewhere());
    QVERIFY(!window.changedElsewhere());
    QCOMPARE(window.wheelNames(), (QStringList{"Wheel-B-12", "Own-6-9"}));
}

void tst_WheelStore::readersAreNotLockedOutByAWriter()
{
    WheelStore writer(m_fileName, WheelStoreFixture::Password);
    WheelStore reader(m_fileName, WheelStoreFixture::Password);
    int waits = 0;
    reader.database().setWaitNotice([&waits](int, int) { ++waits; });
    WheelTransaction change(writer.database());
    writer.database().deleteTable("Wheel-A-10");
    // The reader sees the store as it was before the change, at once.
    QCOMPARE(reader.wheelNames(), (QStringList{"Wheel-A-10", "Wheel-B-12"}));
    QCOMPARE(reader.records("Wheel-A-10").toStringList(), (QStringList{"1 2 3", "4 5 6"}));
    QCOMPARE(waits, 0);
    change.commit();
    QCOMPARE(reader.wheelNames(), QStringList{"Wheel-B-12"});
}

void tst_WheelStore::writersWaitForEachOther_data()
{
    QTest::addColumn<int>("holdMilliseconds"); // how long the other writer keeps its change open
    QTest::addColumn<int>("boundMilliseconds");
    QTest::addColumn<bool>("stored");
    QTest::addRow("within the bound") << 300 << 10000 << true;
    QTest::addRow("beyond the bound") << 3000 << 200 << false;
}

void tst_WheelStore::writersWaitForEachOther()
{
    QFETCH(int, holdMilliseconds);
    QFETCH(int, boundMilliseconds);
    QFETCH(bool, stored);
    WheelStore holder(m_fileName, WheelStoreFixture::Password);
    WheelStore waiter(m_fileName, WheelStoreFixture::Password);
    int notices = 0;
    waiter.database().setBusyMilliseconds(boundMilliseconds);
    waiter.database().setWaitNotice([&notices, boundMilliseconds](int waited, int bound) {
        QCOMPARE(bound, boundMilliseconds);
        QVERIFY(waited <= bound);
        ++notices;
    });

    auto change = std::make_unique<WheelTransaction>(holder.database());
    holder.database().deleteTable("Wheel-B-12");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMilliseconds));
        change->commit();
    });
    const QString error = errorOf([&] { waiter.createWheel("New-6-9", linesOf({"1 2 3"})); });
    release.join();
    change.reset();

    QVERIFY(notices > 0);
    if (stored) {
        QCOMPARE(error, QString());
        QCOMPARE(waiter.wheelNames(), (QStringList{"Wheel-A-10", "New-6-9"}));
    } else {
        QVERIFY2(error.contains("is busy: another program kept changing it"), qPrintable(error));
        QCOMPARE(waiter.wheelNames(), QStringList{"Wheel-A-10"});
    }
}

QTEST_GUILESS_MAIN(tst_WheelStore)
#include "tst_WheelStore.moc"
