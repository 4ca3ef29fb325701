// Loading a level from its directory "./models/" + level name, and the start screen.
//
// A load replaces the level's models and creates the level's actors anew; the caller has
// released the previous actors. A replaced model's arrays go with its last copy.
#include <iostream>

#include "engine/FbxImport.h"
#include "level/BallStart.h"
#include "level/Level.h"
#include "platform/windows/IniDocument.h"

namespace {

// The model path + name + ".fbx", textured by its description, given where the caller
// reads that description for more than the texturing.
void loadTexturedModel(Level& level, Model& model, const std::string& path, const std::string& name,
                       const IniDocument& info) {
    model = loadFbx(path + name + ".fbx");
    level.assignTextures(info, &model);
}

void loadTexturedModel(Level& level, Model& model, const std::string& path,
                       const std::string& name) {
    loadTexturedModel(level, model, path, name, IniDocument::read((path + name + ".info").c_str()));
}

void toFloats(const KFbxVector4& point, float out[3]) {
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<float>(point[i]);
}

}  // namespace

void Level::load() {
    const std::string stars = "*************************";
    std::cout << stars << std::endl;
    std::cout << " LOADING LEVEL: " << levelName << std::endl;
    std::cout << stars << std::endl;

    tiltX = 0;
    tiltZ = 0;
    gateShrinkScale = 1.0;
    gateShrinkLift = 0.5;

    const std::string dir = "./models/" + levelName;
    // The board's description serves the floors, its texturing and the rest: read once.
    const IniDocument mapInfo = IniDocument::read((dir + "/map.info").c_str());
    readFloors(mapInfo);
    loadTextures(dir + "/texture/");

    std::cout << "loading sphere ..." << std::endl;
    loadTexturedModel(*this, sphereModel, "./models/", "sphere");
    sphereModel.blendAllowed = true;
    createSphere(ballStart, ballSize, nullptr, "Sphere");

    loadTexturedModel(*this, mapModel, dir + "/", "map", mapInfo);
    artefactModel = loadFbx("./models/artefakt.fbx");
    readLevelInfo(mapInfo);
    artefactModel.blendAllowed = true;

    // The artefact's number names its actor; the rules build the name back from w.
    int number = 0;
    for (auto artefact = artefacts.begin(); number < artefactCount && artefact != artefacts.end();
         ++artefact, ++number) {
        (*artefact)[3] = number;
        float position[3];
        toFloats(*artefact, position);
        createNotifyBox(position, 1.0f, 5.0f, 1.0f, 0, "Artefakt" + std::to_string(number), 2);
    }

    float end[3];
    toFloats(endPoint, end);
    loadTexturedModel(*this, blockerModel, dir + "/", "blocker");
    if (levelName == "level1") {
        createNotifyBox(end, 1.0f, 5.0f, 1.0f, 0, "Blocker", 2);
    } else {
        createCapsule(end, 1.8, 5.0, 0, "Blocker", 2);
    }
    loadTexturedModel(*this, exitModel, dir + "/", "exit");
    createNotifyBox(end, 1.0f, 5.0f, 1.0f, 0, "Ausgang", 2);

    loadTexturedModel(*this, wallLeftModel, dir + "/", "wallLeft");
    loadTexturedModel(*this, wallRightModel, dir + "/", "wallRight");
    loadTexturedModel(*this, wallFrontModel, dir + "/", "wallFront");
    loadTexturedModel(*this, wallBackModel, dir + "/", "wallBack");
    loadTexturedModel(*this, topModel, dir + "/", "top");
    loadTexturedModel(*this, bottomModel, dir + "/", "bottom");

    loadTexturedModel(*this, helpModel, "./models/", "help");

    if (levelNo == 1) {
        loadTexturedModel(*this, propA, dir + "/", "tisch");
        loadTexturedModel(*this, propB, dir + "/", "sonnenschirm");
    } else if (levelNo == 2) {
        loadTexturedModel(*this, propA, dir + "/", "muehle");
        loadTexturedModel(*this, propB, dir + "/", "rad");
        propB.blendAllowed = true;
    }
}

void Level::loadStartScreen() {
    loadTextures("./models/texture/");
    const IniDocument startInfo = IniDocument::read("./models/start.info");
    loadTexturedModel(*this, startModel, "./models/", "start", startInfo);
    readStartButtons(startInfo);
}
