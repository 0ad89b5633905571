// SPDX-License-Identifier: GPL-3.0-or-later
// The exact designs of the catalogue, each checked by the analysis engine; the combining table on cells whose
// best combination is known by hand; and the entry point that picks the best wheel of every method.
#include "analysis/WheelAnalysis.h"
#include "tests/wheelsearch/SearchSpecs.h"
#include "wheelsearch/BestWheel.h"
#include "wheelsearch/Combining.h"
#include "wheelsearch/Designs.h"
#include "wheelsearch/OrbitDesign.h"

#include <QTest>

#include <atomic>
#include <bit>
#include <set>

using wheelsearch::LineMask;

namespace {

// Every line has k numbers among the v, no line twice, and the analysis engine finds the guarantee met.
bool soundWheel(const std::vector<LineMask> &lines, int v, int k, int t, int m)
{
    const LineMask all = (LineMask(1) << v) - 1;
    for (LineMask line : lines)
        if (std::popcount(line) != k || (line & ~all) != 0)
            return false;
    if (std::set<LineMask>(lines.begin(), lines.end()).size() != lines.size())
        return false;
    return analysis::meetsGuarantee(analysis::WheelLines{v, lines}, t, m);
}

} // namespace

class tst_Designs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueDesignsAreSteinerSystems_data();
    void catalogueDesignsAreSteinerSystems();
    void everyDesignOfTheCatalogueChecks();
    void orbitDesignsUnderGroups_data();
    void orbitDesignsUnderGroups();
    void orbitDesignRejectsWhatItCannotDo();
    void combiningTableReachesKnownSizes_data();
    void combiningTableReachesKnownSizes();
    void combinationsUseSuppliedWheels();
    void bestWheelTakesADesignWithoutSearching_data();
    void bestWheelTakesADesignWithoutSearching();
    void bestWheelSearchesFromTheConstruction();
    void bestWheelStopsInEveryPhase();
};

void tst_Designs::catalogueDesignsAreSteinerSystems_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("lines");
    QTest::addRow("PG(2,2)") << 7 << 3 << 2 << 7;
    QTest::addRow("PG(2,3)") << 13 << 4 << 2 << 13;
    QTest::addRow("PG(2,4)") << 21 << 5 << 2 << 21;
    QTest::addRow("PG(2,5)") << 31 << 6 << 2 << 31;
    QTest::addRow("PG(2,7)") << 57 << 8 << 2 << 57;
    QTest::addRow("AG(2,3)") << 9 << 3 << 2 << 12;
    QTest::addRow("AG(2,4)") << 16 << 4 << 2 << 20;
    QTest::addRow("AG(2,5)") << 25 << 5 << 2 << 30;
    QTest::addRow("AG(2,7)") << 49 << 7 << 2 << 56;
    QTest::addRow("inversive plane of order 3") << 10 << 4 << 3 << 30;
    QTest::addRow("inversive plane of order 4") << 17 << 5 << 3 << 68;
    QTest::addRow("inversive plane of order 5") << 26 << 6 << 3 << 130;
    QTest::addRow("inversive plane of order 7") << 50 << 8 << 3 << 350;
    QTest::addRow("Witt S(5,6,12)") << 12 << 6 << 5 << 132;
    QTest::addRow("derived S(4,5,11)") << 11 << 5 << 4 << 66;
    QTest::addRow("Witt S(5,8,24)") << 24 << 8 << 5 << 759;
    QTest::addRow("derived S(4,7,23)") << 23 << 7 << 4 << 253;
    QTest::addRow("derived S(3,6,22)") << 22 << 6 << 3 << 77;
    QTest::addRow("S(5,7,28) under PSL(2,27)") << 28 << 7 << 5 << 4680;
    QTest::addRow("derived S(4,6,27)") << 27 << 6 << 4 << 1170;
    QTest::addRow("derived S(3,5,26)") << 26 << 5 << 3 << 260;
    QTest::addRow("derived S(2,4,25)") << 25 << 4 << 2 << 50;
    QTest::addRow("S(5,6,24) under PSL(2,23)") << 24 << 6 << 5 << 7084;
    QTest::addRow("derived S(4,5,23)") << 23 << 5 << 4 << 1771;
    QTest::addRow("S(5,6,48) under PSL(2,47)") << 48 << 6 << 5 << 285384;
    QTest::addRow("derived S(4,5,47)") << 47 << 5 << 4 << 35673;
    QTest::addRow("lines of PG(3,3)") << 40 << 4 << 2 << 130;
    QTest::addRow("Hermitian unital in PG(2,9)") << 28 << 4 << 2 << 63;
    QTest::addRow("S(2,4,37) under Z37") << 37 << 4 << 2 << 111;
    QTest::addRow("S(2,4,49) under Z49") << 49 << 4 << 2 << 196;
    QTest::addRow("S(2,4,52) under Z51 and a fixed point") << 52 << 4 << 2 << 221;
    QTest::addRow("S(2,5,41) under Z41") << 41 << 5 << 2 << 82;
    QTest::addRow("S(2,5,45) under Z3 x Z15") << 45 << 5 << 2 << 99;
    QTest::addRow("triple system 15") << 15 << 3 << 2 << 35;
    QTest::addRow("triple system 57") << 57 << 3 << 2 << 532;
    // Every admissible order: boolean, inversive, found under a group, doubled, tripled.
    for (int v = 8; v <= wheelsearch::MaxNumbers; ++v)
        if (v % 6 == 2 || v % 6 == 4)
            QTest::addRow("quadruple system %d", v) << v << 4 << 3 << v * (v - 1) * (v - 2) / 24;
}

void tst_Designs::catalogueDesignsAreSteinerSystems()
{
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, lines);
    const auto design = wheelsearch::findDesign(v, k, t);
    QVERIFY(design.has_value());
    QCOMPARE(design->lines, std::uint64_t(lines));
    const auto built = wheelsearch::buildDesign(v, k, t);
    QCOMPARE(int(built.size()), lines);
    QVERIFY(soundWheel(built, v, k, t, t));
    // Exactly once: as many t-subsets as the lines hold between them.
    QCOMPARE(analysis::countCovered(analysis::WheelLines{v, built}, t, t), analysis::binomial(v, t));
    QCOMPARE(std::uint64_t(lines) * analysis::binomial(k, t), analysis::binomial(v, t));
}

void tst_Designs::everyDesignOfTheCatalogueChecks()
{
    // Every admissible order of a triple system is there; every design is sound.
    for (int v = 7; v <= wheelsearch::MaxNumbers; ++v)
        QCOMPARE(wheelsearch::findDesign(v, 3, 2).has_value(), v % 6 == 1 || v % 6 == 3);
    for (int v = 5; v <= wheelsearch::MaxNumbers; ++v)
        QCOMPARE(wheelsearch::findDesign(v, 4, 3).has_value(), v % 6 == 2 || v % 6 == 4);
    for (const auto &design : wheelsearch::designCatalogue())
        QVERIFY2(
            soundWheel(wheelsearch::buildDesign(design.v, design.k, design.t), design.v, design.k, design.t, design.t),
            design.name.c_str());
    QVERIFY(!wheelsearch::findDesign(20, 6, 3));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wheelsearch::buildDesign(20, 6, 3));
}

namespace {

using Group = std::vector<wheelsearch::Permutation>;

// PSL(2,p) on the projective line over Z_p, p an odd prime (infinity is p): z -> z + 1, z -> g^2 z for a
// generator g, z -> -1/z.
Group projectiveLineGroup(int p, int generator)
{
    auto inverse = [p](int z) {
        int result = 1;
        for (int i = 0; i < p - 2; ++i)
            result = result * z % p;
        return result;
    };
    Group group(3, wheelsearch::Permutation(std::size_t(p) + 1));
    for (int z = 0; z <= p; ++z) {
        group[0][std::size_t(z)] = std::uint8_t(z == p ? p : (z + 1) % p);
        group[1][std::size_t(z)] = std::uint8_t(z == p ? p : z * generator * generator % p);
        group[2][std::size_t(z)] = std::uint8_t(z == p ? 0 : z == 0 ? p : (p - inverse(z)) % p);
    }
    return group;
}

wheelsearch::Permutation turn(int v)
{
    wheelsearch::Permutation p(static_cast<std::size_t>(v));
    for (int x = 0; x < v; ++x)
        p[std::size_t(x)] = std::uint8_t((x + 1) % v);
    return p;
}

} // namespace

void tst_Designs::orbitDesignsUnderGroups_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("t");
    QTest::addColumn<Group>("group");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("lines"); // 0: no system under the group
    QTest::addRow("Fano plane under Z7") << 7 << 3 << 2 << Group{turn(7)} << quint64(0) << 7;
    // A triple system of order 9 exists, but no cyclic one.
    QTest::addRow("no cyclic S(2,3,9)") << 9 << 3 << 2 << Group{turn(9)} << quint64(0) << 0;
    QTest::addRow("S(3,4,16) under Z15 and a fixed point") << 16 << 4 << 3 << Group{[] {
        auto p = turn(15);
        p.push_back(15);
        return p;
    }()} << quint64(0) << 140;
    QTest::addRow("S(5,6,12) under PSL(2,11)") << 12 << 6 << 5 << projectiveLineGroup(11, 2) << quint64(0) << 132;
    QTest::addRow("S(5,6,24) under PSL(2,23), seeded")
        << 24 << 6 << 5 << projectiveLineGroup(23, 5) << quint64(7) << 7084;
}

void tst_Designs::orbitDesignsUnderGroups()
{
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(Group, group);
    QFETCH(quint64, seed);
    QFETCH(int, lines);
    const auto design = wheelsearch::orbitDesign(v, k, t, group, {1'000'000, seed});
    QCOMPARE(int(design.size()), lines);
    if (lines == 0)
        return;
    QVERIFY(soundWheel(design, v, k, t, t));
    QCOMPARE(analysis::countCovered(analysis::WheelLines{v, design}, t, t), analysis::binomial(v, t));
    // Whole orbits: every generator maps the blocks onto themselves.
    const std::set<LineMask> blocks(design.begin(), design.end());
    for (const auto &p : group)
        for (LineMask block : design) {
            LineMask image = 0;
            for (int x = 0; x < v; ++x)
                if (block >> x & 1)
                    image |= LineMask(1) << p[std::size_t(x)];
            QVERIFY(blocks.count(image));
        }
    // The same system on every call.
    QCOMPARE(wheelsearch::orbitDesign(v, k, t, group, {1'000'000, seed}), design);
}

void tst_Designs::orbitDesignRejectsWhatItCannotDo()
{
    // Too few steps to finish: nothing, rather than a partial system.
    QVERIFY(wheelsearch::orbitDesign(24, 6, 5, projectiveLineGroup(23, 5), {1, 0}).empty());
    auto notAPermutation = turn(7);
    notAPermutation[0] = 2; // as 1 -> 2
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wheelsearch::orbitDesign(7, 3, 2, {notAPermutation}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wheelsearch::orbitDesign(7, 3, 2, {turn(8)}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wheelsearch::orbitDesign(7, 3, 3, {turn(7)}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wheelsearch::orbitDesign(60, 9, 5, {turn(60)}));
}

void tst_Designs::combiningTableReachesKnownSizes_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("lines");
    // A number taken out of a design keeps its lines.
    QTest::addRow("C(21,6,3) from S(3,6,22)") << 21 << 6 << 3 << 3 << 77;
    QTest::addRow("C(25,6,3) from S(3,6,26)") << 25 << 6 << 3 << 3 << 130;
    QTest::addRow("C(49,8,3) from S(3,8,50)") << 49 << 8 << 3 << 3 << 350;
    // A number added: C(23,6,3) <= C(22,6,3) + C(22,5,2) = 77 + 27 (PG(2,4) and a number added to it), the
    // record; C(27,6,3) <= C(26,6,3) + C(26,5,2) = 130 + 37, the record too.
    QTest::addRow("C(23,6,3), a number added to S(3,6,22)") << 23 << 6 << 3 << 3 << 104;
    QTest::addRow("C(27,6,3), a number added to S(3,6,26)") << 27 << 6 << 3 << 3 << 167;
    // The join: 3if6 on 49 from 3if4 on 23 and 3if3 on 26: 98 + 130 at most.
    QTest::addRow("3if6-6-49 joined") << 49 << 6 << 3 << 6 << 228;
    // Lines larger than the numbers: one line.
    QTest::addRow("one line") << 6 << 6 << 3 << 4 << 1;
    // A lotto design from a covering: 3if4 on 22 numbers from S(3,6,22).
    QTest::addRow("3if4-6-22 from the covering") << 22 << 6 << 3 << 4 << 77;
    // One number of every line: lines side by side, on all numbers but m - 1 of them.
    QTest::addRow("1if1-4-25 side by side") << 25 << 4 << 1 << 1 << 7;
    QTest::addRow("1if3-4-25 side by side") << 25 << 4 << 1 << 3 << 6;
    // ... which a number added builds on: C(26,5,2) <= C(25,5,2) + C(25,4,1) = 30 + 7.
    QTest::addRow("C(26,5,2), a number added to AG(2,5)") << 26 << 5 << 2 << 2 << 37;
    // From S(5,7,28) and its derived designs: a number taken out, C(28,6,4) <= 1170 + C(27,5,3), and
    // C(27,5,3) <= 260 + C(26,4,2) = 260 + 50 + 9.
    QTest::addRow("C(26,6,4) from S(4,6,27)") << 26 << 6 << 4 << 4 << 1170;
    QTest::addRow("C(25,5,3) from S(3,5,26)") << 25 << 5 << 3 << 3 << 260;
    QTest::addRow("C(27,5,3), a number added to S(3,5,26)") << 27 << 5 << 3 << 3 << 319;
    QTest::addRow("C(28,6,4), a number added to S(4,6,27)") << 28 << 6 << 4 << 4 << 1489;
}

void tst_Designs::combiningTableReachesKnownSizes()
{
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, lines);
    const wheelsearch::CombiningTable table(v);
    QCOMPARE(table.size(v, k, t, m), std::uint64_t(lines));
    const auto built = table.build(v, k, t, m);
    QVERIFY(int(built.lines.size()) <= lines);
    QVERIFY(!built.method.empty());
    QVERIFY2(soundWheel(built.lines, v, k, t, m), built.method.c_str());
}

void tst_Designs::combinationsUseSuppliedWheels()
{
    // The Fano plane supplied as a wheel: two of them joined make 2if3 on 14 numbers in 14 lines (a draw of
    // three has two in one half).
    wheelsearch::KnownWheel fano{7, 3, 2, 2, wheelsearch::buildDesign(7, 3, 2), "fano"};
    const wheelsearch::CombiningTable table(14, {fano});
    QVERIFY(table.size(14, 3, 2, 3) <= 14);
    const auto built = table.build(14, 3, 2, 3);
    QVERIFY2(soundWheel(built.lines, 14, 3, 2, 3), built.method.c_str());
    // A wheel that does not fit its cell is ignored.
    wheelsearch::KnownWheel wrong{7, 3, 2, 2, {0x7F}, "too long lines"};
    const wheelsearch::CombiningTable ignoring(7, {wrong});
    QCOMPARE(ignoring.size(7, 3, 2, 2), std::uint64_t(7));
}

void tst_Designs::bestWheelTakesADesignWithoutSearching_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("method");
    QTest::addRow("S(3,6,22)") << 22 << 6 << 3 << 3 << 77 << "S(3,6,22)";
    QTest::addRow("C(21,6,3)") << 21 << 6 << 3 << 3 << 77 << "less 1 number";
    QTest::addRow("S(3,6,26)") << 26 << 6 << 3 << 3 << 130 << "inversive plane";
    QTest::addRow("S(2,3,9)") << 9 << 3 << 2 << 2 << 12 << "AG(2,3)";
    QTest::addRow("S(5,8,24)") << 24 << 8 << 5 << 5 << 759 << "Witt";
    QTest::addRow("S(2,8,57)") << 57 << 8 << 2 << 2 << 57 << "PG(2,7)";
    QTest::addRow("S(3,4,20)") << 20 << 4 << 3 << 3 << 285 << "quadruple";
    QTest::addRow("S(5,7,28)") << 28 << 7 << 5 << 5 << 4680 << "PSL(2,27)";
    QTest::addRow("S(3,5,26)") << 26 << 5 << 3 << 3 << 260 << "derived twice";
}

void tst_Designs::bestWheelTakesADesignWithoutSearching()
{
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, lines);
    QFETCH(QString, method);
    wheelsearch::SearchSpec spec;
    spec.numbers = v;
    spec.lineSize = k;
    spec.t = t;
    spec.m = m;
    spec.seconds = 30;
    wheelsearch::BestWheelOptions options;
    options.enough = std::uint64_t(lines); // the record
    int verified = 0;
    const auto result = wheelsearch::bestWheel(
        spec, options, {}, nullptr, [&](const std::vector<LineMask> &wheel, const wheelsearch::SearchSpec &s) {
            ++verified;
            return soundWheel(wheel, s.numbers, s.lineSize, s.t, s.m);
        });
    QCOMPARE(int(result.lines.size()), lines);
    QVERIFY(result.constructed);
    QVERIFY(!result.searched);
    QCOMPARE(verified, 1);
    QVERIFY2(QString::fromStdString(result.method).contains(method), result.method.c_str());
}

void tst_Designs::bestWheelSearchesFromTheConstruction()
{
    // C(11,3,2) = 19, the bound: the table starts at 22, the search gets there.
    wheelsearch::SearchSpec spec = ::spec(11, 3, 2, 2, 30);
    spec.maxSteps = 200000;
    const auto result = wheelsearch::bestWheel(spec);
    QCOMPARE(result.lines.size(), std::size_t(19));
    QVERIFY(result.searched);
    QVERIFY(!result.constructed);
    QVERIFY(soundWheel(result.lines, 11, 3, 2, 2));
    QVERIFY2(result.method.find("search") != std::string::npos, result.method.c_str());
    // Under a step budget the searches (under the groups, then the plain one) give the same wheel every time.
    const auto again = wheelsearch::bestWheel(spec);
    QCOMPARE(again.lines, result.lines);
    QCOMPARE(again.method, result.method);
    // A verifier that rejects the wheel is an error, not a result.
    QVERIFY_THROWS_EXCEPTION(
        std::logic_error,
        wheelsearch::bestWheel(spec, {}, {}, nullptr, [](const auto &, const auto &) { return false; }));
}

void tst_Designs::bestWheelStopsInEveryPhase()
{
    // A budget far beyond the test's time: the stop, set at the n-th progress report (the first comes from the
    // search under the groups), ends the call with the best wheel so far, which is checked.
    for (int reports : {1, 40}) {
        const wheelsearch::SearchSpec spec = ::spec(19, 6, 3, 3, 3600);
        std::atomic<bool> stop{false};
        int seen = 0;
        int verified = 0;
        const auto result = wheelsearch::bestWheel(
            spec, {},
            [&](const wheelsearch::Progress &) {
                if (++seen == reports)
                    stop = true;
            },
            &stop,
            [&](const std::vector<LineMask> &wheel, const wheelsearch::SearchSpec &s) {
                ++verified;
                return soundWheel(wheel, s.numbers, s.lineSize, s.t, s.m);
            });
        QVERIFY(stop.load());
        QVERIFY(!result.lines.empty()); // the construction, at least
        QVERIFY(verified >= 1);
    }
}

QTEST_GUILESS_MAIN(tst_Designs)
#include "tst_Designs.moc"
