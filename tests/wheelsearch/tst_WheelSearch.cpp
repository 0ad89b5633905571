// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel search: its lower bound, searches that must reach a known optimum, the soundness of every wheel
// it returns, reproducibility from the seed, the checks of its parameters, the stop flag and the wheel text.
#include "analysis/WheelAnalysis.h"
#include "tests/wheelsearch/SearchSpecs.h"
#include "wheelsearch/WheelJoin.h"
#include "wheelsearch/WheelSearch.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <bit>
#include <sstream>
#include <stdexcept>
#include <vector>

using wheelsearch::LineMask;
using wheelsearch::SearchSpec;

Q_DECLARE_METATYPE(SearchSpec)

namespace {

// Draws of m numbers among n that meet no line in t or more, by plain recursion over the draws: no code
// shared with the search or with the analysis engine.
long long holesByRecursion(const std::vector<LineMask> &lines, int n, int t, int m, int next = 0, LineMask draw = 0,
                           int size = 0)
{
    if (size == m) {
        for (LineMask line : lines)
            if (std::popcount(line & draw) >= t)
                return 0;
        return 1;
    }
    long long holes = 0;
    for (int p = next; p <= n - (m - size); ++p)
        holes += holesByRecursion(lines, n, t, m, p + 1, draw | LineMask(1) << p, size + 1);
    return holes;
}

// The draws the analysis engine finds without the guarantee: the check the search's results pass.
std::uint64_t holes(int n, const std::vector<LineMask> &lines, int t, int m)
{
    return analysis::findHoles(analysis::WheelLines{n, lines}, t, m, 0).count;
}

bool linesAreSound(const std::vector<LineMask> &lines, const SearchSpec &spec)
{
    const LineMask all = (LineMask(1) << spec.numbers) - 1;
    for (LineMask line : lines)
        if (std::popcount(line) != spec.lineSize || (line & ~all) != 0)
            return false;
    return true;
}

} // namespace

class tst_WheelSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boundMatchesHandComputation_data();
    void boundMatchesHandComputation();
    void reachesKnownOptimum_data();
    void reachesKnownOptimum();
    void everyResultIsASoundWheel_data();
    void everyResultIsASoundWheel();
    void sameSeedSameWheel();
    void refusesBadSpecs_data();
    void refusesBadSpecs();
    void stopFlagEndsTheSearchKeepingTheBest();
    void progressReportsTheBestSoFar();
    void verifierSeesTheResultAndCanRejectIt();
    void countsHolesExhaustively();
    void budgetAndStopEndEveryPhase_data();
    void budgetAndStopEndEveryPhase();
    void joinsSmallerWheels();
    void startsFromGivenLines();
    void namesAndWritesWheels();
};

void tst_WheelSearch::boundMatchesHandComputation_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("m");
    QTest::addColumn<qulonglong>("bound");
    // Coverings: the Schönheim bound ceil(v/k ceil((v-1)/(k-1) ...)).
    QTest::addRow("C(7,3,2)") << 7 << 3 << 2 << 2 << 7ULL;
    QTest::addRow("C(9,3,2)") << 9 << 3 << 2 << 2 << 12ULL;
    QTest::addRow("C(12,6,3)") << 12 << 6 << 3 << 3 << 14ULL;
    QTest::addRow("C(16,6,4)") << 16 << 6 << 4 << 4 << 144ULL;
    QTest::addRow("C(49,6,3)") << 49 << 6 << 3 << 3 << 948ULL;
    QTest::addRow("C(60,9,9)") << 60 << 9 << 9 << 9 << 14783142660ULL; // every 9-subset is a line
    // t = 1: the lines must leave out at most m-1 numbers: ceil((v-m+1)/k).
    QTest::addRow("1if6-6-49") << 49 << 6 << 1 << 6 << 8ULL;
    // t = 2: Turán's theorem; 49 numbers in 5 parts of 10,10,10,10,9 leave 216 pairs, 15 a line.
    QTest::addRow("2if6-6-49") << 49 << 6 << 2 << 6 << 15ULL;
    // Counting: one line of 6 meets all 84 6-subsets of 9 numbers in 3 or more.
    QTest::addRow("3if6-6-9") << 9 << 6 << 3 << 6 << 1ULL;
    // Turán recursion for triples from T(6,6,3) = 1: 84 lines beat the counting bound of 54.
    QTest::addRow("3if6-6-49") << 49 << 6 << 3 << 6 << 84ULL;
    QTest::addRow("4if6-6-20") << 20 << 6 << 4 << 6 << 30ULL;
}

void tst_WheelSearch::boundMatchesHandComputation()
{
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(qulonglong, bound);
    QCOMPARE(qulonglong(wheelsearch::schoenheimBound(v, k, t, m)), bound);
}

void tst_WheelSearch::reachesKnownOptimum_data()
{
    QTest::addColumn<SearchSpec>("wheel");
    QTest::addColumn<int>("optimum");
    // Optima that equal the bound, so the search ends as soon as it finds them.
    QTest::addRow("C(7,3,2) Fano plane") << spec(7, 3, 2, 2) << 7;
    QTest::addRow("C(9,3,2) affine plane") << spec(9, 3, 2, 2) << 12;
    QTest::addRow("C(10,4,3)") << spec(10, 4, 3, 3) << 30;
    QTest::addRow("C(11,5,4)") << spec(11, 5, 4, 4) << 66;
    QTest::addRow("3if6-6-9 one line") << spec(9, 6, 3, 6) << 1;
    QTest::addRow("1if6-6-20 three lines") << spec(20, 6, 1, 6) << 3;
    QTest::addRow("6if6-6-8 full wheel") << spec(8, 6, 6, 6) << 28;
}

void tst_WheelSearch::reachesKnownOptimum()
{
    QFETCH(SearchSpec, wheel);
    QFETCH(int, optimum);
    const wheelsearch::SearchResult result = wheelsearch::search(wheel);
    QCOMPARE(int(result.lines.size()), optimum);
    QVERIFY(result.reachedBound);
    QVERIFY(!result.stopped);
    QCOMPARE(holesByRecursion(result.lines, wheel.numbers, wheel.t, wheel.m), 0LL);
}

void tst_WheelSearch::everyResultIsASoundWheel_data()
{
    QTest::addColumn<SearchSpec>("wheel");
    // Short budgets that end far from the bound, over the kinds of guarantee and line sizes.
    QTest::addRow("C(14,6,3)") << spec(14, 6, 3, 3, 0.3);
    QTest::addRow("C(12,6,4)") << spec(12, 6, 4, 4, 0.3);
    QTest::addRow("3if4-6-15") << spec(15, 6, 3, 4, 0.3);
    QTest::addRow("4if6-6-14") << spec(14, 6, 4, 6, 0.3);
    QTest::addRow("5if6-6-11") << spec(11, 6, 5, 6, 0.3);
    QTest::addRow("2if5-3-12") << spec(12, 3, 2, 5, 0.3);
    QTest::addRow("5if9-9-13") << spec(13, 9, 5, 9, 0.3);
    QTest::addRow("3if6-6-22 one thread") << spec(22, 6, 3, 6, 0.3, 7, 1);
}

void tst_WheelSearch::everyResultIsASoundWheel()
{
    QFETCH(SearchSpec, wheel);
    const wheelsearch::SearchResult result = wheelsearch::search(wheel);
    QVERIFY(!result.lines.empty());
    QVERIFY(linesAreSound(result.lines, wheel));
    QCOMPARE(holesByRecursion(result.lines, wheel.numbers, wheel.t, wheel.m), 0LL);
    QVERIFY(result.lines.size() >= result.bound);
    QVERIFY(result.lines.size() <= result.greedySize);
    for (std::size_t i = 1; i < result.lines.size(); ++i)
        QVERIFY(result.lines[i - 1] != result.lines[i]);
}

void tst_WheelSearch::sameSeedSameWheel()
{
    // Ended by the bound: the same wheel whatever the machine does meanwhile.
    const SearchSpec byBound = spec(11, 5, 4, 4, 30, 42);
    const auto first = wheelsearch::search(byBound);
    QVERIFY(first.reachedBound);
    QCOMPARE(wheelsearch::search(byBound).lines, first.lines);

    // Ended by a step budget, far from the bound.
    SearchSpec bySteps = spec(16, 6, 3, 3, 60, 5);
    bySteps.maxSteps = 20000;
    const auto a = wheelsearch::search(bySteps);
    const auto b = wheelsearch::search(bySteps);
    QVERIFY(!a.reachedBound);
    QCOMPARE(b.lines, a.lines);
    QCOMPARE(b.steps, a.steps);

    bySteps.seed = 6;
    QVERIFY(wheelsearch::search(bySteps).lines != a.lines);
}

void tst_WheelSearch::refusesBadSpecs_data()
{
    QTest::addColumn<SearchSpec>("wheel");
    QTest::addColumn<QString>("text");
    QTest::addRow("N over 60") << spec(61, 6, 3, 6) << "N must lie between 3 and 60";
    QTest::addRow("N under 3") << spec(2, 3, 1, 1) << "N must lie between 3 and 60";
    QTest::addRow("line size 2") << spec(10, 2, 1, 2) << "line size must lie between 3 and 9";
    QTest::addRow("line size 10") << spec(20, 10, 3, 3) << "line size must lie between 3 and 9";
    QTest::addRow("line size over N") << spec(5, 6, 3, 3) << "cannot exceed the count of numbers";
    QTest::addRow("t 0") << spec(20, 6, 0, 3) << "guaranteed match must lie between 1 and the line size";
    QTest::addRow("t over k") << spec(20, 6, 7, 7) << "guaranteed match must lie between 1 and the line size";
    QTest::addRow("m under t") << spec(20, 6, 4, 3) << "drawn count m must lie between";
    QTest::addRow("m 10") << spec(20, 6, 3, 10) << "drawn count m must lie between";
    QTest::addRow("m over N") << spec(8, 6, 3, 9) << "drawn count m must lie between";
    QTest::addRow("no time") << spec(20, 6, 3, 3, 0) << "time budget must be a positive number";
    QTest::addRow("no threads") << spec(20, 6, 3, 3, 1, 1, 0) << "runs on 1 to 64 threads";
    QTest::addRow("too many draws") << spec(60, 6, 3, 7) << "Too many draws to search: 7 of 60 numbers";
    SearchSpec badStart = spec(12, 6, 3, 6);
    badStart.start = {0b111111, 0b11111};
    QTest::addRow("start line of 5") << badStart << "Every line of the start must hold 6 of the 12 numbers";
    badStart.start = {0b111111ULL << 7};
    QTest::addRow("start line past N") << badStart << "Every line of the start must hold 6 of the 12 numbers";
}

void tst_WheelSearch::refusesBadSpecs()
{
    QFETCH(SearchSpec, wheel);
    QFETCH(QString, text);
    try {
        wheelsearch::search(wheel);
        QFAIL("no exception");
    } catch (const std::invalid_argument &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(text), error.what());
    }
}

void tst_WheelSearch::stopFlagEndsTheSearchKeepingTheBest()
{
    // A size the search cannot reach within its minute: only the stop flag ends it.
    std::atomic<bool> stop{false};
    int reports = 0;
    const auto result = wheelsearch::search(
        spec(16, 6, 3, 3, 60),
        [&](const wheelsearch::Progress &p) {
            if (p.bestSize != 0 && ++reports == 3)
                stop = true;
        },
        &stop);
    QVERIFY(result.stopped);
    QVERIFY(result.seconds < 30);
    QVERIFY(!result.lines.empty());
    QCOMPARE(holes(16, result.lines, 3, 3), 0ULL);

    // Set before the start: nothing, not even a start, is made.
    std::atomic<bool> early{true};
    const auto none = wheelsearch::search(spec(40, 6, 3, 6, 60), {}, &early);
    QVERIFY(none.stopped);
    QVERIFY(none.lines.empty());
}

void tst_WheelSearch::progressReportsTheBestSoFar()
{
    std::vector<wheelsearch::Progress> reports;
    const auto result =
        wheelsearch::search(spec(18, 6, 4, 4, 0.5), [&](const wheelsearch::Progress &p) { reports.push_back(p); });
    QVERIFY(!reports.empty());
    QCOMPARE(reports.back().bestSize, result.lines.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        QCOMPARE(reports[i].bound, result.bound);
        if (i > 0) {
            QVERIFY(reports[i].elapsed >= reports[i - 1].elapsed);
            if (reports[i - 1].bestSize != 0)
                QVERIFY(reports[i].bestSize <= reports[i - 1].bestSize);
        }
        if (reports[i].bestSize != 0)
            QVERIFY(reports[i].currentSize <= reports[i].bestSize);
    }
}

void tst_WheelSearch::verifierSeesTheResultAndCanRejectIt()
{
    std::vector<LineMask> seen;
    const auto accepted =
        wheelsearch::search(spec(9, 3, 2, 2), {}, nullptr, [&](const auto &lines, const SearchSpec &s) {
            seen = lines;
            return s.numbers == 9;
        });
    QCOMPARE(seen, accepted.lines);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, wheelsearch::search(spec(9, 3, 2, 2), {}, nullptr,
                                                                   [](const auto &, const auto &) { return false; }));
}

void tst_WheelSearch::budgetAndStopEndEveryPhase_data()
{
    QTest::addColumn<SearchSpec>("wheel");
    QTest::addColumn<double>("stopAt"); // seconds after which the stop flag is set; 0: never
    QTest::addColumn<bool>("complete");
    // Starts far beyond their budgets: a lotto design begins from a join of quickly searched halves, a
    // covering's greedy start settles for cheaper lines.
    QTest::addRow("3if6-6-60, 1 s") << spec(60, 6, 3, 6, 1) << 0.0 << true;
    QTest::addRow("4if4-6-50, 0.5 s") << spec(50, 6, 4, 4, 0.5) << 0.0 << true;
    // Ctrl+C after the deadline still ends the start.
    QTest::addRow("3if6-6-60, stopped") << spec(60, 6, 3, 6, 0.2) << 0.3 << false;
    QTest::addRow("4if4-6-50, stopped") << spec(50, 6, 4, 4, 0.05) << 0.1 << false;
}

void tst_WheelSearch::budgetAndStopEndEveryPhase()
{
    QFETCH(SearchSpec, wheel);
    QFETCH(double, stopAt);
    QFETCH(bool, complete);
    std::atomic<bool> stop{false};
    const auto result = wheelsearch::search(
        wheel,
        [&](const wheelsearch::Progress &p) {
            if (stopAt > 0 && p.elapsed >= stopAt)
                stop = true;
        },
        &stop, wheelsearch::guaranteeHolds);
    // Far below what these starts took at full care (tens of seconds); the figures are in the benchmark.
    QVERIFY2(result.seconds < 30, qPrintable(QString::number(result.seconds)));
    // Only a stop makes a stopped result. A stop may also come with the last report, after the work ended, so a
    // stop case is not always stopped.
    if (result.stopped)
        QVERIFY(stop.load());
    if (stopAt == 0)
        QVERIFY(!result.stopped);
    if (complete)
        QVERIFY(!result.lines.empty());
    if (!result.lines.empty())
        QVERIFY(linesAreSound(result.lines, wheel));
}

void tst_WheelSearch::countsHolesExhaustively()
{
    // No lines: every draw is a hole.
    QCOMPARE(holes(10, {}, 2, 3), 120ULL);
    QVERIFY(!wheelsearch::guaranteeHolds({}, spec(10, 6, 2, 3)));
    // One line 1..6 of 10 numbers, "3 if 4": the draws with at most 2 of 1..6 fail.
    const std::vector<LineMask> line{0b111111};
    QCOMPARE(holes(10, line, 3, 4), 1ULL + 6 * 4 + 15 * 6);
    QCOMPARE(holes(10, line, 3, 4), std::uint64_t(holesByRecursion(line, 10, 3, 4)));
    QVERIFY(wheelsearch::guaranteeHolds(line, spec(10, 6, 5, 5)) == false);
    QVERIFY(wheelsearch::guaranteeHolds(line, spec(6, 6, 5, 5)));
    // Draws from the top numbers count too.
    QCOMPARE(holes(60, {LineMask(0b111) << 57}, 3, 3), 34219ULL);
}

void tst_WheelSearch::joinsSmallerWheels()
{
    // Parts of at most a line's size need one line each: 6 + 6 numbers, "3 if 3" and "3 if 4".
    const auto none = [](int, int) { return std::vector<LineMask>{}; };
    const auto twelve = wheelsearch::joinParts(spec(12, 6, 3, 6), none);
    QCOMPARE(twelve.size(), std::size_t(2));
    QCOMPARE(holesByRecursion(twelve, 12, 3, 6), 0LL);

    // "3 if 5" on 14 numbers from two "3 if 3" wheels on 7, each four lines: every 5 drawn numbers put 3
    // in one half. The lookup's lines sit at positions 1..7 and are moved for the second half.
    std::vector<std::pair<int, int>> asked;
    const std::vector<LineMask> sevenThree{0b0111111, 0b1011111, 0b1101111, 0b1110111};
    const auto joined = wheelsearch::joinParts(spec(14, 6, 3, 5), [&](int n, int m) {
        asked.emplace_back(n, m);
        return n == 7 && m == 3 ? sevenThree : std::vector<LineMask>{};
    });
    QCOMPARE(joined.size(), std::size_t(8));
    QCOMPARE(holesByRecursion(joined, 14, 3, 5), 0LL);
    QVERIFY(std::find(asked.begin(), asked.end(), std::pair(7, 3)) != asked.end());

    // No split when m + 1 < 2t: "4 if 6" cannot put 4 in one of two parts.
    QVERIFY(wheelsearch::joinParts(spec(14, 6, 4, 6), none).empty());
    // A lookup that answers with lines of the wrong kind is ignored.
    QVERIFY(wheelsearch::joinParts(spec(14, 6, 3, 5), [](int, int) { return std::vector<LineMask>{0b111}; }).empty());
}

void tst_WheelSearch::startsFromGivenLines()
{
    // A sound start is never made worse; one that leaves draws open is completed.
    SearchSpec given = spec(14, 6, 3, 5, 0.3);
    given.start = wheelsearch::joinParts(given, [](int n, int m) {
        return n == 7 && m == 3 ? std::vector<LineMask>{0b0111111, 0b1011111, 0b1101111, 0b1110111}
                                : std::vector<LineMask>{};
    });
    const auto fromJoin = wheelsearch::search(given);
    QVERIFY(fromJoin.lines.size() <= given.start.size());
    QCOMPARE(fromJoin.greedySize, given.start.size());
    QCOMPARE(holesByRecursion(fromJoin.lines, 14, 3, 5), 0LL);

    given.start.resize(3);
    const auto completed = wheelsearch::search(given);
    QCOMPARE(holesByRecursion(completed.lines, 14, 3, 5), 0LL);
}

void tst_WheelSearch::namesAndWritesWheels()
{
    QCOMPARE(wheelsearch::wheelName(spec(20, 6, 3, 6)), std::string("3if6-6-20"));
    QCOMPARE(wheelsearch::wheelName(spec(49, 9, 5, 7)), std::string("5if7-9-49"));
    std::ostringstream out;
    wheelsearch::writeWheel(out, {0b10000000011ULL, LineMask(0b111) << 57});
    QCOMPARE(out.str(), std::string("1 2 11\r\n58 59 60\r\n"));

    const auto full = wheelsearch::fullWheel(8, 6);
    QCOMPARE(full.size(), std::size_t(28));
    QCOMPARE(wheelsearch::wheelText({full.front(), full.back()}), std::string("1 2 3 4 5 6\r\n3 4 5 6 7 8\r\n"));
}

QTEST_GUILESS_MAIN(tst_WheelSearch)
#include "tst_WheelSearch.moc"
