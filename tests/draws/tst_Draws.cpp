// SPDX-License-Identifier: GPL-3.0-or-later
// The games table, draws and lines as masks, the tier counting against a naive count, the back-test against
// one check a draw, the results lines and the CSV history with its store.
#include "core/TessarayError.h"
#include "draws/BackTest.h"
#include "draws/DrawCheck.h"
#include "draws/DrawHistory.h"
#include "draws/HistoryStore.h"
#include "draws/ResultLines.h"
#include "tests/support/LineLists.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace draws;

namespace {

// Random distinct numbers from 1..pool.
std::vector<int> pick(std::mt19937 &random, int pool, int count, const std::vector<int> &avoid = {})
{
    std::vector<int> numbers;
    while (int(numbers.size()) < count) {
        const int n = int(random() % unsigned(pool)) + 1;
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end() &&
            std::find(avoid.begin(), avoid.end(), n) == avoid.end())
            numbers.push_back(n);
    }
    return numbers;
}

Mask maskOf(const std::vector<int> &numbers)
{
    Mask mask = 0;
    for (int n : numbers)
        mask |= bit(n);
    return mask;
}

// The tier the naive way: the numbers as lists, every tier looked at.
int naiveTier(const Game &game, const std::vector<int> &line, const std::vector<int> &drawn,
              const std::vector<int> &bonus, const std::vector<int> &extras)
{
    int matched = 0;
    for (int n : line)
        matched += std::count(drawn.begin(), drawn.end(), n) ? 1 : 0;
    int bonusMatched = 0;
    if (game.bonusKind == BonusKind::SamePool)
        bonusMatched = std::count(line.begin(), line.end(), bonus.front()) ? 1 : 0;
    else if (game.bonusKind == BonusKind::SecondPool)
        for (int n : extras)
            bonusMatched += std::count(bonus.begin(), bonus.end(), n) ? 1 : 0;
    int best = -1;
    for (size_t t = 0; t < game.tiers.size(); ++t) {
        const Tier &tier = game.tiers[t];
        if (tier.matched == matched && tier.bonus <= bonusMatched &&
            (best < 0 || tier.bonus > game.tiers[size_t(best)].bonus))
            best = int(t);
    }
    return best;
}

QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const TessarayError &error) {
        return error.text();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class tst_Draws : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyGameIsSound();
    void tierOfALine_data();
    void tierOfALine();
    void countingAgreesWithANaiveCount_data();
    void countingAgreesWithANaiveCount();
    void backTestAgreesWithOneCheckADraw_data();
    void backTestAgreesWithOneCheckADraw();
    void outcomeInWords();
    void badDraws_data();
    void badDraws();
    void resultLines_data();
    void resultLines();
    void historyReadsAndDetects_data();
    void historyReadsAndDetects();
    void historyRefusesBadRows_data();
    void historyRefusesBadRows();
    void storeMergesWholeOrNothing();
    void importsAtOnceKeepEveryDraw_data();
    void importsAtOnceKeepEveryDraw();
    void importWaitsForTheHolderOfTheFile_data();
    void importWaitsForTheHolderOfTheFile();
};

void tst_Draws::everyGameIsSound()
{
    std::set<std::string> ids;
    for (const Game &game : games()) {
        QVERIFY2(gameProblem(game).isEmpty(), qPrintable(gameProblem(game)));
        QVERIFY(ids.insert(game.id).second);
        QCOMPARE(findGame(QString::fromStdString(game.id).toUpper()), &game);
        QCOMPARE(findGame(game.displayName()), &game);
    }
    QCOMPARE(defaultGame().id, std::string("belgian-lotto"));
    QCOMPARE(findGame(u"no such game"), nullptr);
    QVERIFY(errorOf([] { gameNamed(u"lotto 7"); }).contains(QStringLiteral("belgian-lotto")));
    // Sound rows only: a tier beyond the draw is caught.
    Game bad = defaultGame();
    bad.tiers.push_back({7, 0, "7"});
    QVERIFY(!gameProblem(bad).isEmpty());
    bad = defaultGame();
    bad.tiers.push_back({6, 0, "six again"});
    QVERIFY(!gameProblem(bad).isEmpty());
}

void tst_Draws::tierOfALine_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("matched");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<QString>("tier");
    QTest::addRow("six") << "belgian-lotto" << 6 << 0 << "6";
    // A line of seven numbers may hold all six and the bonus: the six win, there is no "6 + bonus".
    QTest::addRow("six and the bonus") << "belgian-lotto" << 6 << 1 << "6";
    QTest::addRow("five and the bonus") << "belgian-lotto" << 5 << 1 << "5 + bonus";
    QTest::addRow("five") << "belgian-lotto" << 5 << 0 << "5";
    QTest::addRow("two and the bonus") << "belgian-lotto" << 2 << 1 << "2 + bonus";
    QTest::addRow("two") << "belgian-lotto" << 2 << 0 << "";
    QTest::addRow("none") << "belgian-lotto" << 0 << 1 << "";
    QTest::addRow("5 + 2") << "pick5-plus2" << 5 << 2 << "5 + 2";
    QTest::addRow("5 + 1") << "pick5-plus2" << 5 << 1 << "5 + 1";
    QTest::addRow("1 + 2") << "pick5-plus2" << 1 << 2 << "1 + 2";
    QTest::addRow("1 + 1") << "pick5-plus2" << 1 << 1 << "";
    QTest::addRow("2 + 0") << "pick5-plus2" << 2 << 0 << "2";
}

void tst_Draws::tierOfALine()
{
    QFETCH(QString, game);
    QFETCH(int, matched);
    QFETCH(int, bonus);
    QFETCH(QString, tier);
    const Game &g = gameNamed(game);
    const int t = g.tierOf(matched, bonus);
    QCOMPARE(t < 0 ? QString() : g.tierName(t), tier);
    QCOMPARE(TierTable(g).tierOf(matched, bonus), t);
}

void tst_Draws::countingAgreesWithANaiveCount_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("lineSize");
    QTest::addColumn<int>("extras");
    QTest::addColumn<int>("pool"); // the lines' numbers come from 1..pool: a small one makes many wins
    QTest::addRow("same-pool bonus, lines of 6") << "belgian-lotto" << 6 << 0 << 12;
    QTest::addRow("same-pool bonus, lines of 9") << "belgian-lotto" << 9 << 0 << 14;
    QTest::addRow("same-pool bonus, whole pool") << "belgian-lotto" << 6 << 0 << 45;
    QTest::addRow("second pool, two played") << "pick5-plus2" << 5 << 2 << 10;
    QTest::addRow("second pool, one played") << "pick5-plus2" << 7 << 1 << 12;
    QTest::addRow("second pool, none played") << "pick5-plus2" << 5 << 0 << 9;
}

void tst_Draws::countingAgreesWithANaiveCount()
{
    QFETCH(QString, game);
    QFETCH(int, lineSize);
    QFETCH(int, extras);
    QFETCH(int, pool);
    const Game &g = gameNamed(game);
    std::mt19937 random(20261213u + unsigned(lineSize * 7 + extras * 3 + pool));
    for (int round = 0; round < 40; ++round) {
        std::vector<std::vector<int>> lines;
        Tickets tickets;
        for (int i = 0; i < 300; ++i) {
            lines.push_back(pick(random, pool, lineSize));
            tickets.lines.push_back(maskOf(lines.back()));
        }
        const std::vector<int> played = extras ? pick(random, g.bonusPool, extras) : std::vector<int>{};
        tickets.extras = makeExtras(g, played);
        // Draws from the lines' part of the pool now and then, so that the high tiers come up too.
        const int drawPool = round % 2 ? std::max(pool, g.drawn + 1) : g.pool;
        const std::vector<int> drawn = pick(random, drawPool, g.drawn);
        const std::vector<int> bonus = g.bonusKind == BonusKind::SamePool ? pick(random, drawPool, 1, drawn)
                                                                          : pick(random, g.bonusPool, g.bonusCount);
        const Draw draw = makeDraw(g, drawn, bonus);
        const CheckResult result = checkDraw(g, draw, tickets);

        std::vector<std::uint64_t> perTier(g.tiers.size(), 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int tier = naiveTier(g, lines[i], drawn, bonus, played);
            QCOMPARE(int(result.lineTiers[i]), tier);
            if (tier >= 0)
                ++perTier[size_t(tier)];
        }
        QCOMPARE(result.linesPerTier, perTier);
        // The best line: no other line has a better tier, or the same tier and more numbers matched.
        const auto rank = [&](size_t i) {
            const int t = result.lineTiers[i];
            return std::pair(t < 0 ? -1 : 1000 - t, std::popcount(tickets.lines[i] & draw.numbers));
        };
        for (size_t i = 0; i < lines.size(); ++i)
            QVERIFY(rank(i) <= rank(size_t(result.bestLine)));
    }
}

void tst_Draws::backTestAgreesWithOneCheckADraw_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("threads");
    // Enough draws that the threads asked for start (a thread wants some work), and a count that leaves
    // the last chunk short.
    QTest::addColumn<int>("drawCount");
    QTest::addRow("same pool, one thread") << "belgian-lotto" << 1 << 120;
    QTest::addRow("same pool, three threads") << "belgian-lotto" << 3 << 701;
    QTest::addRow("second pool, two threads") << "pick5-plus2" << 2 << 403;
}

void tst_Draws::backTestAgreesWithOneCheckADraw()
{
    QFETCH(QString, game);
    QFETCH(int, threads);
    QFETCH(int, drawCount);
    const Game &g = gameNamed(game);
    std::mt19937 random(7);
    Tickets tickets;
    for (int i = 0; i < 2000; ++i)
        tickets.lines.push_back(maskOf(pick(random, 15, g.drawn)));
    if (g.bonusKind == BonusKind::SecondPool)
        tickets.extras = makeExtras(g, {3, 7});
    std::vector<Draw> history;
    for (int d = 0; d < drawCount; ++d) {
        const std::vector<int> drawn = pick(random, d % 3 ? 16 : g.pool, g.drawn);
        Draw draw = makeDraw(g, drawn,
                             g.bonusKind == BonusKind::SamePool ? pick(random, 16, 1, drawn)
                                                                : pick(random, g.bonusPool, g.bonusCount));
        draw.date = QDate(2020, 1, 1).addDays(d * 3);
        history.push_back(draw);
    }
    const BackTestResult result = backTest(g, tickets, history, threads);
    QCOMPARE(result.draws.size(), history.size());
    std::vector<std::uint64_t> lines(g.tiers.size(), 0), drawsWon(g.tiers.size(), 0);
    for (size_t d = 0; d < history.size(); ++d) {
        const CheckResult one = checkDraw(g, history[d], tickets);
        const BackTestDraw &row = result.draws[d];
        QCOMPARE(row.date, history[d].date);
        int best = 0;
        for (Mask line : tickets.lines)
            best = std::max(best, std::popcount(line & history[d].numbers));
        QCOMPARE(row.best, best);
        for (size_t t = 0; t < g.tiers.size(); ++t) {
            QCOMPARE(std::uint64_t(row.linesPerTier[t]), one.linesPerTier[t]);
            lines[t] += one.linesPerTier[t];
            drawsWon[t] += one.linesPerTier[t] ? 1 : 0;
        }
        const auto firstWon =
            std::find_if(one.linesPerTier.begin(), one.linesPerTier.end(), [](std::uint64_t n) { return n > 0; });
        QCOMPARE(row.bestTier, firstWon == one.linesPerTier.end() ? -1 : int(firstWon - one.linesPerTier.begin()));
    }
    QCOMPARE(result.linesPerTier, lines);
    QCOMPARE(result.drawsPerTier, drawsWon);
}

void tst_Draws::outcomeInWords()
{
    const Game &g = defaultGame();
    const Draw draw = makeDraw(g, {3, 7, 12, 19, 25, 33}, {41});
    Tickets tickets;
    for (const auto &line : std::vector<std::vector<int>>{{3, 7, 12, 19, 40, 41},
                                                          {3, 7, 12, 19, 41, 44},
                                                          {3, 7, 12, 1, 2, 4},
                                                          {3, 7, 25, 5, 6, 8},
                                                          {1, 2, 4, 5, 6, 8}})
        tickets.lines.push_back(maskOf(line));
    CheckResult result = checkDraw(g, draw, tickets);
    QCOMPARE(describeOutcome(g, result), QStringLiteral("2 lines with 4 + bonus, 2 with 3"));
    QCOMPARE(result.bestLine, 0);
    tickets.lines.resize(1);
    QCOMPARE(describeOutcome(g, checkDraw(g, draw, tickets)), QStringLiteral("1 line with 4 + bonus"));
    tickets.lines = {maskOf({1, 2, 4, 5, 6, 7})};
    QCOMPARE(describeOutcome(g, checkDraw(g, draw, tickets)),
             QStringLiteral("No winning line among 1; the best matches 1 number"));
}

void tst_Draws::badDraws_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("message");
    QTest::addRow("off the pool") << "belgian-lotto"
                                  << "3 7 12 19 25 46"
                                  << "41"
                                  << "46 is off the pool (1 to 45)";
    QTest::addRow("zero") << "belgian-lotto"
                          << "0 7 12 19 25 33"
                          << "41"
                          << "0 is off the pool";
    QTest::addRow("twice") << "belgian-lotto"
                           << "3 7 12 19 25 7"
                           << "41"
                           << "7 is given twice";
    QTest::addRow("bonus drawn") << "belgian-lotto"
                                 << "3 7 12 19 25 33"
                                 << "33"
                                 << "The bonus 33 is among the drawn";
    QTest::addRow("bonus off the pool") << "belgian-lotto"
                                        << "3 7 12 19 25 33"
                                        << "50"
                                        << "50 is off the pool";
    QTest::addRow("too few") << "belgian-lotto"
                             << "3 7 12 19 25"
                             << "41"
                             << "draws 6 numbers, not 5";
    QTest::addRow("too many") << "belgian-lotto"
                              << "3 7 12 19 25 33 34"
                              << "41"
                              << "draws 6 numbers, not 7";
    QTest::addRow("no bonus") << "belgian-lotto"
                              << "3 7 12 19 25 33"
                              << ""
                              << "draws 1 bonus number, not 0";
    QTest::addRow("not a number") << "belgian-lotto"
                                  << "3 7 x 19 25 33"
                                  << "41"
                                  << "'x' is not a valid integer value";
    QTest::addRow("second pool off") << "pick5-plus2"
                                     << "1 2 3 4 5"
                                     << "3 13"
                                     << "13 is off the second pool (1 to 12)";
    QTest::addRow("second pool twice") << "pick5-plus2"
                                       << "1 2 3 4 5"
                                       << "3 3"
                                       << "3 is given twice";
    QTest::addRow("second pool count") << "pick5-plus2"
                                       << "1 2 3 4 5"
                                       << "3"
                                       << "draws 2 bonus numbers, not 1";
}

void tst_Draws::badDraws()
{
    QFETCH(QString, game);
    QFETCH(QString, numbers);
    QFETCH(QString, bonus);
    QFETCH(QString, message);
    const QString error = errorOf([&] { makeDraw(gameNamed(game), parseNumberList(numbers), parseNumberList(bonus)); });
    QVERIFY2(error.contains(message), qPrintable(error));
}

void tst_Draws::resultLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message"); // empty: read
    QTest::addRow("good") << QStringList{"1 2 3 4 5 6", "40  41\t42 43 44 45", "1 2 3 4 5 6 7 8 9"} << "";
    QTest::addRow("word") << QStringList{"1 2 3 4 5 6", "1 2 x 4 5 6"}
                          << "Line 2 of results.txt is not a line of numbers: \"x\" is not a number.";
    QTest::addRow("off the pool") << QStringList{"1 2 3 4 5 46"}
                                  << "Line 1 of results.txt names 46, off the pool of the Belgian Lotto (1 to 45).";
    QTest::addRow("long number") << QStringList{"1 2 3 4 5 123456"} << "names 123456, off the pool";
    QTest::addRow("twice") << QStringList{"1 2 3", "1 2 3 4 4 6"} << "Line 2 of results.txt names 4 twice.";
    QTest::addRow("too short") << QStringList{"1 2"}
                               << "Line 1 of results.txt holds 2 numbers; a results line holds 3 to 9.";
    QTest::addRow("too long") << QStringList{"1 2 3 4 5 6 7 8 9 10"} << "holds 10 numbers";
    QTest::addRow("empty") << QStringList{"1 2 3", ""} << "Line 2 of results.txt is empty";
    QTest::addRow("negative") << QStringList{"1 2 -3"} << "\"-3\" is not a number";
}

void tst_Draws::resultLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    // Lines that came with their numbers (as Generate makes them) read the same, faults and all.
    for (const bool withNumbers : {false, true}) {
        LineList list = linesOf(lines);
        if (withNumbers) {
            list.clear();
            for (const QString &line : lines) {
                Mask numbers = 0;
                bool fit = true;
                for (const QString &piece : line.simplified().split(u' ', Qt::SkipEmptyParts)) {
                    const int n = piece.toInt();
                    fit = fit && n >= 1 && n <= 64 && !(numbers & bit(n));
                    numbers |= fit ? bit(n) : 0;
                }
                list.append(line.toStdString(), fit ? numbers : 0);
            }
        }
        const QString error = errorOf([&] {
            const std::vector<Mask> masks = readResultLines(list, defaultGame(), QStringLiteral("results.txt"));
            QCOMPARE(qsizetype(masks.size()), lines.size());
            for (qsizetype i = 0; i < lines.size(); ++i)
                QCOMPARE(formatNumbers(masks[size_t(i)]), lines[i].simplified());
        });
        QVERIFY2(message.isEmpty() ? error == QStringLiteral("<no error>") : error.contains(message),
                 qPrintable(error));
    }
}

void tst_Draws::historyReadsAndDetects_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QStringList>("draws"); // "date: numbers + bonus"
    QTest::addRow("iso, comma, header") << "belgian-lotto"
                                        << QByteArray(
                                               "date,n1,n2,n3,n4,n5,n6,bonus\r\n2024-03-07,33,7,12,19,25,3,41\r\n"
                                               "2024-03-09,1,2,3,4,5,6,7\r\n")
                                        << "comma" << true << "yyyy-mm-dd"
                                        << QStringList{"2024-03-07: 3 7 12 19 25 33 + 41",
                                                       "2024-03-09: 1 2 3 4 5 6 + 7"};
    QTest::addRow("day first, semicolon, quotes, BOM, blank lines")
        << "belgian-lotto"
        << QByteArray("\xEF\xBB\xBF\"Datum\";\"B1\";\"B2\";\"B3\";\"B4\";\"B5\";\"B6\";\"Bonus\"\n\n"
                      "\"13/03/2024\";\"1\";\"2\";\"3\";\"4\";\"5\";\"6\";\"7\"\n  \n1/4/2024;8;9;10;11;12;13;14\n")
        << "semicolon" << true << "dd/mm/yyyy"
        << QStringList{"2024-03-13: 1 2 3 4 5 6 + 7", "2024-04-01: 8 9 10 11 12 13 + 14"};
    QTest::addRow("month first, tab, no header")
        << "belgian-lotto" << QByteArray("03/13/2024\t1\t2\t3\t4\t5\t6\t7\r04/01/2024\t8\t9\t10\t11\t12\t13\t14\t\r")
        << "tab" << false << "mm/dd/yyyy"
        << QStringList{"2024-03-13: 1 2 3 4 5 6 + 7", "2024-04-01: 8 9 10 11 12 13 + 14"};
    QTest::addRow("dots, bar, the same row twice")
        << "belgian-lotto" << QByteArray("7.3.2024|1|2|3|4|5|6|7\n7.3.2024|1|2|3|4|5|6|7\n") << "bar" << false
        << "dd.mm.yyyy" << QStringList{"2024-03-07: 1 2 3 4 5 6 + 7"};
    QTest::addRow("compact, second pool")
        << "pick5-plus2" << QByteArray("20240307,50,2,3,4,5,12,1\n20240310,6,7,8,9,10,2,3\n") << "comma" << false
        << "yyyymmdd" << QStringList{"2024-03-07: 2 3 4 5 50 + 1 12", "2024-03-10: 6 7 8 9 10 + 2 3"};
}

void tst_Draws::historyReadsAndDetects()
{
    QFETCH(QString, game);
    QFETCH(QByteArray, csv);
    QFETCH(QString, separator);
    QFETCH(bool, header);
    QFETCH(QString, dateFormat);
    QFETCH(QStringList, draws);
    const Game &g = gameNamed(game);
    const History history = readHistory(csv, g, {}, QStringLiteral("/some/where/draws.csv"));
    QCOMPARE(separatorLabel(history.separator), separator);
    QCOMPARE(history.header, header);
    QCOMPARE(dateFormatLabel(history.dateFormat), dateFormat);
    QStringList got;
    for (const Draw &draw : history.draws)
        got << draw.date.toString(Qt::ISODate) + QStringLiteral(": ") + formatNumbers(draw.numbers) +
                   QStringLiteral(" + ") + formatNumbers(draw.bonus);
    QCOMPARE(got, draws);
    // What the program stores reads back the same.
    const LineList stored = historyLines(g, history.draws);
    QByteArray bytes;
    for (qsizetype i = 0; i < stored.count(); ++i)
        bytes += QByteArray(stored.utf8(i).data(), qsizetype(stored.utf8(i).size())) + "\r\n";
    QCOMPARE(readHistory(bytes, g, {}, QStringLiteral("stored.csv")).draws, history.draws);
}

void tst_Draws::historyRefusesBadRows_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");
    const QByteArray head = "date,n1,n2,n3,n4,n5,n6,bonus\n2024-03-07,1,2,3,4,5,6,7\n";
    QTest::addRow("missing number")
        << head + "2024-03-09,1,2,3,4,5,6\n"
        << "Line 3 of h.csv: 6 numbers after the date where a draw of the Belgian Lotto has "
           "7 numbers (6 drawn and the bonus): a number is missing.";
    QTest::addRow("extra number") << head + "2024-03-09,1,2,3,4,5,6,7,8\n"
                                  << "Line 3 of h.csv: 8 numbers after the date where a draw of the Belgian Lotto has "
                                     "7 numbers (6 drawn and the bonus): one number too many.";
    QTest::addRow("not a number") << head + "2024-03-09,1,2,3,four,5,6,7\n"
                                  << "Line 3 of h.csv: \"four\" is not a number.";
    QTest::addRow("off the pool") << head + "\n2024-03-09,1,2,3,4,5,66,7\n"
                                  << "Line 4 of h.csv: 66 is off the pool";
    QTest::addRow("twice") << head + "2024-03-09,1,2,3,4,5,5,7\n"
                           << "Line 3 of h.csv: 5 is given twice.";
    QTest::addRow("bonus drawn") << head + "2024-03-09,1,2,3,4,5,6,6\n"
                                 << "Line 3 of h.csv: The bonus 6 is among";
    QTest::addRow("bad date") << head + "2024-02-30,1,2,3,4,5,6,7\n"
                              << "Line 3 of h.csv: \"2024-02-30\" is not a date in the form yyyy-mm-dd.";
    QTest::addRow("same date, other numbers") << head + "2024-03-07,1,2,3,4,5,8,7\n"
                                              << "Line 3 of h.csv: the draw of 2024-03-07 is also on line 2";
    QTest::addRow("ambiguous dates") << QByteArray("01/02/2024,1,2,3,4,5,6,7\n") << "choose the date format";
    QTest::addRow("no separator") << QByteArray("2024-03-07 1 2 3 4 5 6 7\n") << "Line 1 of h.csv: no separator";
    QTest::addRow("header only") << QByteArray("date,n1,n2,n3,n4,n5,n6,bonus\n") << "h.csv holds no draws.";
    QTest::addRow("empty") << QByteArray() << "h.csv holds no draws.";
}

void tst_Draws::historyRefusesBadRows()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    const QString error = errorOf([&] { readHistory(csv, defaultGame(), {}, QStringLiteral("h.csv")); });
    QVERIFY2(error.contains(message), qPrintable(error));
    // A format given beats detection: the ambiguous dates read day first.
    if (message.contains(QStringLiteral("choose"))) {
        CsvOptions options;
        options.dateFormat = DateFormat::DayMonthYear;
        QCOMPARE(readHistory(csv, defaultGame(), options, QStringLiteral("h.csv")).draws.front().date,
                 QDate(2024, 2, 1));
    }
}

void tst_Draws::storeMergesWholeOrNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Game &g = defaultGame();
    const HistoryStore store(dir.filePath(QStringLiteral("Kelmora")), g);
    QCOMPARE(store.path(), dir.filePath(QStringLiteral("draws-belgian-lotto.csv")));
    QVERIFY(store.load().empty());

    const auto import = [&](const QByteArray &csv) {
        return store.import(readHistory(csv, g, {}, QStringLiteral("import.csv")));
    };
    HistoryStore::Outcome outcome = import("2024-03-09,1,2,3,4,5,6,7\n2024-03-07,8,9,10,11,12,13,14\n");
    QCOMPARE(outcome.added, 2);
    QCOMPARE(outcome.total, 2);
    outcome = import("2024-03-07,8,9,10,11,12,13,14\n2024-03-12,21,22,23,24,25,26,27\n");
    QCOMPARE(outcome.added, 1);
    QCOMPARE(outcome.known, 1);
    QCOMPARE(outcome.total, 3);
    std::vector<Draw> stored = store.load();
    QCOMPARE(stored.size(), size_t(3));
    QCOMPARE(stored.front().date, QDate(2024, 3, 7)); // in date order
    QCOMPARE(drawsBetween(stored, QDate(2024, 3, 8), QDate()).size(), size_t(2));
    QCOMPARE(drawsBetween(stored, QDate(), QDate(2024, 3, 9)).size(), size_t(2));

    // A conflicting row refuses the whole import: the new draw before it is not stored either.
    QFile file(store.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QString error = errorOf([&] { import("2024-03-20,1,2,3,4,5,6,7\n2024-03-09,1,2,3,4,5,6,8\n"); });
    QVERIFY2(error.contains(QStringLiteral("Line 2: the draw of 2024-03-09 is stored already")), qPrintable(error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    store.clear();
    QVERIFY(store.load().empty());
}

void tst_Draws::importsAtOnceKeepEveryDraw_data()
{
    QTest::addColumn<bool>("processes"); // else two threads
    QTest::addRow("two programs") << true;
    QTest::addRow("two threads") << false;
}

void tst_Draws::importsAtOnceKeepEveryDraw()
{
    QFETCH(bool, processes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Game &g = defaultGame();
    const QString storePath = dir.filePath(QStringLiteral("Kelmora"));
    constexpr int Imports = 15;
    // Each importer adds its own draws one import at a time, on every other day: each import reads the
    // file, adds a draw and writes it whole, while the other does the same.
    const auto importer = [&](int which) -> QString {
        const HistoryStore store(storePath, g);
        for (int i = 0; i < Imports; ++i) {
            const QDate date = QDate(2024, 1, 1).addDays(2 * i + which);
            const QString error = errorOf([&] {
                store.import(readHistory(date.toString(Qt::ISODate).toUtf8() + ",1,2,3,4,5,6,7\n", g, {},
                                         QStringLiteral("import.csv")));
            });
            if (error != QStringLiteral("<no error>"))
                return error;
        }
        return {};
    };
    QString otherError;
    if (processes) {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(importer(1).isEmpty() ? 0 : 1);
        QVERIFY(child > 0);
        const QString error = importer(0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        std::thread other([&] { otherError = importer(1); });
        const QString error = importer(0);
        other.join();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    }
    QCOMPARE(HistoryStore(storePath, g).load().size(), size_t(2 * Imports));
    QVERIFY(!QFile::exists(HistoryStore::pathFor(storePath, g) + QStringLiteral(".lock")));
}

void tst_Draws::importWaitsForTheHolderOfTheFile_data()
{
    QTest::addColumn<bool>("holderRuns"); // else the holder has ended, leaving its lock file behind
    QTest::addRow("held by a running program") << true;
    QTest::addRow("left by an ended program") << false;
}

void tst_Draws::importWaitsForTheHolderOfTheFile()
{
    QFETCH(bool, holderRuns);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Game &g = defaultGame();
    HistoryStore store(dir.filePath(QStringLiteral("Kelmora")), g);
    const QString lockPath = store.path() + QStringLiteral(".lock");
    QLockFile held(lockPath);
    if (holderRuns) {
        QVERIFY(held.tryLock(0));
    } else {
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile left(lockPath);
            ::_exit(left.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(lockPath));
    }
    int notices = 0;
    store.setWaitBound(300);
    store.setWaitNotice([&](int waited, int bound) {
        QVERIFY(waited >= 0 && waited <= bound);
        ++notices;
    });
    const QString error =
        errorOf([&] { store.import(readHistory("2024-03-09,1,2,3,4,5,6,7\n", g, {}, QStringLiteral("i.csv"))); });
    if (holderRuns) {
        QVERIFY2(error.contains(QStringLiteral("The draws of the Belgian Lotto are being changed by")) &&
                     error.contains(QStringLiteral("process %1").arg(::getpid())) &&
                     error.contains(QStringLiteral("nothing was changed")) && error.contains(lockPath),
                 qPrintable(error));
        QVERIFY(notices > 0);
        QVERIFY(!QFile::exists(store.path()));
        held.unlock();
    } else {
        QCOMPARE(error, QStringLiteral("<no error>"));
    }
    store.import(readHistory("2024-03-09,1,2,3,4,5,6,7\n", g, {}, QStringLiteral("i.csv")));
    QCOMPARE(store.load().size(), size_t(1));
}

QTEST_GUILESS_MAIN(tst_Draws)
#include "tst_Draws.moc"
