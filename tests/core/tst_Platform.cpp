// SPDX-License-Identifier: GPL-3.0-or-later
// The shared layer: integer conversion, text files, the line list and the line view.
#include "core/StrToInt.h"
#include "core/TessarayError.h"
#include "core/TextFile.h"
#include "tests/support/FullDisk.h"
#include "ui/ErrorBox.h"
#include "ui/LineView.h"
#include "ui/MessageBox.h"
#include "ui/Progress.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A device whose writes fail, to reach the error path of the writers.
class FailingDevice : public QBuffer {
protected:
    qint64 writeData(const char *, qint64) override { return -1; }
};

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

LineList manyLines(int count)
{
    LineList lines;
    for (int i = 0; i < count; ++i)
        lines.append(std::string_view("1 2 3 4 5 6"));
    return lines;
}

// Makes a file under the very bytes given, which need not be valid UTF-8.
void writeRawName(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY2(fd >= 0, name.constData());
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// The names in a folder as the system keeps them (Qt's own listing leaves out names that are not UTF-8).
QByteArrayList rawEntries(const QByteArray &folder)
{
    QByteArrayList names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names.append(QByteArray(entry->d_name));
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray rawBytes(const QByteArray &name)
{
    QFile file;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray("<missing>");
    return file.readAll();
}

// The id of a process that has ended: a child that exits at once.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The file size limit of `ulimit -f`, with the signal that would end the program ignored, for one scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};
} // namespace

class tst_Platform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convertsIntegers_data();
    void convertsIntegers();
    void splitsLinesAtEveryKindOfBreak_data();
    void splitsLinesAtEveryKindOfBreak();
    void writesSingleByteCrLf();
    void failedWriteNamesTheFileAndKeepsTheOldOne();
    void fullDiskKeepsTheOldFileAndSaysWhy_data();
    void fullDiskKeepsTheOldFileAndSaysWhy();
    void fileSizeLimitIsReportedWithItsReason();
    void batchPutsFilesInPlaceInOrder();
    void streamedWriterReplacesWholeOrNotAtAll();
    void streamedWriterWritesWhatSaveWrites();
    void leftTemporariesOfEndedProcessesGo_data();
    void leftTemporariesOfEndedProcessesGo();
    void textSaveFollowsALink();
    void readerCutsSlicesLikeTheWholeFile_data();
    void readerCutsSlicesLikeTheWholeFile();
    void opensFilesByTheirOwnBytes();
    void errorTextKeepsEveryCharacter();
    void progressOffersCancel();
    void trimsEveryLineInPlace();
    void keepsTheNumbersOfLinesUntilAChange_data();
    void keepsTheNumbersOfLinesUntilAChange();
    void viewHoldsManyLinesAndCopiesThem();
    void heldLinesReachTheViewOnce();
};

void tst_Platform::convertsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::addRow("digits") << "42" << true << 42;
    QTest::addRow("plus") << "+7" << true << 7;
    QTest::addRow("minus") << "-12" << true << -12;
    QTest::addRow("leading zeros") << "007" << true << 7;
    QTest::addRow("largest") << "2147483647" << true << 2147483647;
    QTest::addRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::addRow("too large") << "2147483648" << false << 0;
    QTest::addRow("empty") << "" << false << 0;
    QTest::addRow("sign only") << "-" << false << 0;
    QTest::addRow("blank") << " 1" << false << 0;
    QTest::addRow("letters") << "1a" << false << 0;
}

void tst_Platform::convertsIntegers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
        QCOMPARE(strToInt(text), value);
        QCOMPARE(strToInt(std::string_view(text.toStdString())), value);
        return;
    }
    try {
        strToInt(text);
        QFAIL("converted");
    } catch (const TessarayError &error) {
        QCOMPARE(error.text(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void tst_Platform::splitsLinesAtEveryKindOfBreak_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("empty") << QByteArray() << QStringList();
    QTest::addRow("one break") << QByteArray("\r\n") << QStringList{""};
    QTest::addRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::addRow("final break adds no line") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::addRow("mixed") << QByteArray("a\nb\rc\r\n\r\nd") << QStringList{"a", "b", "c", "", "d"};
    QTest::addRow("CR then LF pairs") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::addRow("single byte") << QByteArray("caf\xe9\r\n") << QStringList{QStringLiteral("caf\u00e9")};
}

void tst_Platform::splitsLinesAtEveryKindOfBreak()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(bytes), lines);
}

void tst_Platform::writesSingleByteCrLf()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.txt"));
    LineList lines;
    lines.append(QStringLiteral("1 2 3"));
    lines.append(QString());
    lines.append(QStringLiteral("caf\u00e9"));
    TextFile::save(name, lines);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1 2 3\r\n\r\ncaf\xe9\r\n"));
    file.close();

    // A character the single-byte file cannot hold is refused, naming the line; the old file stays.
    lines.append(QStringLiteral("\u03a9heel-A-6"));
    try {
        TextFile::save(name, lines);
        QFAIL("a character was lost without a word");
    } catch (const TessarayError &error) {
        QVERIFY2(error.text().contains(QStringLiteral("Line 4")), qPrintable(error.text()));
    }
    QCOMPARE(TextFile::readLines(name), QStringList({"1 2 3", "", QStringLiteral("caf\u00e9")}));
    TextFile::save(name, LineList());
    QCOMPARE(QFileInfo(name).size(), 0);
}

void tst_Platform::failedWriteNamesTheFileAndKeepsTheOldOne()
{
    LineList lines;
    lines.append(QStringLiteral("1 2 3"));
    FailingDevice device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    try {
        TextFile::writeLines(device, lines, QStringLiteral("some.txt"));
        QFAIL("a failed write went unnoticed");
    } catch (const TessarayError &error) {
        QVERIFY2(error.text().contains(QStringLiteral("some.txt")), qPrintable(error.text()));
    }

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("keep.txt"));
    TextFile::save(name, QStringList{QStringLiteral("old")});
    // The folder of the temporary file is gone: the old file is still whole.
    QVERIFY_THROWS_EXCEPTION(TessarayError, TextFile::save(dir.filePath(QStringLiteral("gone/new.txt")), lines));
    QCOMPARE(TextFile::readLines(name), QStringList{QStringLiteral("old")});
    QVERIFY_THROWS_EXCEPTION(TessarayError, TextFile::readLines(dir.filePath(QStringLiteral("missing.txt"))));
}

void tst_Platform::fullDiskKeepsTheOldFileAndSaysWhy_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("spare");
    // Less than one write: formerly a 0-byte file and no error.
    QTest::addRow("small file, no room at all") << 3 << 0;
    // Several writes, the first one taken in part: formerly "Unknown error".
    QTest::addRow("large file, some room") << 20000 << 8192;
}

void tst_Platform::fullDiskKeepsTheOldFileAndSaysWhy()
{
    QFETCH(int, lines);
    QFETCH(int, spare);
    FullDisk disk;
    if (!disk.mounted())
        QSKIP(disk.whyNot().constData());
    const QString name = disk.path(QStringLiteral("results.txt"));
    TextFile::save(name, QStringList{QStringLiteral("old")});
    QVERIFY(disk.fill(spare));
    try {
        TextFile::save(name, manyLines(lines));
        QFAIL("a write to a full disk was taken for a success");
    } catch (const TessarayError &error) {
        QVERIFY2(error.text().contains(QDir::toNativeSeparators(name)), qPrintable(error.text()));
        QVERIFY2(error.text().contains(qt_error_string(ENOSPC)), qPrintable(error.text()));
    }
    QCOMPARE(fileBytes(name), QByteArray("old\r\n"));
    QCOMPARE(disk.entries(), QStringList{QStringLiteral("results.txt")}); // no temporary file left
}

void tst_Platform::fileSizeLimitIsReportedWithItsReason()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("results.txt"));
    TextFile::save(name, QStringList{QStringLiteral("old")});
    {
        FileSizeLimit limit(100 * 1024);
        QVERIFY(limit.isSet());
        try {
            TextFile::save(name, manyLines(20000)); // 260 KB
            QFAIL("a file cut at the size limit was taken for a success");
        } catch (const TessarayError &error) {
            QVERIFY2(error.text().contains(QDir::toNativeSeparators(name)), qPrintable(error.text()));
            QVERIFY2(error.text().contains(qt_error_string(EFBIG)), qPrintable(error.text()));
        }
    }
    QCOMPARE(fileBytes(name), QByteArray("old\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("results.txt")});
}

void tst_Platform::batchPutsFilesInPlaceInOrder()
{
    QTemporaryDir dir;
    const auto name = [&](int k) { return dir.filePath(QStringLiteral("f%1.txt").arg(k, 2, 10, QLatin1Char('0'))); };
    LineList lines;
    lines.append(std::string_view("x"));
    TextFile::SaveBatch batch;
    for (int k = 1; k <= 20; ++k)
        batch.add(name(k), lines);
    QCOMPARE(batch.size(), 20);
    QCOMPARE(fileBytes(name(1)), QByteArray("<missing>")); // nothing in place before the commit
    // File 12's name is taken by a folder before the commit: the files before it take their places,
    // none after it does, and no temporary file is left.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("f12.txt")));
    try {
        batch.commit();
        QFAIL("a file that could not take its place went unnoticed");
    } catch (const TessarayError &error) {
        QVERIFY2(error.text().contains(QStringLiteral("f12.txt")), qPrintable(error.text()));
    }
    QCOMPARE(batch.placed(), 11);
    QCOMPARE(batch.size(), 0);
    QStringList expected;
    for (int k = 1; k <= 12; ++k)
        expected << QFileInfo(name(k)).fileName();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), expected);
    QCOMPARE(fileBytes(name(11)), QByteArray("x\r\n"));

    // A batch dropped before its commit leaves nothing behind.
    {
        TextFile::SaveBatch dropped;
        dropped.add(name(30), lines);
    }
    QCOMPARE(fileBytes(name(30)), QByteArray("<missing>"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 11);
}

void tst_Platform::streamedWriterReplacesWholeOrNotAtAll()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("results.txt"));
    TextFile::save(name, QStringList{QStringLiteral("old")});
    {
        TextFile::LineWriter dropped(name);
        for (int i = 0; i < 20000; ++i) // more than one slice reaches the temporary file
            dropped.append("1 2 3 4 5 6");
        QCOMPARE(folderEntries(dir.path()).size(), 2);
        QVERIFY2(folderEntries(dir.path())
                     .at(1)
                     .startsWith(QStringLiteral("results.txt.~tessaray-%1-").arg(QCoreApplication::applicationPid())),
                 qPrintable(folderEntries(dir.path()).join(u' ')));
    }
    // Dropped before its commit: the old file stays, the temporary is gone.
    QCOMPARE(fileBytes(name), QByteArray("old\r\n"));
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("results.txt")});

    TextFile::LineWriter writer(name);
    writer.append("1 2 3");
    writer.append("");
    writer.append("caf\xc3\xa9");
    QCOMPARE(writer.count(), 3);
    writer.commit();
    QCOMPARE(fileBytes(name), QByteArray("1 2 3\r\n\r\ncaf\xe9\r\n"));
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("results.txt")});

    // A character a single-byte file cannot hold is refused as save() refuses it.
    TextFile::LineWriter wide(name);
    QVERIFY_THROWS_EXCEPTION(TessarayError, wide.append("\xce\xa9"));
}

void tst_Platform::streamedWriterWritesWhatSaveWrites()
{
    // Short lines fill slices, with lines beyond ASCII and lines longer than a slice among them, at the
    // slices' edges too.
    QStringList lines;
    for (int i = 0; i < 30000; ++i) {
        if (i % 7001 == 0)
            lines.append(QString(70000 + i % 3, u'7'));
        else if (i % 997 == 0)
            lines.append(QStringLiteral("caf\u00e9 %1").arg(i));
        else if (i % 499 == 0)
            lines.append(QString());
        else
            lines.append(QStringLiteral("%1 2 3 4 5 %2").arg(i % 60).arg(i));
    }
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    const QString streamed = dir.filePath(QStringLiteral("streamed.txt"));
    TextFile::save(saved, lines);
    TextFile::LineWriter writer(streamed);
    for (const QString &line : lines) {
        const QByteArray utf8 = line.toUtf8();
        writer.append(std::string_view(utf8.constData(), size_t(utf8.size())));
    }
    writer.commit();
    QCOMPARE(writer.count(), lines.size());
    const QByteArray expected = fileBytes(saved);
    QVERIFY(expected.size() > 3 * (1 << 16));
    QVERIFY(fileBytes(streamed) == expected);
}

void tst_Platform::leftTemporariesOfEndedProcessesGo_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind"); // file, link or folder
    QTest::addColumn<bool>("removed");
    const QString ended = QString::number(endedProcess());
    const QString running = QString::number(QCoreApplication::applicationPid());
    QTest::addRow("an ended process's") << "r.txt.~tessaray-" + ended + "-aB3dE9"
                                        << "file" << true;
    QTest::addRow("of a play file") << "w12.evf.~tessaray-" + ended + "-000000"
                                    << "file" << true;
    QTest::addRow("a running process's") << "r.txt.~tessaray-" + running + "-aB3dE9"
                                         << "file" << false;
    QTest::addRow("an older kind of name") << QStringLiteral("r.txt.aB3dE9") << "file" << false;
    QTest::addRow("five letters") << "r.txt.~tessaray-" + ended + "-aB3dE"
                                  << "file" << false;
    QTest::addRow("a letter that is not one") << "r.txt.~tessaray-" + ended + "-aB3d.9"
                                              << "file" << false;
    QTest::addRow("no file before it") << ".~tessaray-" + ended + "-aB3dE9"
                                       << "file" << false;
    QTest::addRow("no process id") << QStringLiteral("r.txt.~tessaray--aB3dE9") << "file" << false;
    QTest::addRow("a link") << "r.txt.~tessaray-" + ended + "-aB3dE9"
                            << "link" << false;
    QTest::addRow("a folder") << "r.txt.~tessaray-" + ended + "-aB3dE9"
                              << "folder" << false;
}

void tst_Platform::leftTemporariesOfEndedProcessesGo()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.filePath(entry);
    if (kind == QLatin1String("file")) {
        writeRawName(QFile::encodeName(path), "1 2 3\r\n");
    } else if (kind == QLatin1String("link")) {
        writeRawName(QFile::encodeName(dir.filePath(QStringLiteral("target"))), "keep\r\n");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), path));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(entry));
    }
    const QStringList before = folderEntries(dir.path());
    // The next save into that folder clears up.
    TextFile::save(dir.filePath(QStringLiteral("results.txt")), QStringList{QStringLiteral("1 2 3")});
    QStringList expected = before;
    if (removed)
        expected.removeOne(entry);
    expected.append(QStringLiteral("results.txt"));
    expected.sort();
    QCOMPARE(folderEntries(dir.path()), expected);
}

void tst_Platform::textSaveFollowsALink()
{
    // As editors do: the file the link points to is replaced, the link stays a link.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.txt"));
    const QString link = dir.filePath(QStringLiteral("results.txt"));
    TextFile::save(target, QStringList{QStringLiteral("old")});
    QVERIFY(QFile::link(target, link));
    TextFile::save(link, QStringList{QStringLiteral("new")});
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("new\r\n"));
}

void tst_Platform::readerCutsSlicesLikeTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const qsizetype slice = 1 << 16;
    const QByteArray filler(slice - 1, 'x');
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("no break at the end") << QByteArray("1 2 3\r\n4 5 6");
    QTest::addRow("CR LF split between slices") << filler + "\r\n1 2 3\r\n";
    QTest::addRow("CR LF after a slice") << filler + "x\r\n1 2 3";
    QTest::addRow("CR ends a slice, CR begins the next") << filler + "\r\r1 2 3";
    QTest::addRow("LF ends a slice, LF begins the next") << filler + "\n\n1 2 3";
    QTest::addRow("a line over three slices") << QByteArray(3 * slice + 5, '7') + "\n\r";
    QTest::addRow("lone breaks of every kind") << filler + filler + "\r\n\n\r\r\n" + "a";
}

void tst_Platform::readerCutsSlicesLikeTheWholeFile()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("w.txt"));
    writeRawName(QFile::encodeName(name), bytes);
    QByteArrayList whole;
    TextFile::forEachLine(bytes, [&](QByteArrayView line) { whole.append(line.toByteArray()); });
    QByteArrayList sliced;
    TextFile::LineReader reader(name);
    QCOMPARE(reader.size(), bytes.size());
    while (reader.readSlice([&](QByteArrayView line) { sliced.append(line.toByteArray()); })) {
    }
    QCOMPARE(reader.position(), bytes.size());
    QCOMPARE(sliced, whole);
}

void tst_Platform::opensFilesByTheirOwnBytes()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray latin1 = folder + "caf\xe9.txt";
    writeRawName(latin1, "1 2 3\r\n");
    // The name as the file dialog gives it: the byte that is not UTF-8 reads as U+FFFD.
    const QString shown = QFile::decodeName(latin1);
    QVERIFY(shown.contains(QChar::ReplacementCharacter));
    QCOMPARE(TextFile::readLines(shown), QStringList{QStringLiteral("1 2 3")});
    // Saving under that name replaces that very file rather than making another.
    TextFile::save(shown, QStringList{QStringLiteral("4 5 6")});
    QCOMPARE(rawBytes(latin1), QByteArray("4 5 6\r\n"));
    QCOMPARE(rawEntries(folder), QByteArrayList{"caf\xe9.txt"});

    // Two names that read the same: which one is meant cannot be told.
    writeRawName(folder + "caf\xe8.txt", "7 8 9\r\n");
    try {
        TextFile::readLines(shown);
        QFAIL("one of two files was read at random");
    } catch (const TessarayError &error) {
        QVERIFY2(error.text().contains(QStringLiteral("2 files")), qPrintable(error.text()));
    }
    for (const QByteArray &name : rawEntries(folder)) // Qt's clean-up does not see them
        ::unlink((folder + name).constData());
}

void tst_Platform::errorTextKeepsEveryCharacter()
{
    // A token holding a NUL, as a wheel, selection or results line may.
    const QString token = QStringLiteral("3") + QChar(0) + QStringLiteral("x");
    const TessarayError error = TessarayError::notAnInteger(token);
    QCOMPARE(error.text(), QStringLiteral("'") + token + QStringLiteral("' is not a valid integer value"));
    QCOMPARE(TessarayError::textOf(error), error.text());
    QCOMPARE(TessarayError::textOf(std::runtime_error("plain")), QStringLiteral("plain"));

    // The error box shows all of it.
    MessageBox::setTestMode(true);
    MessageBox::takeShown();
    ErrorBox::guard(nullptr, [&] { strToInt(token); });
    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, error.text() + u'.');
}

void tst_Platform::progressOffersCancel()
{
    Progress::setDelayMilliseconds(0);
    QWidget window;
    window.show();
    {
        Progress progress(&window, QStringLiteral("Working..."), Progress::Cancel::Offered);
        // The user presses Cancel while the dialog is up.
        QTimer::singleShot(0, &window, [&window] {
            if (auto *dialog = window.findChild<QProgressDialog *>(QStringLiteral("progressDialog")))
                if (auto *cancel = dialog->findChild<QPushButton *>())
                    cancel->click();
        });
        QVERIFY(progress.update(0, 10)); // the dialog appears; the click comes at the next look
        QVERIFY(!progress.update(10, 10));
        QVERIFY(progress.wasShown());
        QVERIFY(progress.cancelled());
        QVERIFY(!progress.update(10, 10));
    }
    {
        Progress progress(&window, QStringLiteral("Working..."));
        QVERIFY(progress.update(10, 10));
        const auto *dialog = window.findChild<QProgressDialog *>(QStringLiteral("progressDialog"));
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QPushButton *>()); // nothing to cancel
    }
    Progress::setDelayMilliseconds(-1);
}

void tst_Platform::trimsEveryLineInPlace()
{
    LineList lines;
    for (const char *l : {"  1 2 3", "4 5 6\t", "\x01x\x1f", "", "7 8"})
        lines.append(std::string_view(l));
    QVERIFY(lines.trimAll());
    QCOMPARE(lines.toStringList(), QStringList({"1 2 3", "4 5 6", "x", "", "7 8"}));
    QVERIFY(!lines.trimAll());
    lines.replace(1, QStringLiteral("longer line"));
    QCOMPARE(lines.toStringList(), QStringList({"1 2 3", "longer line", "x", "", "7 8"}));
}

void tst_Platform::keepsTheNumbersOfLinesUntilAChange_data()
{
    // Steps after two lines that came with their numbers: n a line with its numbers, 0 a line whose numbers
    // fit no mask, t a plain line, T trim, R replace a line, C clear.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("kept");
    QTest::addRow("only lines with numbers") << "n" << true;
    QTest::addRow("trimmed") << "nT" << true;
    QTest::addRow("a plain line") << "tn" << false;
    QTest::addRow("numbers that fit no mask") << "0n" << false;
    QTest::addRow("a line replaced") << "R" << false;
    QTest::addRow("cleared after a plain line") << "tCn" << true;
}

void tst_Platform::keepsTheNumbersOfLinesUntilAChange()
{
    QFETCH(QString, steps);
    QFETCH(bool, kept);
    LineList lines;
    std::vector<std::uint64_t> expected;
    const auto withNumbers = [&](std::string_view text, std::uint64_t numbers) {
        lines.append(text, numbers);
        expected.push_back(numbers);
    };
    withNumbers(" 1 2 3", 0b111);
    withNumbers("2 4 6", 0b101010);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'n':
            withNumbers("1 3 5", 0b10101);
            break;
        case '0':
            lines.append(std::string_view("1 1 5"), 0);
            break;
        case 't':
            lines.append(std::string_view("1 2 4"));
            break;
        case 'T':
            QVERIFY(lines.trimAll());
            break;
        case 'R':
            lines.replace(0, std::string_view("7 8 9"));
            break;
        case 'C':
            lines.clear();
            expected.clear();
            break;
        }
    }
    const std::vector<std::uint64_t> *numbers = lines.numberMasks();
    QCOMPARE(numbers != nullptr, kept);
    if (numbers)
        QCOMPARE(*numbers, expected);
}

void tst_Platform::viewHoldsManyLinesAndCopiesThem()
{
    LineView view;
    view.resize(200, 200);
    view.show();
    for (int i = 0; i < 200000; ++i)
        view.appendUtf8("1 2 3 4 5 6");
    view.appendLine(QStringLiteral("last"));
    QCOMPARE(view.lineCount(), 200001);
    QCoreApplication::processEvents();
    QCOMPARE(view.model()->rowCount(), 200001);
    view.selectAll();
    QVERIFY(view.isAllSelected());
    view.copySelection();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.size(), 200000 * 12 + 5);
    QVERIFY(copied.endsWith(QStringLiteral("1 2 3 4 5 6\nlast\n")));

    // A part selected: only those lines.
    view.clearSelection();
    view.selectionModel()->select(view.model()->index(200000, 0), QItemSelectionModel::Select);
    view.copySelection();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("last\n"));
}

void tst_Platform::heldLinesReachTheViewOnce()
{
    LineView view;
    view.show();
    QList<std::pair<int, int>> told; // first and last row of each notification
    connect(view.model(), &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
        told.append({first, last});
    });
    view.appendLine(QStringLiteral("before"));
    {
        const LineListModel::PublishHold outer(*view.lineModel());
        for (int turn = 0; turn < 3; ++turn) {
            const LineListModel::PublishHold inner(*view.lineModel());
            view.appendLine(QStringLiteral("line %1").arg(turn));
            QCoreApplication::processEvents();
        }
        // The event loop turned with lines waiting: nothing was told, not even the line from before.
        QCOMPARE(told, (QList<std::pair<int, int>>{}));
        QCOMPARE(view.model()->rowCount(), 0);
    }
    QCOMPARE(told, (QList<std::pair<int, int>>{{0, 3}}));
    QCOMPARE(view.model()->data(view.model()->index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("line 2"));
    // Without a hold the event loop tells the view again.
    view.appendLine(QStringLiteral("after"));
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 2);
    QCOMPARE(view.model()->rowCount(), 5);
}

QTEST_MAIN(tst_Platform)
#include "tst_Platform.moc"
