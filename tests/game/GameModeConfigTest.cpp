// The game-mode string and screen size from "./config.ini".
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

#include "game/GameMode.h"

namespace {

// Each row goes through a real file: its text is written to a temporary ini, read back with
// readGameModeConfig, and compared as the mode string and as two numbers. The string carries the
// configured texts as written, while the numbers are what those texts read as, so a row can expect
// "abcx800:32@60" beside a width of 0.
struct Case {
    const char* name;
    const char* fileText;  // null: no file at all
    const char* modeString;
    int width;
    int height;
};

TEST(GameModeConfig, BuildsModeStringAndScreenSize) {
    const Case cases[] = {
        {"no file gives the defaults", nullptr, "1280x800:32@60", 1280, 800},
        {"empty section gives the defaults", "[Gaming_Window]\n", "1280x800:32@60", 1280, 800},
        {"configured values", "[Gaming_Window]\nWidth=1024\nHeight=768\nFreq=75\n",
         "1024x768:32@75", 1024, 768},
        {"a text that is no number stays in the string", "[Gaming_Window]\nWidth=abc\n",
         "abcx800:32@60", 0, 800},
        {"odd sizes are kept", "[Gaming_Window]\nWidth=1279\nHeight=799\n", "1279x799:32@60", 1279,
         799},
        {"other section ignored", "[Window]\nWidth=640\n", "1280x800:32@60", 1280, 800},
    };
    const std::string path = ::testing::TempDir() + "config_test.ini";
    for (const auto& c : cases) {
        // The rows share one path, so without this the row with no file would read what an earlier
        // run or row left there.
        std::remove(path.c_str());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before it is read.
        if (c.fileText)
            std::ofstream(path) << c.fileText;
        const GameModeConfig config = readGameModeConfig(path.c_str());
        EXPECT_EQ(config.modeString, c.modeString) << c.name;
        EXPECT_EQ(config.width.pixels, c.width) << c.name;
        EXPECT_EQ(config.height.pixels, c.height) << c.name;
    }
    std::remove(path.c_str());
}

// atoi's reading, except that a number past the int range is held at its end, not wrapped.
TEST(GameModeConfig, ASideIsTheNumberItsTextStartsWithAsWritten) {
    // The written part is what the reading consumed: " \t+42px" drops the blanks, keeps the sign
    // and stops at p, giving 42 and "+42". Where no digit follows, as in "-" or "abc", both come
    // out as zero.
    const struct {
        const char* text;
        int pixels;
        const char* written;
    } cases[] = {
        {"1280", 1280, "1280"},
        {" \t+42px", 42, "+42"},
        {"0640", 640, "0640"},
        {"-7", -7, "-7"},
        {"abc", 0, "0"},
        {"", 0, "0"},
        {"-", 0, "0"},
        {"1e5", 1, "1"},
        {"2147483647", INT_MAX, "2147483647"},
        {"2147483648", INT_MAX, "2147483648"},
        {"99999999999999999999999", INT_MAX, "99999999999999999999999"},
        {"-4294966016", INT_MIN, "-4294966016"},
    };
    for (const auto& c : cases) {
        const ScreenSide side = readScreenSide(c.text);
        // -4294966016 tells holding from wrapping: taken modulo 2^32 it would be 1280, a plausible
        // width, instead of INT_MIN.
        EXPECT_EQ(side.pixels, c.pixels) << c.text;
        EXPECT_EQ(side.written, c.written) << c.text;
    }
}

// A value is read whole: cut to a buffer's length it would be another number.
TEST(GameModeConfig, AValueIsReadWholeHoweverLong) {
    // With the five digits of 40000 after them the value is 1000 characters long; cut to 999 it
    // would read as 4000.
    const std::string zeros995 = std::string(995, '0');
    const std::string manyDigits = std::string(1000001, '9');
    const struct {
        const char* name;
        std::string width;
        std::string freq;
        int pixels;
        std::string written;
    } cases[] = {
        {"995 zeros, then 40000", zeros995 + "40000", "60", 40000, zeros995 + "40000"},
        {"998 zeros, then 1920", std::string(998, '0') + "1920", "60", 1920,
         std::string(998, '0') + "1920"},
        {"a million and one digits", manyDigits, "60", INT_MAX, manyDigits},
        {"a long refresh rate", "1280", std::string(1200, '7'), 1280, "1280"},
    };
    const std::string path = ::testing::TempDir() + "config_long.ini";
    for (const auto& c : cases) {
        // Opening the stream truncates the file, so no row sees the longer text of the one before.
        std::ofstream(path) << "[Gaming_Window]\nWidth=" << c.width << "\nFreq=" << c.freq << "\n";
        const GameModeConfig config = readGameModeConfig(path.c_str());
        // Height is not in the file, so its default 800 stands between the two long texts.
        EXPECT_EQ(config.modeString, c.width + "x800:32@" + c.freq) << c.name;
        EXPECT_EQ(config.width.pixels, c.pixels) << c.name;
        // The digits survive in full even where the number is held at INT_MAX.
        EXPECT_EQ(config.width.written, c.written) << c.name;
    }
    std::remove(path.c_str());
}

}  // namespace
