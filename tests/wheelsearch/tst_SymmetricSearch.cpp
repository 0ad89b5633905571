// SPDX-License-Identifier: GPL-3.0-or-later
// The search under a prescribed symmetry: the groups it tries, wheels made of whole orbits that reach known
// optima and keep their guarantee, and the stop flag.
#include "analysis/WheelAnalysis.h"
#include "tests/wheelsearch/SearchSpecs.h"
#include "wheelsearch/SymmetricSearch.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <set>

using wheelsearch::LineMask;
using wheelsearch::NumberGroup;
using wheelsearch::SearchSpec;

Q_DECLARE_METATYPE(SearchSpec)

namespace {

const NumberGroup *named(const std::vector<NumberGroup> &groups, const std::string &name)
{
    const auto it = std::find_if(groups.begin(), groups.end(), [&](const NumberGroup &g) { return g.name == name; });
    return it == groups.end() ? nullptr : &*it;
}

} // namespace

class tst_SymmetricSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupsHaveTheirOrder_data();
    void groupsHaveTheirOrder();
    void groupsStayWithinTheWheelSize();
    void orbitWheelsReachKnownOptima_data();
    void orbitWheelsReachKnownOptima();
    void stopFlagEndsTheSearch();
};

void tst_SymmetricSearch::groupsHaveTheirOrder_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("order");
    QTest::addRow("cyclic") << 13 << "Z13" << 13;
    QTest::addRow("cyclic and a fixed point") << 13 << "Z12+1" << 12;
    QTest::addRow("two cycles") << 14 << "Z7^2cycles" << 7;
    QTest::addRow("grid") << 9 << "Z3xZ3" << 9;
    QTest::addRow("grid and a fixed point") << 17 << "Z4xZ4+1" << 16;
    QTest::addRow("affine, squares") << 13 << "AGL1(13)/6" << 78;
    QTest::addRow("affine and a fixed point") << 14 << "AGL1(13)/3+1" << 39;
    QTest::addRow("projective line over 7") << 8 << "PSL(2,7)" << 168;
    QTest::addRow("projective line over 11") << 12 << "PSL(2,11)" << 660;
}

void tst_SymmetricSearch::groupsHaveTheirOrder()
{
    QFETCH(int, numbers);
    QFETCH(QString, name);
    QFETCH(int, order);
    const auto groups = wheelsearch::candidateGroups(numbers, 100000);
    const NumberGroup *group = named(groups, name.toStdString());
    QVERIFY2(group, qPrintable(name));
    QCOMPARE(int(group->order()), order);
    // Every element a permutation, all distinct, closed under composition with the others.
    std::set<std::vector<std::uint8_t>> elements(group->elements.begin(), group->elements.end());
    QCOMPARE(int(elements.size()), order);
    for (const auto &g : group->elements) {
        QCOMPARE(std::set<std::uint8_t>(g.begin(), g.end()).size(), std::size_t(numbers));
        std::vector<std::uint8_t> product(g.size());
        for (std::size_t x = 0; x < g.size(); ++x)
            product[x] = group->elements.back()[g[x]];
        QVERIFY(elements.count(product));
    }
}

void tst_SymmetricSearch::groupsStayWithinTheWheelSize()
{
    // A wheel of about 40 lines holds at least two orbits: groups of at most 20 elements, largest first.
    const auto groups = wheelsearch::candidateGroups(13, 40);
    QVERIFY(!groups.empty());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        QVERIFY(groups[i].order() <= 20);
        if (i > 0)
            QVERIFY(groups[i].order() <= groups[i - 1].order());
    }
}

void tst_SymmetricSearch::orbitWheelsReachKnownOptima_data()
{
    QTest::addColumn<SearchSpec>("wheel");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("lines"); // the optimum, or 0 when only the guarantee is checked
    QTest::addRow("Fano plane") << spec(7, 3, 2, 2, 20) << "Z7" << 7;
    QTest::addRow("triple system on 13") << spec(13, 3, 2, 2, 20) << "Z13" << 26;
    QTest::addRow("affine plane of order 3") << spec(9, 3, 2, 2, 20) << "Z3xZ3" << 12;
    QTest::addRow("C(12,6,3) under Z5^2cycles+2") << spec(12, 6, 3, 3, 2) << "Z5^2cycles+2" << 0;
    QTest::addRow("3if6-6-16 under Z15+1") << spec(16, 6, 3, 6, 3) << "Z15+1" << 0;
    QTest::addRow("4if5-6-13 under Z13") << spec(13, 6, 4, 5, 3) << "Z13" << 0;
}

void tst_SymmetricSearch::orbitWheelsReachKnownOptima()
{
    QFETCH(SearchSpec, wheel);
    QFETCH(QString, group);
    QFETCH(int, lines);
    const auto groups = wheelsearch::candidateGroups(wheel.numbers, 100000);
    const NumberGroup *g = named(groups, group.toStdString());
    QVERIFY2(g, qPrintable(group));
    const auto outcome = wheelsearch::searchUnderGroup(wheel, *g);
    QVERIFY(!outcome.lines.empty());
    QCOMPARE(outcome.group, group.toStdString());
    QVERIFY(analysis::meetsGuarantee(analysis::WheelLines{wheel.numbers, outcome.lines}, wheel.t, wheel.m));
    for (const LineMask line : outcome.lines) {
        QCOMPARE(std::popcount(line), wheel.lineSize);
        // Whole orbits: every image of a line is a line.
        for (std::size_t e = 0; e < g->order(); ++e)
            QVERIFY(std::binary_search(outcome.lines.begin(), outcome.lines.end(), g->image(e, line)));
    }
    if (lines > 0)
        QCOMPARE(int(outcome.lines.size()), lines);
}

void tst_SymmetricSearch::stopFlagEndsTheSearch()
{
    // A size it cannot reach (below the optimum): only the flag ends a search of an hour.
    std::atomic<bool> stop{false};
    const auto groups = wheelsearch::candidateGroups(20, 1000);
    const NumberGroup *g = named(groups, "Z20");
    QVERIFY(g);
    const auto outcome = wheelsearch::searchUnderGroup(spec(20, 6, 4, 4, 3600), *g, &stop, [&](std::size_t) {
        stop = true; // the first complete wheel
    });
    QVERIFY(!outcome.lines.empty());
    QVERIFY(analysis::meetsGuarantee(analysis::WheelLines{20, outcome.lines}, 4, 4));
}

QTEST_GUILESS_MAIN(tst_SymmetricSearch)
#include "tst_SymmetricSearch.moc"
