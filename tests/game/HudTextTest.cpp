// The texts of the head-up display and the game clock's carries.
#include <gtest/gtest.h>

#include "game/GameLoop.h"
#include "game/Globals.h"
#include "game/Hud.h"

namespace {

// Two digits are the least width, not a fixed one: 100 hours print as "100:00:09", uncut.
TEST(HudText, ClockPrintsEachNumberWithALeadingZeroBelowTen) {
    struct Case {
        int hours, minutes, seconds;
        const char* printed;
    };
    const Case cases[] = {
        {0, 5, 7, "00:05:07"}, {0, 5, 42, "00:05:42"},  {0, 12, 3, "00:12:03"},
        {1, 0, 0, "01:00:00"}, {12, 34, 56, "12:34:56"}, {100, 0, 9, "100:00:09"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatClock(c.hours, c.minutes, c.seconds), c.printed);
    }
}

// The argument is the level just finished, so 1 names level 2 and 0 names level 1; 2 is answered
// with the way back to the start screen.
TEST(HudText, LevelCompleteLineNamesTheNextLevelOrTheStartScreen) {
    EXPECT_EQ(levelCompleteText(1), ">> linke Maustaste druecken um Level 2 zu starten");
    EXPECT_EQ(levelCompleteText(2),
              ">> linke Maustaste druecken um zum Startbildschirm zurueck zu gelangen");
    EXPECT_EQ(levelCompleteText(0), ">> linke Maustaste druecken um Level 1 zu starten");
}

TEST(GameClock, CarriesSecondsIntoMinutesAndMinutesIntoHours) {
    struct Case {
        int hours, minutes, seconds;
        int expectedHours, expectedMinutes, expectedSeconds;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1},
        {0, 0, 59, 0, 1, 0},
        {0, 59, 59, 1, 0, 0},
        {7, 59, 58, 7, 59, 59},
        {99, 59, 59, 100, 0, 0},
    };
    for (const auto& c : cases) {
        // The clock lives in three globals, so each row sets all of them and owes nothing to the
        // row before.
        clockHours = c.hours;
        clockMinutes = c.minutes;
        clockSeconds = c.seconds;
        // One call adds one second, and a carry can run through both places: 0:59:59 becomes
        // 1:00:00. Hours have no carry of their own, so 99:59:59 becomes 100:00:00.
        advanceClock();
        EXPECT_EQ(formatClock(clockHours, clockMinutes, clockSeconds),
                  formatClock(c.expectedHours, c.expectedMinutes, c.expectedSeconds));
    }
}

}  // namespace
