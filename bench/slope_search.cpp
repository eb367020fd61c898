// The slope engine: one simplified Bishop factor of safety of 50 slices, one
// trial circle as the search judges it (intersections, validity rules, the
// 51-point arc and its factor of safety), and the page's two searches run
// without a window (normal: 4628 circles, refined: 39808), on this section
// and on ACADS 1(a).
//
// The slope is the default-sized test case: a 2:1 cut 10 m high in SI units
// (toe flat at Y = -10 to x = 0, crest at (20, 0)), one layer of 18 kN/m^3,
// c' = 5 kPa, phi' = 30 deg, with a phreatic line from (-30, -11) to (50, -4)
// so that the pore pressures are computed too. The "per_circle" counter of
// the searches gives the time of one trial circle.
//
// Instructions (valgrind --tool=callgrind, RelWithDebInfo, inclusive cost of
// the function named, divided by its calls or by the circles of the search)
// before and after the search judged a circle in one pass; the factors of
// both searches are bit for bit the same (the whole sorted lists compared):
//                                         before      after
//   one 50-slice factor (EvaluateFailureMass)   41,766     24,681
//   one trial circle (TrialCircleFactorOfSafety) 49,034     28,007
//   normal search, per circle (RunSlopeSearch)   44,065     21,917
//   refined search, per circle                   40,089     20,258
// CPU time on one core of the 8-core build machine (taskset, the machine
// loaded with other builds, two runs): normal search 13.2-13.4 ms -> 7.8-8.8
// ms, refined search (39,808 circles) 105-107 ms -> 62-64 ms.
//
// The first refined search of a process against the repeated ones
// (BM_RefinedSearchFirstAndRepeated: the search and its table moved into the
// program, in a fresh copy of this program; CPU time and minor page faults
// by getrusage, one pinned core, averages of 10 processes, three runs):
//                                before              after (one block of rows,
//                                (a heap row each)   sorted in place, moved)
//   first search                 126-127 ms, 1,796   84-88 ms, 370 faults
//   repeated search               82-83 ms,   311    81-84 ms, 331 faults
//   first / repeated              1.53-1.54          1.01-1.06
// A minor fault costs about 25 us on the build machine, so the 1,485 extra
// faults of the first search were most of its extra 44 ms.
//
// Radii from the slope (to one face height below the toe), the local
// refinement after the grids and the circles judged by their deepest arc
// (callgrind instructions of RunSlopeSearch, one search; the circles vary
// with the refinement's stopping point):
//                         before                       after
//   normal search         102.4 M, 4,628 circles       131.6 M, 5,067 circles (1.28x)
//   refined search        820.0 M, 39,808 circles    1,030.5 M, 40,543 circles (1.26x)
//   per circle            20,600 - 22,100              25,400 - 26,000
// More of the circles are valid (and so evaluated to the end) now that no
// radius reaches past the far end of the ground, and each arc below the
// ground is measured for its depth. The table is built in the storage of
// the one the last search replaced (TakeFailureSurfaceStorage). Minor faults
// of the searches of FreshProcessSearches, one by one:
//                         first    second   third
//   before                370      311 - 351 each
//   after                 445      383      66
// The second search of a process still builds a table of its own: the
// first one's is in the program until the second is committed (a search
// that fails leaves it there). From the third on, the two tables take turns.
// CPU time on the loaded build machine (load 22-26 on 8 cores, three runs):
// the warm loop (BM_RefinedSearch) 127-139 ms; BM_RefinedSearchFirstAndRepeated
// first 158-168 ms, repeated (second and third) 132-152 ms.
//
// At the page's limits (LimitSlope: the same cut drawn as 1,000 points; with
// 200 layers and a 1,000-point water line too), before and after the
// crossings of a circle were looked for among the segments near it (the
// X span found by bisection, blocks of 16 segments skipped by their boxes),
// the nearest distance, the elevations and the line cursor found by
// bisection, and the radii reached the bottom of the section (callgrind
// instructions of the refined search; CPU time of the refined searches
// pinned to one core, the build machine loaded, load 21-22 on 8 cores, the
// same run for both):
//                                     before               after
//   4 points, refined                 1,046.6 M   217 ms     761.0 M   156 ms
//   1,000 points, refined             7,529.3 M  1,641 ms  2,246.7 M   519 ms
//   1,000 points, 200 layers,
//     1,000-point water line, refined 10,262.8 M 2,163 ms  4,368.4 M   953 ms
// Scaled by the 4-point search's 85-90 ms on the machine unloaded, the two
// searches at the limits take about 0.21 s and 0.39 s. Of the second, 34 %
// is the total stress of the 200 layers (each summed from the top, for two
// points of every slice) and much of the slices' own cost is the layer of
// each base found from the first layer down.
//
// The water over the ground standing level (a pond at its lower rim or a
// seepage face, the bench section's line over the toe floor is a seepage
// face) and the ponded load and the surface loads integrated along the
// ground; then the strength test and sin alpha tan phi of the iteration
// formed once per slice, one layer read without a search and the straight
// water line evaluated inline (callgrind instructions of RunSlopeSearch,
// refined search, 40,579 circles):
//                         water integrated    and the iteration's terms
//   refined search        1,003.4 M           890.6 M
//   per circle            24,726              21,947
//   of which the slices   ArcFactorOfSafety 693.2 M (19,710 per circle
//                         judged), IterateBishop 137.0 M -> 580.4 M
//                         (16,500), 100.0 M; the table's sort 93.7 M
//
// With both merged, and the sums of the layers above each layer held for a
// profile of any number of layers (the layer of a depth found by bisection),
// callgrind instructions of RunSlopeSearch, refined search, 40,587 circles:
//   4 points                                   655.1 M (16,140 per circle)
//   1,000 points                             1,933.5 M
//   1,000 points, 200 layers, 1,000-point water line
//                                   before   3,999.2 M   after 2,967.7 M
// CPU time on one core of the loaded build machine (the 4-point refined
// search there 142 ms against 85-90 ms unloaded): 423 ms and 807 ms, that is
// about 0.26 s and 0.49 s unloaded.
//
// The water no higher than the line as drawn, the converged root of each
// circle (secant steps to about 1e-6 of it), the radii stepped by depth
// (evenly to one face height below the toe, halving towards the ground, a
// few below) with the refined search running the normal one first, and one
// builder of slice terms (TSliceBuilder, its reading of the section formed
// once per circle) and the arc's ground elevations walked along the
// ground's vertices in one pass, callgrind instructions of RunSlopeSearch,
// one search; "valid" the circles listed (each one a whole evaluation):
//                          before                         after
//   ACADS 1(a), normal    58.1 M, 5,150 circles, 2,291 valid   74.1 M, 5,144 circles, 3,729 valid
//   ACADS 1(a), refined   438.2 M, 40,505, 16,283 valid       684.6 M, 45,689, 33,228 valid
//   this section, normal   85.5 M, 5,119, 2,929 valid          98.1 M, 5,094, 4,463 valid
//   per circle tried      11,280 / 10,820 / 16,710            14,400 / 14,980 / 19,260
//   per valid circle      25,350 / 26,910 / 29,200            19,870 / 20,600 / 21,980
// The radii now reach past the ground far less often, so more of the
// circles tried are valid and evaluated to the end: the cost per circle
// tried rose although each evaluation costs 20-25 % less. CPU time of the
// searches at the page's limits (one pinned core, the machine shared):
// normal 1,000 points 19 -> 20 ms, refined 174 -> 175 ms; with 200 layers
// and a 1,000-point water line normal 46 -> 50 ms, refined 355 -> 411 ms:
// every search under 0.5 s.
//
// The cost per circle, every listed factor and circle bit for bit the same
// (the whole sorted lists of ACADS 1(a), this section, the tests' sections
// and 80 random cuts compared, hex digit by hex digit): Bishop's equation
// sums the slices two at a time over columns of their terms, a cut without
// loads, ponds or seismic forces settles the slices' tests of the section
// once per circle (one layer's tangent once a search, the water's stretches
// bounded so that a slice outside them reads the drawn line alone, the
// bases' inclinations formed two at a time), a circle's crossings take
// their angles only where more than two are ordered, the arc's ground
// elevations hold each segment's differences, and the refinement's starts
// are picked from the lowest rows ordered a block at a time (not the whole
// table sorted).
// Callgrind instructions of RunSlopeSearch, one search (the benchmarks
// BM_NormalSearch, BM_RefinedSearch, BM_AcadsNormalSearch and
// BM_AcadsRefinedSearch):
//                          before                      after
//   ACADS 1(a), normal     74.1 M, 5,144 circles      42.2 M (8,210 a circle)
//                          (14,400 a circle)
//   ACADS 1(a), refined    684.6 M, 45,689 (14,980)   396.1 M (8,670)
//   this section, normal   98.1 M, 5,094 (19,260)     60.5 M (11,870)
//   this section, refined  868.4 M, 45,628 (19,030)   543.7 M (11,920)
// Of the 11,870 a circle of this section: the slices and their water
// 6,220 and Bishop's equation 1,570 (4.2 evaluations of R(F) of 380 each)
// for each of the 4,541 circles evaluated; the arc's 51 points
// (TFailureSurface::Rebuild) 1,580, the crossings 1,280 and the arc's
// ground elevations and its test below the ground 1,370 a circle tried.
// At the page's limits (1,000 points, 200 layers, a 1,000-point water line;
// the same lists) the refined search 3,002.8 M -> 2,716.4 M and the normal
// 372.9 M -> 339.6 M: there the water line's spline and the crossings of
// the 1,000 segments weigh most.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Globals.h"
#include "model/InputRanges.h"
#include "slope/CriticalCircleSearch.h"
#include "slope/SlopeSlices.h"

namespace {

constexpr int MaxPhreaticPointsInBench = MaxPhreaticPoints;

TSlopeSearchInput BenchSlope() {
    TSlopeSearchInput in;
    TSlopeLineObj ground(0);
    for (tD2Point p : {tD2Point{-30, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{50, 0}}) ground.AddPoint(p);
    in.Lines = {ground};
    in.LineCount = 1;
    TLayer layer;
    layer.StartDepth = 0;
    layer.EndDepth = 50;
    layer.Length = 50;
    layer.TotalUnitWeight = 18;
    layer.UnitWeight = 18;
    layer.cohesion = 5;
    layer.FrictionAngle = 30;
    in.Profile.Layers = {TLayer{}, layer};
    in.Profile.LayerCount = 1;
    in.Profile.UnitSystem = 1;
    in.PhreaticPoints = {tD2Point{}, tD2Point{-30, -11}, tD2Point{50, -4}};
    in.PhreaticPointCount = 2;
    in.XRange = 80;
    in.YMin = -15;
    in.YMax = 5;
    in.MinDepthGiven = false;
    return in;
}

// The section of BenchSlope held for the single-circle benchmarks.
struct BenchSection {
    BenchSection() : input(BenchSlope()), ground(input.Lines[0]) {
        ground.Reorder();
        ground.bLeft = ground.bPositiveSlope;
        lines = {&ground};
        tD2PolyLine points = input.PhreaticPoints;
        water = std::make_unique<TSpline>(points, 5);
        context.Section.Lines = &lines;
        context.Section.LineCount = 1;
        context.Section.Fills = &fills;
        context.Section.Phreatic = water.get();
        context.Section.Layers = &input.Profile.Layers;
        context.Section.LayerCount = 1;
        context.Section.UnitSystem = 1;
        context.WidthOnePercent = 0.8;
        context.LowestY = -15;
    }
    TSlopeSearchInput input;
    TSlopeLineObj ground;
    TSlopeLineObjArray lines;
    std::unique_ptr<TSpline> water;
    std::vector<TFill> fills{TFill{}};
    TTrialCircleContext context;
};

// A circle through the toe: centre (0, 18), R = 28.
constexpr double kCentreX = 0.0, kCentreY = 18.0, kRadius = 28.0;

void BM_BishopFactorOfSafety50Slices(benchmark::State& state) {
    BenchSection b;
    TrialCircleFactorOfSafety(b.context, {0, kCentreX, kCentreY, kRadius}, b.ground, 0, 0, false, false);
    const TFailureSurface surface = *b.context.Surface;
    for (auto _ : state) {
        const double fs = EvaluateFailureMass({kCentreX, kCentreY}, b.ground, surface, 0, 0, false, nullptr,
                                              TSlopeStabilityMethod::SSMSimplifiedBishop, kRadius, kRadius,
                                              b.context.Section);
        benchmark::DoNotOptimize(fs);
    }
}
BENCHMARK(BM_BishopFactorOfSafety50Slices);

void BM_TrialCircle(benchmark::State& state) {
    BenchSection b;
    const DArray circle{0, kCentreX, kCentreY, kRadius};
    for (auto _ : state) {
        const double fs = TrialCircleFactorOfSafety(b.context, circle, b.ground, 0, 0, false, true);
        benchmark::DoNotOptimize(fs);
    }
}
BENCHMARK(BM_TrialCircle);

// ACADS 1(a): a 2:1 slope 10 m high (toe (20, 20), crest (40, 30)), one
// layer of 20 kN/m^3, c' = 3 kPa, phi' = 19.6 deg, 80 m deep, no water.
TSlopeSearchInput AcadsSlope() {
    TSlopeSearchInput in = BenchSlope();
    TSlopeLineObj ground(0);
    for (tD2Point p : {tD2Point{0, 20}, tD2Point{20, 20}, tD2Point{40, 30}, tD2Point{70, 30}}) ground.AddPoint(p);
    in.Lines = {ground};
    TLayer& layer = in.Profile.Layers[1];
    layer.EndDepth = layer.Length = 80;
    layer.TotalUnitWeight = layer.UnitWeight = 20;
    layer.cohesion = 3;
    layer.FrictionAngle = 19.6;
    in.PhreaticPoints.assign(1, tD2Point{});
    in.PhreaticPointCount = 0;
    in.XRange = 70;
    in.YMin = 15;
    in.YMax = 35;
    return in;
}

void RunSearchOn(benchmark::State& state, TSlopeSearchInput in, bool refined) {
    in.Refined = refined;
    int circles = 0;
    for (auto _ : state) {
        const TSlopeSearchResult r = RunSlopeSearch(in);
        circles = r.SearchCircleCount;
        benchmark::DoNotOptimize(r.FailureSurfaces.data());
    }
    state.counters["circles"] = circles;
    state.counters["per_circle"] =
        benchmark::Counter(static_cast<double>(circles) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The section of BenchSlope at the page's limits: its ground line drawn as
// 1,000 points (the same 2:1 cut, every segment cut into even pieces), and
// with that ground 200 layers of the same soil (0.25 m each) under a water
// line of 1,000 points along the same phreatic line.
TSlopeSearchInput LimitSlope(bool layersAndWater) {
    TSlopeSearchInput in = BenchSlope();
    TSlopeLineObj ground(0);
    const tD2Point corners[] = {{-30, -10}, {0, -10}, {20, 0}, {50, 0}};
    constexpr int kPoints = 1000;
    // 333 pieces on each of the three segments, and the last corner.
    constexpr int kPieces = (kPoints - 1) / 3;
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < kPieces; ++k) {
            const double t = static_cast<double>(k) / kPieces;
            ground.AddPoint({corners[s].X + t * (corners[s + 1].X - corners[s].X),
                             corners[s].Y + t * (corners[s + 1].Y - corners[s].Y)});
        }
    ground.AddPoint(corners[3]);
    in.Lines = {ground};
    if (layersAndWater) {
        constexpr int kLayers = 200;
        const TLayer soil = in.Profile.Layers[1];
        in.Profile.Layers.assign(1, TLayer{});
        for (int k = 0; k < kLayers; ++k) {
            TLayer layer = soil;
            layer.StartDepth = 0.25 * k;
            layer.EndDepth = 0.25 * (k + 1);
            layer.Length = 0.25;
            in.Profile.Layers.push_back(layer);
        }
        in.Profile.LayerCount = kLayers;
        in.PhreaticPoints.assign(1, tD2Point{});
        for (int k = 0; k < MaxPhreaticPointsInBench; ++k) {
            const double x = -30.0 + 80.0 * k / (MaxPhreaticPointsInBench - 1);
            in.PhreaticPoints.push_back({x, -11.0 + 7.0 * (x + 30.0) / 80.0});
        }
        in.PhreaticPointCount = MaxPhreaticPointsInBench;
    }
    return in;
}

void RunLimitSearch(benchmark::State& state, bool refined, bool layersAndWater) {
    TSlopeSearchInput in = LimitSlope(layersAndWater);
    in.Refined = refined;
    int circles = 0;
    double lowest = 0.0;
    for (auto _ : state) {
        const TSlopeSearchResult r = RunSlopeSearch(in);
        circles = r.SearchCircleCount;
        lowest = r.FailureSurfaces.empty() ? 0.0 : r.FailureSurfaces[0][0];
        benchmark::DoNotOptimize(r.FailureSurfaces.data());
    }
    state.counters["circles"] = circles;
    state.counters["lowest_fs"] = lowest;
}

void BM_NormalSearch1000Points(benchmark::State& state) { RunLimitSearch(state, false, false); }
BENCHMARK(BM_NormalSearch1000Points)->Unit(benchmark::kMillisecond);
void BM_RefinedSearch1000Points(benchmark::State& state) { RunLimitSearch(state, true, false); }
BENCHMARK(BM_RefinedSearch1000Points)->Unit(benchmark::kMillisecond);
void BM_NormalSearch1000Points200Layers1000Water(benchmark::State& state) { RunLimitSearch(state, false, true); }
BENCHMARK(BM_NormalSearch1000Points200Layers1000Water)->Unit(benchmark::kMillisecond);
void BM_RefinedSearch1000Points200Layers1000Water(benchmark::State& state) { RunLimitSearch(state, true, true); }
BENCHMARK(BM_RefinedSearch1000Points200Layers1000Water)->Unit(benchmark::kMillisecond);

void RunSearch(benchmark::State& state, bool refined) { RunSearchOn(state, BenchSlope(), refined); }

void BM_NormalSearch(benchmark::State& state) { RunSearch(state, false); }
BENCHMARK(BM_NormalSearch)->Unit(benchmark::kMillisecond);

void BM_RefinedSearch(benchmark::State& state) { RunSearch(state, true); }
BENCHMARK(BM_RefinedSearch)->Unit(benchmark::kMillisecond);

void BM_AcadsNormalSearch(benchmark::State& state) { RunSearchOn(state, AcadsSlope(), false); }
BENCHMARK(BM_AcadsNormalSearch)->Unit(benchmark::kMillisecond);
void BM_AcadsRefinedSearch(benchmark::State& state) { RunSearchOn(state, AcadsSlope(), true); }
BENCHMARK(BM_AcadsRefinedSearch)->Unit(benchmark::kMillisecond);

// --- the first search of a process against a repeated one -----------------------------
//
// The page's refined search (the search and the copy of its table into the
// program) run three times in a fresh copy of this program, which reports
// the CPU time (user + system) and the minor page faults of each (getrusage)
// through a pipe. The first search of a process pays for every page of
// memory it is the first to touch; the later ones reuse the memory the
// first gave back.

constexpr const char* kChildFdVariable = "STRATAVON_BENCH_FIRST_SEARCH_FD";
constexpr int kChildSearches = 3;

struct TUsage {
    double CpuSeconds;
    long MinorFaults;
};

TUsage UsageNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_minflt};
}

// In the fresh copy: the searches, measured one by one.
void FreshProcessSearches(benchmark::State& state) {
    const char* fd = std::getenv(kChildFdVariable);
    TSlopeSearchInput in = BenchSlope();
    in.Refined = true;
    std::string report;
    for (auto _ : state) {
        for (int k = 0; k < kChildSearches; ++k) {
            const TUsage before = UsageNow();
            // As the page does it: the table built in the storage of the
            // one the last search replaced, and moved into the program.
            CommitSlopeSearch(RunSlopeSearch(in, TakeFailureSurfaceStorage()));
            const TUsage after = UsageNow();
            report += std::to_string(after.CpuSeconds - before.CpuSeconds) + " " +
                      std::to_string(after.MinorFaults - before.MinorFaults) + " ";
        }
    }
    if (fd != nullptr) {
        const int out = std::atoi(fd);
        if (write(out, report.data(), report.size()) != static_cast<ssize_t>(report.size())) std::abort();
        close(out);
    }
}
// Registered in the fresh copy only.
[[maybe_unused]] const bool kFreshProcessRegistered = [] {
    if (std::getenv(kChildFdVariable) != nullptr)
        benchmark::RegisterBenchmark("FreshProcessSearches", FreshProcessSearches)->Iterations(1);
    return true;
}();

void BM_RefinedSearchFirstAndRepeated(benchmark::State& state) {
    double cpu[kChildSearches] = {};
    double faults[kChildSearches] = {};
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const std::string variable = std::string(kChildFdVariable) + "=" + std::to_string(pipeFds[1]);
        std::vector<std::string> envStrings{variable};
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string(*e).rfind(kChildFdVariable, 0) != 0) envStrings.emplace_back(*e);
        std::vector<char*> env;
        for (std::string& e : envStrings) env.push_back(e.data());
        env.push_back(nullptr);
        std::string exe = "/proc/self/exe", filter = "--benchmark_filter=^FreshProcessSearches/";
        char* argv[] = {exe.data(), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, env.data());
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        std::string text;
        char buffer[256];
        for (ssize_t n; spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        close(pipeFds[0]);
        int status = 0;
        if (spawned == 0) waitpid(child, &status, 0);
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        const char* p = text.c_str();
        for (int k = 0; k < kChildSearches; ++k) {
            char* end = nullptr;
            cpu[k] += std::strtod(p, &end);
            p = end;
            faults[k] += std::strtod(p, &end);
            p = end;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = 1e3 * cpu[0] / n;
    state.counters["first_faults"] = faults[0] / n;
    state.counters["repeat_ms"] = 1e3 * (cpu[1] + cpu[2]) / (2 * n);
    state.counters["repeat_faults"] = (faults[1] + faults[2]) / (2 * n);
    state.counters["first_over_repeat"] = cpu[0] / ((cpu[1] + cpu[2]) / 2);
}
BENCHMARK(BM_RefinedSearchFirstAndRepeated)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
