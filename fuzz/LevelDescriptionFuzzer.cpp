// Fuzzes the reading of a level description ("map.info") and of the start-screen
// buttons, with the real physics world taking the floors, walls and cylinders it
// describes. Each input is one map.info; the actors of the previous input are released
// first, as a level load does. Counts are taken as they come, 1e9 included: the readers
// bound them by the sections the file holds, so every input costs what it holds.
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
#include "platform/windows/IniDocument.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// What one count may read: the count itself, at most 16 above the sections present.
void checkBounded(std::size_t read, const IniDocument& description, const char* countSection,
                  const char* prefix) {
    const int count = readCount(description, countSection, "Anzahl");
    const int sections = numberedSectionCount(description, prefix);
    check(read == std::size_t(std::clamp(count, 0, sections + missingSectionAllowance)));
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

    level.removeAllActors();
    level.readFloors(file.c_str());
    level.readLevelInfo(file);
    level.readStartButtons(file);

    const IniDocument description = IniDocument::read(file.c_str());
    check(level.floorPositions != nullptr);
    checkBounded(level.floorPositions->size(), description, "Boeden", "Boden");
    checkBounded(std::size_t(std::max(level.wallCount, 0)), description, "Mauern", "Mauer");
    check(level.artefacts.size() == std::size_t(std::max(level.artefactCount, 0)));
    if (!readDescriptionText(description, "Artefakte", "Anzahl").empty())
        checkBounded(level.artefacts.size(), description, "Artefakte", "Artefakt");
    return 0;
}
