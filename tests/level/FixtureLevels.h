// Small levels on disk for the loading and drawing tests, laid out as the game reads
// them under "./models/": every model a flat square (two triangles) of its own colour,
// written with the project's FBX writer.
#pragma once

#include <string>
#include <vector>

#include "Bitmaps.h"
#include "TempFiles.h"
#include "tools/fbx_writer/FbxWriter.h"

// A square of half side `half` in the plane y = height, facing up, one colour.
inline FbxNodeDesc square(const std::string& name, std::array<double, 3> colour, double half,
                          double height = 0) {
    FbxNodeDesc node;
    node.name = name;
    node.vertices = {-half, height, -half, half,  height, -half,
                     half,  height, half,  -half, height, half};
    node.polygonVertexIndex = {0, 2, -2, 0, 3, -3};
    node.normals = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    node.uvs = {0, 0, 1, 0, 1, 1, 0, 1};
    node.material.ambient = colour;
    node.material.diffuse = colour;
    node.material.emissive = colour;
    return node;
}

inline void writeModel(const fs::path& fbx, const std::vector<FbxNodeDesc>& groups,
                       const std::string& textureName = "") {
    fs::create_directories(fbx.parent_path());
    writeFbx(fbx.string(), groups, FbxEncoding::Ascii);
    if (!textureName.empty()) {
        fs::path info = fbx;
        info.replace_extension(".info");
        writeFile(info, "[Texturierung]\nTexturdatei1=" + textureName + "\n");
    }
}

// Three artefacts, one floor at the origin, the end point at (5, 0, -5).
inline const char* fixtureMapInfo =
    "[Texturierung]\nTexturdatei1=boden.bmp\n"
    "[Boeden]\nAnzahl=1\n"
    "[Boden1]\nsizeX=10\nsizeY=0.5\nsizeZ=10\nposX=0\nposY=-0.5\nposZ=0\n"
    "[Mauern]\nAnzahl=1\n"
    "[Mauer1]\nsizeX=10\nsizeY=1\nsizeZ=0.5\nposX=0\nposY=1\nposZ=10\n"
    "[Cylinder]\nAnzahl=1\n"
    "[Cylinder1]\nradius=0.5\nheight=2\nposX=-5\nposY=1\nposZ=5\n"
    "[Hintergrund]\nX=40\nY=30\nZ=40\n"
    "[Startpunkt]\nX=0\nZ=0\n"
    "[Endpunkt]\nX=5\nY=0\nZ=-5\n"
    "[Allgemein]\nLaengeX=20\nLaengeZ=20\n"
    "[Artefakte]\nAnzahl=3\n"
    "[Artefakt1]\nX=-5\nY=1\nZ=-5\n"
    "[Artefakt2]\nX=5\nY=1\nZ=5\n"
    "[Artefakt3]\nX=0\nY=1\nZ=5\n";

// Writes "models/" under root with the common models and the levels level1 and level2.
inline void writeFixtureModels(const fs::path& root) {
    const fs::path models = root / "models";
    writeBitmap(models / "texture" / "start.bmp", 200, 200, 200);
    writeBitmap(models / "texture" / "kugel.bmp", 250, 250, 250);
    writeModel(models / "sphere.fbx", {square("Kugel", {1, 1, 1}, 0.3)}, "kugel.bmp");
    writeModel(models / "artefakt.fbx", {square("Artefakt", {1, 1, 0}, 0.5)});
    writeModel(models / "help.fbx", {square("Hilfe", {0, 0, 1}, 1)}, "start.bmp");
    writeModel(models / "start.fbx", {square("Start", {0, 1, 0}, 1)}, "start.bmp");
    writeFile(models / "start.info",
              "[Texturierung]\nTexturdatei1=start.bmp\n"
              "[Allgemein]\nPlayX=640\nPlayY=300\nOptionX=640\nOptionY=400\n"
              "ExitX=640\nExitY=500\n");

    for (const char* level : {"level1", "level2"}) {
        const fs::path dir = models / level;
        writeBitmap(dir / "texture" / "boden.bmp", 120, 90, 60);
        writeModel(dir / "map.fbx", {square("Boden", {0.6, 0.4, 0.2}, 10)});
        writeFile(dir / "map.info", fixtureMapInfo);
        writeModel(dir / "blocker.fbx", {square("Tor", {1, 0, 0}, 1, 1)}, "boden.bmp");
        writeModel(dir / "exit.fbx", {square("Ausgang", {0, 1, 1}, 1)}, "boden.bmp");
        const char* room[] = {"wallLeft", "wallRight", "wallFront", "wallBack", "top", "bottom"};
        for (const char* wall : room) {
            writeModel(dir / (std::string(wall) + ".fbx"), {square(wall, {0.3, 0.3, 0.5}, 40)},
                       "boden.bmp");
        }
    }
    writeModel(models / "level1" / "tisch.fbx", {square("Tisch", {0.5, 0.2, 0}, 1, 1)});
    writeModel(models / "level1" / "sonnenschirm.fbx", {square("Schirm", {1, 0, 1}, 2, 3)});
    writeModel(models / "level2" / "muehle.fbx", {square("Muehle", {0.5, 0.5, 0}, 1, 1)});
    writeModel(models / "level2" / "rad.fbx", {square("Rad", {0, 0.5, 0.5}, 1, 2)});
}

// Runs with the working directory in a folder, as the game runs in its own.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& folder) : previous(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingDirectory() { fs::current_path(previous); }

private:
    fs::path previous;
};
