// SPDX-License-Identifier: GPL-3.0-or-later
// Printer geometry and the playslip run, on a recording printer.
#include "tests/printing/PrintTestStore.h"
#include "tests/support/LineLists.h"

#include "core/StrToInt.h"
#include "printing/PlayslipPrinter.h"
#include "printing/Printinfo.h"
#include "printing/RecordingCanvas.h"

#include <QTest>

#include <cmath>
#include <limits>

#include <cmath>
#include <stdexcept>

namespace {

using Points = QList<QPointF>;

QStringList repeated(const QString &line, int count)
{
    return QStringList(qsizetype(count), line);
}

PlayslipPrinter::RunSettings slipSettings(double horizontal = 0, double vertical = 0, int drawings = 0, int joker = 2)
{
    return PlayslipPrinter::RunSettings{StoredSettings::BelgianSingleSlip,
                                        SlipCalibration{horizontal, vertical, drawings, joker}};
}

Points marksInMm(const RecordingCanvas &canvas, const RecordingCanvas::Document &document)
{
    Points points;
    for (const auto &mark : document.marks)
        points.append(QPointF(canvas.toMmX(mark.x), canvas.toMmY(mark.y)));
    return points;
}

// At 600 pixels an inch a pixel is 0.042 mm, so a position rounded to the pixel lies within 0.05 mm.
bool near(QPointF actual, QPointF expected, double tolerance = 0.05)
{
    return std::abs(actual.x() - expected.x()) <= tolerance && std::abs(actual.y() - expected.y()) <= tolerance;
}

QString describe(const Points &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts.append(QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2));
    return parts.join(u' ');
}

void compareMarks(const Points &actual, const Points &expected)
{
    QVERIFY2(actual.size() == expected.size(),
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(actual), describe(expected))));
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(near(actual[i], expected[i]), qPrintable(QStringLiteral("mark %1 at %2, expected %3")
                                                              .arg(i)
                                                              .arg(describe({actual[i]}), describe({expected[i]}))));
}

// The field marks of the default choices with both offsets 0.
const QPointF DefaultDrawings(28.2, 28.4);
const QPointF DefaultJoker(17.0, 83.6);

} // namespace

class tst_PlayslipPrinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mmToPrinter_data();
    void mmToPrinter();
    void printerFont();
    void workedExample();
    void documentsPerSlip_data();
    void documentsPerSlip();
    void numbersWithoutBox();
    void offsetsMoveEveryMark_data();
    void offsetsMoveEveryMark();
    void fieldChoices_data();
    void fieldChoices();
    void unknownTicketPrintsNothing_data();
    void unknownTicketPrintsNothing();
    void badPieceAbortsOpenSlip_data();
    void badPieceAbortsOpenSlip();
    void untrimmedLinesPrintAsTrimmed();
    void stopAfterSlip();
    void settingsFromStore();
};

void tst_PlayslipPrinter::mmToPrinter_data()
{
    QTest::addColumn<bool>("across");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("expected");

    for (const bool across : {true, false}) {
        const char *axis = across ? "x" : "y";
        QTest::addRow("%s 600 dpi 8.9 mm", axis) << across << 600 << 100 << 8.9 << 110;
        QTest::addRow("%s 300 dpi 30.0 mm", axis) << across << 300 << 50 << 30.0 << 304;
        QTest::addRow("%s 300 dpi 8.9 mm", axis) << across << 300 << 50 << 8.9 << 55;
        QTest::addRow("%s paper edge", axis) << across << 600 << 100 << 0.0 << -100;
        // 127 dpi is 5 pixels a millimetre: 2.5 and 7.5 pixels both go to the even neighbour.
        QTest::addRow("%s half down to even", axis) << across << 127 << 0 << 0.5 << 2;
        QTest::addRow("%s half up to even", axis) << across << 127 << 0 << 1.5 << 8;
        QTest::addRow("%s negative half to even", axis) << across << 127 << 5 << 0.5 << -2;
        // A hand-edited calibration far beyond the paper lands off it instead of overflowing.
        QTest::addRow("%s beyond any page", axis) << across << 600 << 0 << 1e12 << std::numeric_limits<int>::max();
        QTest::addRow("%s before any page", axis) << across << 600 << 0 << -1e12 << std::numeric_limits<int>::min();
        QTest::addRow("%s not a number", axis) << across << 600 << 0 << std::nan("") << std::numeric_limits<int>::min();
    }
}

void tst_PlayslipPrinter::mmToPrinter()
{
    QFETCH(bool, across);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, offset);
    QFETCH(double, mm);
    QFETCH(int, expected);

    // The other axis gets other figures, so a conversion that reads the wrong axis shows.
    if (across) {
        const RecordingCanvas canvas(pixelsPerInch, 72, offset, 7);
        QCOMPARE(MmToPrinterX(canvas, mm), expected);
    } else {
        const RecordingCanvas canvas(72, pixelsPerInch, 7, offset);
        QCOMPARE(MmToPrinterY(canvas, mm), expected);
    }
}

void tst_PlayslipPrinter::printerFont()
{
    RecordingCanvas canvas(600, 300);
    SetupPrinterFont(canvas);
    QCOMPARE(canvas.font().family, QStringLiteral("Courier New"));
    QCOMPARE(canvas.font().points, 14);
    QVERIFY(canvas.font().bold);
    QCOMPARE(canvas.font().pixelsPerInch, 300);
}

void tst_PlayslipPrinter::workedExample()
{
    RecordingCanvas canvas;
    const auto outcome = PlayslipPrinter(canvas, slipSettings()).PrintForm(linesOf(repeated("3 17 42", 12)));
    QCOMPARE(outcome, PlayslipPrinter::Outcome::Printed);
    QCOMPARE(canvas.printedDocuments().size(), 1);
    const Points marks = marksInMm(canvas, canvas.documents().first());
    QCOMPARE(marks.size(), 12 * 3 + 2);

    compareMarks(marks.mid(0, 3), {{93.0, 16.7}, {85.4, 24.5}, {70.2, 28.4}});
    compareMarks(marks.mid(3, 3), {{62.5, 16.7}, {54.9, 24.5}, {39.7, 28.4}});
    compareMarks(marks.mid(33, 3), {{62.5, 134.7}, {54.9, 142.5}, {39.7, 146.4}});
    compareMarks(marks.mid(36), {DefaultDrawings, DefaultJoker});
}

void tst_PlayslipPrinter::documentsPerSlip_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("boardsPerDocument");

    QTest::addRow("one line") << 1 << QList<int>{1};
    QTest::addRow("twelve lines, no empty second slip") << 12 << QList<int>{12};
    QTest::addRow("thirteen lines") << 13 << QList<int>{12, 1};
    QTest::addRow("twenty-four lines") << 24 << QList<int>{12, 12};
    QTest::addRow("twenty-five lines") << 25 << QList<int>{12, 12, 1};
}

void tst_PlayslipPrinter::documentsPerSlip()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, boardsPerDocument);

    RecordingCanvas canvas;
    PlayslipPrinter(canvas, slipSettings()).PrintForm(linesOf(repeated("1", lines)));

    QVERIFY(!canvas.isDocumentOpen());
    QCOMPARE(canvas.documents().size(), boardsPerDocument.size());
    QCOMPARE(canvas.printedDocuments().size(), boardsPerDocument.size());
    for (qsizetype d = 0; d < boardsPerDocument.size(); ++d) {
        const Points marks = marksInMm(canvas, canvas.documents()[d]);
        // Number 1 sits at the top right of each board; every slip starts again at board 1.
        QCOMPARE(marks.size(), boardsPerDocument[d] + 2);
        compareMarks(marks.first(1), {{93.0, 8.9}});
        compareMarks(marks.last(2), {DefaultDrawings, DefaultJoker});
    }
}

void tst_PlayslipPrinter::numbersWithoutBox()
{
    RecordingCanvas canvas;
    PlayslipPrinter(canvas, slipSettings()).PrintForm(linesOf({"0 5 43", "1 2 3 4 5 6 7 8", "-7 7"}));
    const Points marks = marksInMm(canvas, canvas.documents().first());

    QCOMPARE(marks.size(), 1 + 8 + 1 + 2);
    // 5 on board 1; eight marks on board 2; 7 on board 3, one pair of boards lower.
    compareMarks(marks.first(1), {{93.0, 24.5}});
    for (const QPointF &mark : marks.mid(1, 8))
        QVERIFY2(mark.x() > 38.0 && mark.x() < 63.0 && mark.y() < 31.0, qPrintable(describe({mark})));
    compareMarks(marks.mid(9, 1), {{89.2, 32.5}});
}

void tst_PlayslipPrinter::offsetsMoveEveryMark_data()
{
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<QPointF>("shift");

    QTest::addRow("Horizontal moves down") << 2.0 << 0.0 << QPointF(0, 2.0);
    QTest::addRow("Vertical moves across") << 0.0 << -1.0 << QPointF(-1.0, 0);
    QTest::addRow("both") << -0.7 << 1.3 << QPointF(1.3, -0.7);
}

void tst_PlayslipPrinter::offsetsMoveEveryMark()
{
    QFETCH(double, horizontal);
    QFETCH(double, vertical);
    QFETCH(QPointF, shift);

    const LineList lines = linesOf(repeated("1 9 17 25 33 41 42", 13));
    RecordingCanvas plain;
    PlayslipPrinter(plain, slipSettings()).PrintForm(lines);
    RecordingCanvas shifted;
    PlayslipPrinter(shifted, slipSettings(horizontal, vertical)).PrintForm(lines);

    QCOMPARE(shifted.documents().size(), 2);
    for (qsizetype d = 0; d < 2; ++d) {
        Points expected = marksInMm(plain, plain.documents()[d]);
        for (QPointF &p : expected)
            p += shift;
        compareMarks(marksInMm(shifted, shifted.documents()[d]), expected);
    }
}

void tst_PlayslipPrinter::fieldChoices_data()
{
    QTest::addColumn<int>("drawings");
    QTest::addColumn<int>("joker");
    QTest::addColumn<Points>("fieldMarks");

    QTest::addRow("defaults") << 0 << 2 << Points{DefaultDrawings, DefaultJoker};
    QTest::addRow("last drawings, first Joker") << 6 << 0 << Points{{20.6, 36.2}, {24.4, 83.6}};
    QTest::addRow("Joker 4") << 3 << 4 << Points{{17.0, 28.4}, {24.4, 107.0}};
    QTest::addRow("Joker 5 draws no Joker mark") << 0 << 5 << Points{DefaultDrawings};
    QTest::addRow("Drawings -1 draws no drawings mark") << -1 << 2 << Points{DefaultJoker};
    QTest::addRow("neither") << 7 << -1 << Points{};
}

void tst_PlayslipPrinter::fieldChoices()
{
    QFETCH(int, drawings);
    QFETCH(int, joker);
    QFETCH(Points, fieldMarks);

    RecordingCanvas canvas;
    PlayslipPrinter(canvas, slipSettings(0, 0, drawings, joker)).PrintForm(linesOf({"3 17 42"}));
    const Points marks = marksInMm(canvas, canvas.documents().first());
    compareMarks(marks.first(3), {{93.0, 16.7}, {85.4, 24.5}, {70.2, 28.4}});
    compareMarks(marks.mid(3), fieldMarks);
}

void tst_PlayslipPrinter::unknownTicketPrintsNothing_data()
{
    QTest::addColumn<QString>("ticket");
    QTest::addRow("none") << QString();
    QTest::addRow("case differs") << QStringLiteral("be-enkelvoudig");
    QTest::addRow("another country") << QStringLiteral("NL-Lotto");
}

void tst_PlayslipPrinter::unknownTicketPrintsNothing()
{
    QFETCH(QString, ticket);

    RecordingCanvas canvas;
    const auto outcome =
        PlayslipPrinter(canvas, {ticket.toStdString(), SlipCalibration{}}).PrintForm(linesOf({" 1 2 3"}));
    QCOMPARE(outcome, PlayslipPrinter::Outcome::UnknownTicket);
    QVERIFY(canvas.documents().isEmpty());
}

void tst_PlayslipPrinter::badPieceAbortsOpenSlip_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("printedSlips");

    QStringList twoBlanks = repeated("1 2", 14);
    twoBlanks[12] = QStringLiteral("4  5");
    QStringList blankLine = repeated("1 2", 3);
    blankLine[1] = QString();
    QStringList letter = repeated("1 2", 25);
    letter[24] = QStringLiteral("6 x");

    QTest::addRow("two blanks on slip 2") << twoBlanks << QStringLiteral("'' is not a valid integer value") << 1;
    QTest::addRow("blank line on slip 1") << blankLine << QStringLiteral("'' is not a valid integer value") << 0;
    QTest::addRow("letter on slip 3") << letter << QStringLiteral("'x' is not a valid integer value") << 2;
}

void tst_PlayslipPrinter::badPieceAbortsOpenSlip()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(int, printedSlips);

    RecordingCanvas canvas;
    try {
        PlayslipPrinter(canvas, slipSettings()).PrintForm(linesOf(lines));
        QFAIL("the run went through");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QVERIFY(!canvas.isDocumentOpen());
    QCOMPARE(canvas.printedDocuments().size(), printedSlips);
    QCOMPARE(canvas.documents().size(), printedSlips + 1);
    QVERIFY(canvas.documents().last().aborted);
    for (const auto &slip : canvas.printedDocuments())
        QCOMPARE(slip.marks.size(), 12 * 2 + 2);
}

void tst_PlayslipPrinter::untrimmedLinesPrintAsTrimmed()
{
    // Lines with blanks and control characters at either end print as if trimmed.
    const LineList lines = linesOf({"  3 17 42 ", "\t5\r", "8", "\x01 9\x1f"});
    RecordingCanvas canvas;
    PlayslipPrinter(canvas, slipSettings()).PrintForm(lines);
    RecordingCanvas clean;
    PlayslipPrinter(clean, slipSettings()).PrintForm(linesOf({"3 17 42", "5", "8", "9"}));
    compareMarks(marksInMm(canvas, canvas.documents().first()), marksInMm(clean, clean.documents().first()));
}

void tst_PlayslipPrinter::stopAfterSlip()
{
    RecordingCanvas canvas;
    QList<int> told;
    const auto outcome = PlayslipPrinter(canvas, slipSettings()).PrintForm(linesOf(repeated("1", 30)), [&](int done) {
        told.append(done);
        return false;
    });
    QCOMPARE(outcome, PlayslipPrinter::Outcome::Cancelled);
    QCOMPARE(told, QList<int>{1});
    QCOMPARE(canvas.documents().size(), 1);
    QVERIFY(canvas.documents().first().ended);
}

void tst_PlayslipPrinter::settingsFromStore()
{
    PrintTestStore store;
    store.setSlip(1.5, -0.5, 4, 7);
    const auto settings = PlayslipPrinter::readRunSettings(store.path());
    QVERIFY(settings.knownTicket());
    QCOMPARE(settings.calibration.horizontal, 1.5);
    QCOMPARE(settings.calibration.vertical, -0.5);
    QCOMPARE(settings.calibration.drawings, 4);
    QCOMPARE(settings.calibration.joker, 7);

    // Another ticket type reads no calibration, so an unreadable one does not stop it.
    store.write(StoredSettings::TicketsKey, [](Registry &r) { r.WriteString(StoredSettings::PrintTicket, "NL"); });
    store.write(StoredSettings::SlipKey, [](Registry &r) { r.WriteString(StoredSettings::Horizontal, "wide"); });
    QCOMPARE(PlayslipPrinter::readRunSettings(store.path()).ticket, std::string("NL"));
}

QTEST_GUILESS_MAIN(tst_PlayslipPrinter)
#include "tst_PlayslipPrinter.moc"
