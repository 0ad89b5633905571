// SPDX-License-Identifier: GPL-3.0-or-later
// The combination line and the expansion of one wheel line over the marked numbers.
#include "generate/FormatCombinationLine.h"
#include "generate/WheelExpander.h"

#include <QTest>

#include <algorithm>
#include <vector>

class tst_WheelExpander : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatsThreeToNineNumbers_data();
    void formatsThreeToNineNumbers();
    void refusesOtherCounts();
    void leavesTheCallersNumbersAlone();
    void expandsLines_data();
    void expandsLines();
    void numbersBeyond64HaveNoMask();
    void markedNumbersInAnyOrder();
};

void tst_WheelExpander::formatsThreeToNineNumbers_data()
{
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<QString>("line");
    QTest::addRow("3") << std::vector<int>{42, 3, 17} << "3 17 42";
    QTest::addRow("4") << std::vector<int>{4, 3, 2, 1} << "1 2 3 4";
    QTest::addRow("5 with repeats") << std::vector<int>{9, 9, 1, 9, 1} << "1 1 9 9 9";
    QTest::addRow("6 one and two digits") << std::vector<int>{60, 1, 59, 2, 58, 3} << "1 2 3 58 59 60";
    QTest::addRow("7") << std::vector<int>{7, 6, 5, 4, 3, 2, 1} << "1 2 3 4 5 6 7";
    QTest::addRow("8") << std::vector<int>{45, 41, 33, 25, 19, 12, 7, 3} << "3 7 12 19 25 33 41 45";
    QTest::addRow("9 all equal") << std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5} << "5 5 5 5 5 5 5 5 5";
    QTest::addRow("9 with zero and a full byte")
        << std::vector<int>{255, 0, 10, 100, 99, 1, 2, 3, 4} << "0 1 2 3 4 10 99 100 255";
}

void tst_WheelExpander::formatsThreeToNineNumbers()
{
    QFETCH(std::vector<int>, numbers);
    QFETCH(QString, line);
    std::vector<std::uint8_t> bytes(numbers.begin(), numbers.end());
    QCOMPARE(FormatCombinationLine(bytes), line);
}

void tst_WheelExpander::refusesOtherCounts()
{
    const std::vector<std::uint8_t> two{1, 2}, ten(10, 1);
    QVERIFY_THROWS_EXCEPTION(std::exception, FormatCombinationLine(two));
    QVERIFY_THROWS_EXCEPTION(std::exception, FormatCombinationLine(ten));
}

void tst_WheelExpander::leavesTheCallersNumbersAlone()
{
    const std::vector<std::uint8_t> numbers{8, 1, 4};
    const auto copy = numbers;
    FormatCombinationLine(numbers);
    QCOMPARE(numbers, copy);
}

void tst_WheelExpander::expandsLines_data()
{
    QTest::addColumn<QString>("wheelLine");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("result"); // the line, or the offending token
    using O = WheelExpander::Outcome;
    QTest::addRow("ascending positions") << "1 2 3 5 7 8" << int(O::Combination) << "3 7 12 25 41 45";
    QTest::addRow("any order") << "8 1 4 2 6 3" << int(O::Combination) << "3 7 12 19 33 45";
    QTest::addRow("repeated position") << "1 1 2 3 4 5" << int(O::Combination) << "3 3 7 12 19 25";
    QTest::addRow("three") << "8 7 6" << int(O::Combination) << "33 41 45";
    QTest::addRow("leading zeros") << "01 002 3 008" << int(O::Combination) << "3 7 12 45";
    QTest::addRow("ascending then back") << "1 2 3 4 5 6 7 8 1" << int(O::Combination) << "3 3 7 12 19 25 33 41 45";
    QTest::addRow("nine") << "1 2 3 4 5 6 7 8 8" << int(O::Combination) << "3 7 12 19 25 33 41 45 45";
    QTest::addRow("two tokens") << "1 2" << int(O::NoCombination) << "";
    QTest::addRow("ten tokens") << "1 2 3 4 5 6 7 8 1 2" << int(O::NoCombination) << "";
    QTest::addRow("empty line") << "" << int(O::NoCombination) << "";
    QTest::addRow("two blanks") << "1 2  3 4 5" << int(O::NotAnInteger) << "";
    QTest::addRow("trailing blank") << "1 2 3 4 5 " << int(O::NotAnInteger) << "";
    QTest::addRow("leading blank") << " 1 2 3 4 5" << int(O::NotAnInteger) << "";
    QTest::addRow("letter") << "1 2 x 4 5 6" << int(O::NotAnInteger) << "x";
    QTest::addRow("tab") << "1 2 3\t4 5" << int(O::NotAnInteger) << "3\t4";
    QTest::addRow("signed position") << "+1 2 3" << int(O::Combination) << "3 7 12";
    QTest::addRow("position 0") << "0 1 2" << int(O::NoSuchPosition) << "0";
    QTest::addRow("negative position") << "1 -2 3" << int(O::NoSuchPosition) << "-2";
    QTest::addRow("position above N") << "1 2 9" << int(O::NoSuchPosition) << "9";
    QTest::addRow("position beyond the table") << "1 2 61" << int(O::NoSuchPosition) << "61";
    QTest::addRow("beyond 32 bits") << "1 2 99999999999" << int(O::NotAnInteger) << "99999999999";
}

void tst_WheelExpander::expandsLines()
{
    QFETCH(QString, wheelLine);
    QFETCH(int, outcome);
    QFETCH(QString, result);
    const std::vector<int> marked{3, 7, 12, 19, 25, 33, 41, 45};
    const WheelExpander expander(marked);
    char out[MaxCombinationLineLength];
    const QByteArray bytes = wheelLine.toLatin1();
    const auto r = expander.expand(std::string_view(bytes.constData(), size_t(bytes.size())), out);
    QCOMPARE(int(r.outcome), outcome);
    if (r.outcome == WheelExpander::Outcome::Combination) {
        QCOMPARE(QString::fromLatin1(out, r.length), result);
        // The numbers as a mask, unless one comes twice.
        std::uint64_t numbers = 0;
        bool twice = false;
        for (const QString &number : result.split(u' ')) {
            const std::uint64_t bit = std::uint64_t(1) << (number.toInt() - 1);
            twice = twice || (numbers & bit);
            numbers |= bit;
        }
        QCOMPARE(r.numbers, twice ? 0u : numbers);
    } else if (r.outcome != WheelExpander::Outcome::NoCombination)
        QCOMPARE(QString::fromLatin1(r.token.data(), qsizetype(r.token.size())), result);
}

void tst_WheelExpander::numbersBeyond64HaveNoMask()
{
    const std::vector<int> marked{3, 64, 65, 90};
    const WheelExpander expander(marked);
    char out[MaxCombinationLineLength];
    QCOMPARE(expander.expand("1 2 3", out).numbers, 0u);
    QCOMPARE(expander.expand("1 2 2", out).numbers, 0u);
    QCOMPARE(expander.expand("1 1 2", out).numbers, 0u);
    const WheelExpander low(std::vector<int>{1, 2, 64});
    QCOMPARE(low.expand("1 2 3", out).numbers, (std::uint64_t(1) << 63) | 3u);
}

void tst_WheelExpander::markedNumbersInAnyOrder()
{
    // Position k stands for the k-th number as handed over; the line comes out ascending all the same.
    char out[MaxCombinationLineLength];
    for (const std::vector<int> &marked :
         {std::vector<int>{45, 3, 12, 7}, std::vector<int>{3, 7, 7, 12}, std::vector<int>{3, 7, 12, 100}}) {
        const WheelExpander expander(marked);
        const auto r = expander.expand("1 2 3 4", out);
        QCOMPARE(r.outcome, WheelExpander::Outcome::Combination);
        std::vector<int> sorted = marked;
        std::sort(sorted.begin(), sorted.end());
        QString expected;
        for (const int n : sorted)
            expected += (expected.isEmpty() ? QString() : QStringLiteral(" ")) + QString::number(n);
        QCOMPARE(QString::fromLatin1(out, r.length), expected);
    }
}

QTEST_GUILESS_MAIN(tst_WheelExpander)
#include "tst_WheelExpander.moc"
