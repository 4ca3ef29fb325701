// fbx_compare's progress on standard error, with the clock held at the test's times: quiet
// for two seconds, then a line at most once a second, and 100 % at the end only after
// some line was shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/Clock.h"
#include "tools/fbx_compare/ProgressLine.h"

namespace {

struct Progress {
    const char* name;
    std::vector<std::pair<double, double>> calls;  // seconds since the start, share done
    std::string shown;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << progress.name;
}

class ProgressLines : public testing::TestWithParam<Progress> {};

TEST_P(ProgressLines, ShowTheShareOfLongComparisonsOnly) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // Begun just before the 32-bit clock wraps, which the time across must not mind.
    const DWORD begun = 0xFFFFFFFFu - 500;
    holdClockAt(begun);
    ProgressLine line(out);
    for (const auto& [at, share] : GetParam().calls) {
        holdClockAt(begun + static_cast<DWORD>(at * 1000));
        line(share);
    }
    releaseClock();
    std::rewind(out);
    std::string shown;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        shown += static_cast<char>(c);
    }
    std::fclose(out);
    EXPECT_EQ(shown, GetParam().shown);
}

std::string lineOf(int percent) {
    return "fbx_compare: " + std::to_string(percent) + " % of the points compared\n";
}

INSTANTIATE_TEST_SUITE_P(
    Clocked, ProgressLines,
    testing::Values(
        Progress{"done_within_two_seconds", {{0.5, 0.3}, {1.9, 0.9}, {1.99, 1.0}}, ""},
        Progress{"long",
                 {{1.0, 0.1}, {2.0, 0.2}, {2.5, 0.25}, {3.0, 0.3}, {9.0, 1.0}},
                 lineOf(20) + lineOf(30) + lineOf(100)},
        Progress{"rounded_down", {{2.0, 0.999}, {2.1, 1.0}}, lineOf(99) + lineOf(100)},
        Progress{"done_before_a_second_line", {{2.0, 0.5}, {2.2, 1.0}}, lineOf(50) + lineOf(100)}),
    [](const testing::TestParamInfo<Progress>& info) { return std::string(info.param.name); });

}  // namespace
