// ostavel_datagen: makes the game's models, textures and sounds in its working directory.
//
//   ostavel_datagen <run dir> <data source dir> <font dir> <music wav path>
//
// The level boards are built from the levels' "map.info" and the start screen's buttons
// are placed from "start.info", both read from the data source directory. The music is
// written as a WAV file for the build to encode to MP3.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/windows/Ini.h"
#include "tools/datagen/Board.h"
#include "tools/datagen/LevelArt.h"
#include "tools/datagen/LevelLayout.h"
#include "tools/datagen/Props.h"
#include "tools/datagen/Room.h"
#include "tools/datagen/Screens.h"
#include "tools/datagen/Sounds.h"

namespace fs = std::filesystem;

namespace {

// Turns a writer's false result into an exception, so the first failed write ends the whole run
// through the handler in main().
void check(bool ok, const std::string& path) {
    if (!ok)
        throw std::runtime_error("cannot write " + path);
}

void writeModel(const fs::path& path, const std::vector<FbxNodeDesc>& nodes,
                FbxEncoding encoding = FbxEncoding::Ascii) {
    check(writeFbx(path.string(), nodes, encoding), path.string());
}

void writeTextures(const fs::path& folder, const std::vector<NamedTexture>& textures) {
    fs::create_directories(folder);
    // Each picture is painted just before it is written, so a failed write also spares the
    // painting of those after it. The error names only the file, without its folder.
    for (const NamedTexture& t : textures) {
        check(writeBmp((folder / t.file).string(), t.paint()), t.file);
    }
}

int readButton(const fs::path& startInfo, const char* key) {
    // Holds five characters and the terminating null; a longer value is cut, so 123456 would be
    // read as 12345.
    char buffer[6];
    GetPrivateProfileStringA("Allgemein", key, "0", buffer, sizeof buffer,
                             startInfo.string().c_str());
    // A value that does not begin with a number gives 0, the same as a missing key.
    return std::atoi(buffer);
}

// The button positions are painted into start.bmp, so a change to start.info shows in the picture
// only after another run.
void writeScreensAndShared(const fs::path& models, const fs::path& data, const std::string& fonts) {
    const fs::path startInfo = data / "models" / "start.info";
    StartButtons buttons;
    buttons.playX = readButton(startInfo, "PlayX");
    buttons.playY = readButton(startInfo, "PlayY");
    buttons.exitX = readButton(startInfo, "ExitX");
    buttons.exitY = readButton(startInfo, "ExitY");
    const fs::path folder = models / "texture";
    // Comes first because it creates the texture folder, and with it the models folder, which the
    // writes below need to exist.
    writeTextures(folder, sharedTextures());
    check(writeBmp((folder / "start.bmp").string(), paintStartScreen(buttons, fonts)), "start.bmp");
    check(writeBmp((folder / "help.bmp").string(), paintHelpScreen(fonts)), "help.bmp");
    writeModel(models / "start.fbx", buildScreen());
    writeModel(models / "help.fbx", buildScreen());
    writeModel(models / "sphere.fbx", buildBall());
    writeModel(models / "artefakt.fbx", buildArtefact());
}

void writeRoom(const fs::path& dir, Vec3 room) {
    // Each name becomes the part's file name, while the enumerator alone decides which side of the
    // room is built; the two must be kept paired.
    const std::pair<const char*, RoomPart> parts[] = {
        {"wallLeft", RoomPart::Left},   {"wallRight", RoomPart::Right},
        {"wallFront", RoomPart::Front}, {"wallBack", RoomPart::Back},
        {"top", RoomPart::Top},         {"bottom", RoomPart::Bottom}};
    for (const auto& [name, part] : parts) {
        writeModel(dir / (std::string(name) + ".fbx"), buildRoomPart(part, room, 6.0));
    }
}

// Level 1 shows both readers a binary prop, level 2 a compressed binary board.
void writeLevel(int level, const fs::path& models, const fs::path& data) {
    const std::string name = "level" + std::to_string(level);
    const fs::path dir = models / name;
    // One layout supplies both the board and the room's size, so the two agree. It is read before
    // any of the level's files are written.
    const LevelLayout layout = readLevelLayout((data / "models" / name / "map.info").string());
    // Creates the level's own folder along with its texture folder; the models below go straight
    // into the former, so this step must stay ahead of them.
    writeTextures(dir / "texture", levelTextures(level));
    writeModel(dir / "map.fbx", buildBoard(layout),
               level == 2 ? FbxEncoding::BinaryCompressed : FbxEncoding::Ascii);
    writeModel(dir / "blocker.fbx", buildCrateGate());
    writeModel(dir / "exit.fbx", buildExitPortal());
    writeRoom(dir, layout.room);
    // The board, gate, portal and room are common to both levels; only the props differ, and any
    // number other than 1 takes the second set.
    if (level == 1) {
        writeModel(dir / "tisch.fbx", buildTable(), FbxEncoding::Binary);
        writeModel(dir / "sonnenschirm.fbx", buildParasol());
    } else {
        writeModel(dir / "muehle.fbx", buildMill());
        writeModel(dir / "rad.fbx", buildWheel());
    }
}

void writeSounds(const fs::path& run, const fs::path& musicWav) {
    fs::create_directories(run / "sound");
    check(writeWav((run / "sound" / "klirr.wav").string(), synthesiseClink()), "klirr.wav");
    // The music path is given separately and may lie outside the run directory, so its folder is
    // created on its own.
    fs::create_directories(musicWav.parent_path());
    check(writeWav(musicWav.string(), synthesiseMusic()), musicWav.string());
}

}  // namespace

int main(int argc, char** argv) {
    // The program's name and four paths make five. A wrong count returns 2, which a calling build
    // can tell from the 1 of a failed run.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <run dir> <data source dir> <font dir> <music wav>\n",
                     argv[0]);
        return 2;
    }
    const fs::path run = argv[1], data = argv[2], musicWav = argv[4];
    // A failed write, a folder that cannot be created or another standard exception from any step
    // ends up in the handler below. Files already written are not removed, so a run that returns 1
    // can leave a partial set behind.
    try {
        const fs::path models = run / "models";
        writeScreensAndShared(models, data, argv[3]);
        writeLevel(1, models, data);
        writeLevel(2, models, data);
        writeSounds(run, musicWav);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ostavel_datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
