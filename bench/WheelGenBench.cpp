// SPDX-License-Identifier: GPL-3.0-or-later
// Measures Make Wheel's maker (wheelsearch::bestWheel: designs, combinations, then the search) on a fixed set of
// coverings and lotto designs against the best known sizes and the lower bound, then the supplied library
// against the best known sizes. Each case runs in a process of its own, so that its peak memory is its own, and
// its wheel is checked exhaustively before it counts. The combinations build on the supplied wheels on fewer
// numbers (data/wheels), as Make Wheel builds on the store's; the case's own supplied wheel is left out.
//
//   tessaray_bench_wheelgen [--seconds S] [--seed S] [--threads J] [CASE...]
//
// A CASE picks the cases whose name contains it ("6,3" or "3if6-6-49"); the default is every case with a
// budget of 60 s each. Best known sizes: La Jolla Covering Repository, CC BY 4.0 (data/covering-records.tsv).
#include "analysis/WheelAnalysis.h"
#include "bench/BenchProcess.h"
#include "wheels/WheelFormat.h"
#include "wheelsearch/BestWheel.h"
#include "wheelsearch/CoveringRecords.h"
#include "wheelsearch/WheelSearch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Case {
    int n, k, t, m;
};

// Exact designs and their neighbours (which must come at once and at the record), cells between them that only
// the search or the combinations reach, the lotto records, and wheels of 5-number lines.
const std::vector<Case> Cases = {
    {12, 6, 3, 3}, {16, 6, 3, 3}, {20, 6, 3, 3}, {22, 6, 3, 3}, {25, 6, 3, 3}, {26, 6, 3, 3}, {28, 6, 3, 3},
    {30, 6, 3, 3}, {12, 6, 4, 4}, {14, 6, 4, 4}, {16, 6, 4, 4}, {20, 6, 4, 4}, {12, 6, 5, 5}, {23, 7, 4, 4},
    {31, 6, 2, 2}, {50, 8, 3, 3}, {17, 5, 3, 3}, {20, 5, 3, 3}, {16, 5, 4, 4}, {27, 6, 3, 4}, {49, 6, 3, 6},
    {49, 6, 2, 6}, {28, 7, 5, 5}, {27, 6, 4, 4}, {26, 5, 3, 3}, {28, 6, 4, 4}, {28, 4, 2, 2}, {27, 4, 2, 2},
    {37, 4, 2, 2}, {40, 4, 2, 2}, {49, 4, 2, 2}, {52, 4, 2, 2}, {41, 5, 2, 2}, {45, 5, 2, 2}, {29, 5, 3, 3},
};

std::string caseName(const Case &c)
{
    if (c.t == c.m)
        return "C(" + std::to_string(c.n) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ")";
    return wheelsearch::cellName(c.n, c.k, c.t, c.m);
}

struct LibraryWheel {
    wheelsearch::KnownWheel wheel;
    std::string kind; // "3if3-6"
};

// The supplied "<t>if<m>-<k>-<N>" wheels, by name.
std::vector<LibraryWheel> libraryWheels()
{
    static const std::regex pattern("([1-9])if([1-9])-([1-9])-([1-9][0-9]?)\\.txt");
    std::vector<LibraryWheel> wheels;
    for (const auto &entry : std::filesystem::directory_iterator(TESSARAY_WHEEL_DATA_DIR)) {
        const std::string file = entry.path().filename().string();
        std::smatch match;
        if (!entry.is_regular_file() || !std::regex_match(file, match, pattern))
            continue;
        LibraryWheel supplied;
        wheelsearch::KnownWheel &wheel = supplied.wheel;
        wheel.t = std::stoi(match[1]);
        wheel.m = std::stoi(match[2]);
        wheel.k = std::stoi(match[3]);
        wheel.v = std::stoi(match[4]);
        wheel.name = file.substr(0, file.size() - 4);
        if (wheel.v > wheelsearch::MaxNumbers)
            continue;
        wheel.lines = WheelFormat::readFile(entry.path().string(), wheel.v).lines;
        supplied.kind = match[1].str() + "if" + match[2].str() + "-" + match[3].str();
        wheels.push_back(std::move(supplied));
    }
    std::sort(wheels.begin(), wheels.end(),
              [](const LibraryWheel &a, const LibraryWheel &b) { return a.wheel.name < b.wheel.name; });
    return wheels;
}

std::string ratioText(long long lines, long long record)
{
    if (record <= 0)
        return "?";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", double(lines) / double(record));
    return text;
}

enum Figure { Size, Holes, FigureCount };

// One case in a child process: prints its row, returns its size and the draws its wheel misses.
std::vector<long long> runCase(const Case &c, const std::optional<wheelsearch::CoveringRecord> &record,
                               const std::vector<LibraryWheel> &library, double seconds, std::uint64_t seed,
                               int threads)
{
    return BenchProcess::inChild(
        [&] {
            wheelsearch::SearchSpec spec;
            spec.numbers = c.n;
            spec.lineSize = c.k;
            spec.t = c.t;
            spec.m = c.m;
            spec.seconds = seconds;
            spec.seed = seed;
            spec.threads = threads;
            wheelsearch::BestWheelOptions options;
            for (const LibraryWheel &supplied : library)
                if (supplied.wheel.v < c.n && supplied.wheel.k <= c.k)
                    options.known.push_back(supplied.wheel);
            if (record)
                options.enough = std::uint64_t(record->size);
            // The progress reports (about ten a second) tell when the best size first reached the final one.
            std::vector<std::pair<double, std::size_t>> reports;
            const wheelsearch::BestWheel best = wheelsearch::bestWheel(
                spec, options, [&](const wheelsearch::Progress &p) { reports.emplace_back(p.elapsed, p.bestSize); });
            double toFinal = best.seconds;
            for (const auto &[elapsed, bestSize] : reports)
                if (bestSize != 0 && bestSize <= best.lines.size()) {
                    toFinal = std::min(toFinal, elapsed);
                    break;
                }
            const long long holes =
                (long long)analysis::findHoles(analysis::WheelLines{c.n, best.lines}, c.t, c.m, 0).count;
            const long long size = (long long)best.lines.size();
            std::uint64_t bound = best.bound;
            if (record && record->lower > 0)
                bound = std::max(bound, std::uint64_t(record->lower));
            const long long known = record ? record->size : 0;
            std::printf("| %s | %lld%s | %s | %llu | %s | %s | %.2f | %.0f MB |\n", caseName(c).c_str(), size,
                        holes == 0 ? "" : " (NOT A COVER)", known ? std::to_string(known).c_str() : "?",
                        static_cast<unsigned long long>(bound), ratioText(size, known).c_str(), best.method.c_str(),
                        toFinal, double(BenchProcess::peakKilobytes()) / 1024);
            std::fflush(stdout);
            return std::vector<long long>{size, holes};
        },
        FigureCount);
}

// Lines / record of every supplied wheel whose cell has a record, by kind: the median and the worst.
void printLibrary(const std::vector<LibraryWheel> &library, const wheelsearch::CoveringRecords &records)
{
    struct Kind {
        std::vector<std::pair<double, std::string>> ratios;
        int atRecord = 0;
        std::vector<std::string> beaten;
    };
    std::map<std::string, Kind> kinds;
    std::vector<double> all;
    for (const LibraryWheel &supplied : library) {
        const wheelsearch::KnownWheel &w = supplied.wheel;
        const auto record = records.find(w.v, w.k, w.t, w.m);
        if (!record || record->size <= 0)
            continue;
        const double ratio = double(w.lines.size()) / double(record->size);
        Kind &kind = kinds[supplied.kind];
        kind.ratios.emplace_back(ratio, w.name);
        kind.atRecord += ratio <= 1.0;
        if (w.lines.size() < std::size_t(record->size))
            kind.beaten.push_back(w.name + " (" + std::to_string(w.lines.size()) + " lines, record " +
                                  std::to_string(record->size) + ")");
        if (w.t == w.m)
            all.push_back(ratio);
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    std::printf("\nThe supplied wheels against the best known sizes (lines / record):\n\n");
    std::printf("| Kind | Wheels with a record | At the record | Median | Worst |\n|---|---|---|---|---|\n");
    for (auto &[name, kind] : kinds) {
        std::vector<double> values;
        for (const auto &ratio : kind.ratios)
            values.push_back(ratio.first);
        const auto worst = *std::max_element(kind.ratios.begin(), kind.ratios.end());
        std::printf("| `%s` | %zu | %d | %.3f | %.3f (%s) |\n", name.c_str(), kind.ratios.size(), kind.atRecord,
                    median(values), worst.first, worst.second.c_str());
    }
    if (!all.empty())
        std::printf("| every \"t if t\" | %zu | | %.3f | %.3f |\n", all.size(), median(all),
                    *std::max_element(all.begin(), all.end()));
    for (const auto &[name, kind] : kinds)
        for (const std::string &beaten : kind.beaten)
            std::printf("\nNEW RECORD: %s\n", beaten.c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    double seconds = 60;
    std::uint64_t seed = 1;
    int threads = 2;
    std::vector<std::string> filters;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--threads" && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: %s [--seconds S] [--seed S] [--threads J] [CASE...]\n", argv[0]);
            return 2;
        } else
            filters.push_back(arg);
    }

    const auto records = wheelsearch::CoveringRecords::load(TESSARAY_COVERING_RECORDS_SOURCE);
    const std::vector<LibraryWheel> library = libraryWheels();
    double load[1] = {0};
    if (getloadavg(load, 1) != 1)
        load[0] = 0;
    std::printf("Make Wheel's maker, %.3g s a case, %d threads, seed %llu; load average at the start %.1f\n"
                "Records: %s\n\n",
                seconds, threads, static_cast<unsigned long long>(seed), load[0], wheelsearch::CoveringRecords::Credit);
    std::printf("| Case | Lines | Record | Bound | Lines / record | Method | Final size at (s) | Peak memory |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool allSound = true;
    for (const Case &c : Cases) {
        const std::string name = caseName(c);
        bool chosen = filters.empty();
        for (const auto &filter : filters)
            chosen = chosen || name.find(filter) != std::string::npos;
        if (!chosen)
            continue;
        const std::vector<long long> f = runCase(c, records.find(c.n, c.k, c.t, c.m), library, seconds, seed, threads);
        allSound = allSound && f[Holes] == 0;
    }
    printLibrary(library, records);
    return allSound ? 0 : 1;
}
