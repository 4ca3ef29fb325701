/*
 * Reads a level's goals from its description file: the artefact count first, then one numbered
 * section for each artefact, and last the end point, from which both the gate and exit footprints
 * are made.
 */
#include "tests/player/unit/LevelFiles.h"

#include <cstdlib>

namespace {

double readNumber(const std::string& file, const std::string& section, const char* key) {
    // Text that does not start with a number reads as 0, so an unreadable count yields no
    // artefacts.
    return std::strtod(readDescriptionValue(file, section, key).c_str(), nullptr);
}

// The end point's values are whole numbers to the game.
double readWholeNumber(const std::string& file, const std::string& section, const char* key) {
    // Cuts towards zero: 2.9 becomes 2.
    return std::atoi(readDescriptionValue(file, section, key).c_str());
}

}  // namespace

LevelGoals goalsOf(const std::string& levelName) {
    const std::string file = mapInfoOf(levelName);
    LevelGoals goals;
    const int count = static_cast<int>(readNumber(file, "Artefakte", "Anzahl"));
    // Sections count from 1 but ids from 0.
    for (int i = 1; i <= count; ++i) {
        const std::string section = "Artefakt" + std::to_string(i);
        goals.artefacts.push_back(
            {i - 1, {readNumber(file, section, "X"), readNumber(file, section, "Z")}});
    }
    const Point2 end{readWholeNumber(file, "Endpunkt", "X"),
                     readWholeNumber(file, "Endpunkt", "Z")};
    goals.gate = gateFootprint(end, levelName);
    goals.exit = exitFootprint(end);
    return goals;
}
