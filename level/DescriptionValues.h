// The numbers of the ".info" descriptions, read the way the game has always read them.
//
// Every value is read through the INI layer into a 6-byte buffer, so only its first 5
// characters count ("123.45" reads as "123.4"). A missing file, section or key reads as
// "0". The text then becomes a number in one of three ways: an integer (leading digits,
// "2.5" gives 2), a decimal ("2.5" gives 2.5) or a count (a decimal cut toward zero,
// "2.9" gives 2). A text that does not start with a number gives 0.
//
// The values are looked up in a description read once (IniDocument). A count of
// numbered sections ("Boden" + 1, 2, ...) is trusted only as far as the file goes: it
// reads at most 16 sections more than the file holds under that name (see boundCount).
#pragma once

#include <string>

#include "platform/windows/IniDocument.h"

struct DescriptionPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// One "Boden" or "Mauer" section: a box by its half extents and its centre.
struct BoxEntry {
    DescriptionPoint size;
    DescriptionPoint position;
};

// One "Cylinder" section: a capsule by radius, height and position.
struct CylinderEntry {
    float radius = 0;
    float height = 0;
    DescriptionPoint position;
};

// The value's text as the game sees it: at most 5 characters, "0" when missing.
std::string readDescriptionText(const IniDocument& description, const std::string& section,
                                const std::string& key);

// The whole number the text starts with, as atoi reads it (blanks skipped, then a sign
// and digits), as it is written there; empty where the text starts with no number.
std::string leadingIntegerText(const std::string& text);

int parseInteger(const std::string& text);
double parseDecimal(const std::string& text);
int parseCount(const std::string& text);

int readInteger(const IniDocument& description, const std::string& section, const std::string& key);
double readDecimal(const IniDocument& description, const std::string& section,
                   const std::string& key);
int readCount(const IniDocument& description, const std::string& section, const std::string& key);

// "Boden" and 3 give "Boden3": the number in decimal without leading zeros.
std::string numberedSection(const std::string& prefix, int number);

// How many sections the description holds that a count could reach: those named prefix
// and a number from 1 up as numberedSection spells it (letter case aside).
int numberedSectionCount(const IniDocument& description, const std::string& prefix);

// How many sections a count may read beyond those present, each with its defaults.
constexpr int missingSectionAllowance = 16;

// The count as the readers use it: at most 16 above the numbered sections present, so
// a count a little above them still reads the missing sections with their defaults,
// while a count of 1e9 costs no more than the file holds. A count of 0 or less stays.
int boundCount(int count, const IniDocument& description, const std::string& prefix);

BoxEntry readBoxEntry(const IniDocument& description, const std::string& section);
CylinderEntry readCylinderEntry(const IniDocument& description, const std::string& section);
