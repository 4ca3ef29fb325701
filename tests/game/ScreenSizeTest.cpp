// The configured screen size against the largest screen the display can hold: the X
// window's limit, and a GL's renderbuffer and viewport limit as Mesa's (16384).
#include <gtest/gtest.h>

#include <string>

#include "engine/Exception.h"
#include "game/ScreenSize.h"
#include "platform/screen/ScreenLimits.h"

namespace {

constexpr ScreenLimit glLimit{16384, 16384};
constexpr ScreenLimit lowGlLimit{16384, 8192};

// Width and Height as config.ini writes them.
struct SizeCase {
    const char* width;
    const char* height;
    ScreenLimit limit;
    const char* refusal;  // "" where the size is no failure
};

std::string nameOf(const SizeCase& c) {
    return std::string(c.width) + " x " + c.height + " within " + std::to_string(c.limit.width) +
           "x" + std::to_string(c.limit.height);
}

std::string refusalOf(const SizeCase& c) {
    return screenSizeRefusal(readScreenSide(c.width), readScreenSide(c.height), c.limit);
}

void require(const SizeCase& c) {
    requireScreenSize(readScreenSide(c.width), readScreenSide(c.height), c.limit);
}

// "1234567890" over and over, so that the two ends of a shortened name differ.
std::string countingDigits(std::size_t count) {
    std::string digits;
    for (std::size_t at = 1; at <= count; ++at)
        digits += static_cast<char>('0' + at % 10);
    return digits;
}
const std::string millionDigits = countingDigits(1000000);

const SizeCase sizes[] = {
    {"1280", "800", xWindowLimit, ""},
    {"32767", "32767", xWindowLimit, ""},
    {"65536", "800", xWindowLimit,
     "Die Bildschirmgröße 65536 x 800 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    {"800", "32768", xWindowLimit,
     "Die Bildschirmgröße 800 x 32768 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    {"16384", "16384", glLimit, ""},
    {"16385", "16385", glLimit,
     "Die Bildschirmgröße 16385 x 16385 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 16384 x 16384."},
    {"9000", "9000", lowGlLimit,
     "Die Bildschirmgröße 9000 x 9000 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 16384 x 8192."},
    // Past the int range the number is judged and named as written, not wrapped: these
    // would be 1215752191, 1280 and a negative number, and the last two would play.
    {"99999999999", "800", xWindowLimit,
     "Die Bildschirmgröße 99999999999 x 800 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    {"4294968576", "800", xWindowLimit,
     "Die Bildschirmgröße 4294968576 x 800 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    {"1280", "2147483648", glLimit,
     "Die Bildschirmgröße 1280 x 2147483648 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 16384 x 16384."},
    {"12345678901234567890px", "800", xWindowLimit,
     "Die Bildschirmgröße 12345678901234567890 x 800 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    // Past 20 characters a number is named by its ends and its count of digits, so that
    // the message stays readable (a million digits would make a box miles wide).
    {"123456789012345678901px", "800", xWindowLimit,
     "Die Bildschirmgröße 12345678...45678901 (21 Stellen) x 800 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    {"+00000000000000000000040000", "800", xWindowLimit,
     "Die Bildschirmgröße +0000000...00040000 (26 Stellen) x 800 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
    {"1280", millionDigits.c_str(), xWindowLimit,
     "Die Bildschirmgröße 1280 x 12345678...34567890 (1000000 Stellen) aus config.ini ist zu "
     "groß.\nHöchstens möglich sind 32767 x 32767."},
    // No number, 0 or less: the window's own size stands in, as before.
    {"0", "800", xWindowLimit, ""},
    {"-5", "-1", glLimit, ""},
    {"-4294966016", "-99999999999", xWindowLimit, ""},
    {"abc", "40000", xWindowLimit,
     "Die Bildschirmgröße 0 x 40000 aus config.ini ist zu groß.\n"
     "Höchstens möglich sind 32767 x 32767."},
};

TEST(ScreenSize, ASideBeyondTheLimitIsRefusedNamingSizeAndLimit) {
    for (const SizeCase& c : sizes)
        EXPECT_EQ(refusalOf(c), c.refusal) << nameOf(c);
}

TEST(ScreenSize, ARefusalIsThrownWithItsTextKeptAlive) {
    for (const SizeCase& c : sizes) {
        const std::string refusal = c.refusal;
        if (refusal.empty()) {
            EXPECT_NO_THROW(require(c)) << nameOf(c);
            continue;
        }
        try {
            require(c);
            ADD_FAILURE() << nameOf(c) << " was not refused";
        } catch (Exception) {
            EXPECT_EQ(std::string(Exception(0).getMessage()), refusal) << nameOf(c);
        }
    }
}

// Only a screen that fits is given an offscreen picture of its size.
TEST(ScreenSize, AScreenFitsWithEverySideFromOneToItsLimit) {
    EXPECT_TRUE(screenFits(1, 1, glLimit));
    EXPECT_TRUE(screenFits(16384, 16384, glLimit));
    EXPECT_TRUE(screenFits(1280, 800, glLimit));
    EXPECT_FALSE(screenFits(16385, 800, glLimit));
    EXPECT_FALSE(screenFits(800, 16385, glLimit));
    EXPECT_FALSE(screenFits(0, 800, glLimit));
    EXPECT_FALSE(screenFits(1280, -800, glLimit));
    EXPECT_TRUE(screenFits(16384, 8192, lowGlLimit));
    EXPECT_FALSE(screenFits(16384, 8193, lowGlLimit));
}

}  // namespace
