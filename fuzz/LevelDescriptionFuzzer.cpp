// Fuzzes the reading of a level description ("map.info") and of the start-screen
// buttons, with the real physics world taking the floors, walls and cylinders it
// describes. Each input is one map.info; the actors of the previous input are released
// first, as a level load does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/support/ScratchFile.h"
#include "level/DescriptionValues.h"
#include "level/Level.h"

namespace {

// A count is a loop bound that the description trusts: 99999 floors are 600 000 file
// reads, which only make the run slow without reaching new code, so inputs with larger
// counts are passed over.
constexpr int maxCount = 64;

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool countsAreSmall(const std::string& file) {
    for (const char* section : {"Boeden", "Mauern", "Cylinder", "Artefakte"}) {
        if (readCount(file, section, "Anzahl") > maxCount)
            return false;
    }
    return true;
}

ScratchFile mapInfo(".info");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers announce every actor and cylinder on standard output.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Level level;
    const std::string& file =
        mapInfo.write(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!countsAreSmall(file))
        return 0;

    level.removeAllActors();
    level.readFloors(file.c_str());
    level.readLevelInfo(file);
    level.readStartButtons(file);

    const int floors = readCount(file, "Boeden", "Anzahl");
    check(level.floorPositions && level.floorPositions->size() == std::size_t(std::max(floors, 0)));
    check(level.artefacts.size() == std::size_t(std::max(level.artefactCount, 0)));
    return 0;
}
