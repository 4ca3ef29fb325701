// fbx_compare's progress on standard error, with the clock held at the test's times: quiet
// for two seconds from the comparison's start (its first share, 0), then a line at most
// once a second, and 100 % at the end only after some line was shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/Clock.h"
#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/ProgressLine.h"

namespace {

struct Progress {
    const char* name;
    std::vector<std::pair<double, double>> calls;  // seconds since made, share done
    std::string shown;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << progress.name;
}

class ProgressLines : public testing::TestWithParam<Progress> {};

std::string readBack(std::FILE* out) {
    std::rewind(out);
    std::string shown;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        shown += static_cast<char>(c);
    }
    std::fclose(out);
    return shown;
}

TEST_P(ProgressLines, ShowTheShareOfLongComparisonsOnly) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // Made just before the 32-bit clock wraps, which the time across must not mind.
    const DWORD made = 0xFFFFFFFFu - 500;
    holdClockAt(made);
    ProgressLine line(out);
    for (const auto& [at, share] : GetParam().calls) {
        holdClockAt(made + static_cast<DWORD>(at * 1000));
        line(share);
    }
    releaseClock();
    EXPECT_EQ(readBack(out), GetParam().shown);
}

// fbx_compare makes its line before it reads the files: a comparison of a moment after a
// long reading showed "50 % of the points compared".
TEST(ProgressLine, ShowsNothingOfAQuickComparisonAfterASlowReading) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    holdClockAt(1000);
    ProgressLine line(out);
    holdClockAt(31000);
    const ObjGroups groups({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {"M"}, {{0, 1}},
                           {{0, 0}, {0, 1}, {0, 2}});
    const MeshComparison comparison =
        compareMeshes({{"M", {}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}}, groups, line);
    releaseClock();
    EXPECT_EQ(comparison.failure, "");
    EXPECT_EQ(readBack(out), "");
}

std::string lineOf(int percent) {
    return "fbx_compare: " + std::to_string(percent) + " % of the points compared\n";
}

INSTANTIATE_TEST_SUITE_P(
    Clocked, ProgressLines,
    testing::Values(
        Progress{"done_within_two_seconds", {{0, 0}, {0.5, 0.3}, {1.9, 0.9}, {1.99, 1.0}}, ""},
        Progress{"long",
                 {{0, 0}, {1.0, 0.1}, {2.0, 0.2}, {2.5, 0.25}, {3.0, 0.3}, {9.0, 1.0}},
                 lineOf(20) + lineOf(30) + lineOf(100)},
        Progress{"rounded_down", {{0, 0}, {2.0, 0.999}, {2.1, 1.0}}, lineOf(99) + lineOf(100)},
        Progress{"done_before_a_second_line",
                 {{0, 0}, {2.0, 0.5}, {2.2, 1.0}},
                 lineOf(50) + lineOf(100)},
        // The line is made before the files are read: a slow reading does not count.
        Progress{
            "begun_after_a_slow_reading", {{30.0, 0}, {30.5, 0.03}, {31.9, 0.9}, {31.99, 1.0}}, ""},
        Progress{"long_after_a_slow_reading",
                 {{30.0, 0}, {31.5, 0.2}, {32.0, 0.4}, {40.0, 1.0}},
                 lineOf(40) + lineOf(100)}),
    [](const testing::TestParamInfo<Progress>& info) { return std::string(info.param.name); });

}  // namespace
