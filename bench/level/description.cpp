// Reading level descriptions of a few MB: the floors, walls, cylinders and artefacts of
// map.info go into the real physics world, as a level load does. Each description is
// about 3 MB: one whose sections are all floors (the work follows what the file holds),
// the same with capsules the physics world refuses (the reading without the world's
// share), one whose counts claim 1e9 over sections of other names, and one with a
// single section of many keys. The INI document alone is measured on the first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "QuietConsole.h"
#include "level/Level.h"
#include "platform/windows/IniDocument.h"

namespace {

constexpr std::size_t targetBytes = 3u << 20;

// Numbered sections up to about 3 MB, each with six keys, and the count of them.
std::string numberedSections(const char* countSection, const char* prefix, const char* size) {
    std::string sections;
    int count = 0;
    while (sections.size() < targetBytes) {
        ++count;
        sections += "[" + std::string(prefix) + std::to_string(count) + "]\n" + size +
                    "posX=" + std::to_string(count % 997) +
                    "\nposY=0\nposZ=" + std::to_string(count % 991) + "\n";
    }
    return "[" + std::string(countSection) + "]\nAnzahl=" + std::to_string(count) + "\n" + sections;
}

std::string manyFloors() {
    return numberedSections("Boeden", "Boden", "sizeX=1\nsizeY=0.5\nsizeZ=1\n");
}

// The same reading without the physics world's share: capsules of radius 0 are refused.
std::string manyRefusedCylinders() {
    return numberedSections("Cylinder", "Cylinder", "radius=0\nheight=0\nunused=0\n");
}

std::string hugeCountsOverOtherSections() {
    std::string text =
        "[Boeden]\nAnzahl=1e9\n[Mauern]\nAnzahl=1e9\n[Cylinder]\nAnzahl=1e9\n"
        "[Artefakte]\nAnzahl=1e9\n[Boden1]\nsizeX=5\nsizeY=1\nsizeZ=5\n";
    for (int i = 0; text.size() < targetBytes; ++i)
        text += "[Notiz" + std::to_string(i) + "]\nText=nichts\nMehr=auch nichts\n";
    return text;
}

std::string oneSectionOfManyKeys() {
    std::string text = "[Boeden]\nAnzahl=1\n[Boden1]\n";
    for (int i = 0; text.size() < targetBytes; ++i)
        text += "key" + std::to_string(i) + "=value\n";
    return text + "sizeX=5\nsizeY=1\nsizeZ=5\n";
}

std::string writeDescription(const std::string& text) {
    const std::string path = "/tmp/bench_description_" + std::to_string(getpid()) + ".info";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void readDescription(benchmark::State& state, std::string (*make)()) {
    const std::string path = writeDescription(make());
    static Level level;
    std::size_t actors = 0;
    {
        const QuietConsole quiet;
        for (auto _ : state) {
            state.PauseTiming();  // releasing the previous read's actors is no part of it
            level.removeAllActors();
            state.ResumeTiming();
            level.readFloors(path.c_str());
            level.readLevelInfo(path);
            actors = level.floorPositions->size() + level.wallCount + level.artefacts.size();
        }
        level.removeAllActors();
    }
    state.counters["floors_walls_artefacts"] = static_cast<double>(actors);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(make().size()));
    std::remove(path.c_str());
}

void BM_ManyFloors(benchmark::State& state) {
    readDescription(state, manyFloors);
}
void BM_ManyRefusedCylinders(benchmark::State& state) {
    readDescription(state, manyRefusedCylinders);
}
void BM_CountsOf1e9(benchmark::State& state) {
    readDescription(state, hugeCountsOverOtherSections);
}
void BM_OneSectionOfManyKeys(benchmark::State& state) {
    readDescription(state, oneSectionOfManyKeys);
}

void BM_IniDocumentOnly(benchmark::State& state) {
    const std::string path = writeDescription(manyFloors());
    for (auto _ : state)
        benchmark::DoNotOptimize(IniDocument::read(path.c_str()));
    std::remove(path.c_str());
}

BENCHMARK(BM_ManyFloors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyRefusedCylinders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountsOf1e9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneSectionOfManyKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniDocumentOnly)->Unit(benchmark::kMillisecond);

}  // namespace
