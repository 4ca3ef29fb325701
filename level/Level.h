// The level being played, and the class that all level behaviour hangs on.
//
// The record holds what the level description gives (points, extents, floors,
// artefacts), the level's models, the texture library, the board tilt, the animation
// state, the display-list ids, the start-screen buttons and the level's GLSL program.
// Its operations live with the subsystem they belong to: the GLSL programs in
// engine/, the actors, queries and tilt in physics/, loading, rules and drawing here.
//
// Copies are member by member and share what the members point to: models share
// their arrays, the library shares its textures, and the floor array is shared. What
// is shared is released when the last level or model that uses it goes.
#pragma once

#include <GL/glew.h>

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Model.h"
#include "engine/RenderSettings.h"
#include "platform/fbx_kit/KFbxVector4.h"

class IniDocument;
class NxActor;
class Texture;

// The floors' untilted positions, one x, y, z per floor in description order.
using FloorPositions = std::vector<std::array<float, 3>>;

class Level {
public:
    Level();
    Level(const char* name, int number);
    ~Level();
    Level& operator=(const Level& other);
    Level(const Level& other) = default;

    // GLSL programs (engine/Shader.h): they use no level state.
    static GLuint createProgram(const char* path, bool vertex);
    static GLuint addShader(const char* path, bool vertex, GLuint program);
    void initShaders();

    // Actor registry (physics/).
    NxActor* findActor(std::string name);
    void removeActor(std::string name);
    void removeAllActors();

    // World creation and actor factories (physics/).
    void initPhysics();
    void createBox(const float* position, float sx, float sy, float sz, std::string name,
                   int group);
    void createCapsule(const float* position, double radius, double height, int unused,
                       std::string name, int group);
    void createNotifyBox(const float* position, float sx, float sy, float sz, int unused,
                         std::string name, int group);
    void createSphere(const float* position, float size, const float* velocity,
                      std::string name);

    // Physics queries and board tilt (physics/).
    void freezeSphere();
    void setTimeStep(double dt);
    bool hasFallen();
    bool reachedExit();
    void tiltBoard(double dX, double dZ);

    // Level description files. A reader given a path reads the file once; the loads
    // read each description once and hand it to all of its readers.
    void readFloors(const char* file);
    void readFloors(const IniDocument& description);
    void readWalls(const char* file);
    void readWalls(const IniDocument& description);
    void readCylinders(const char* file);
    void readCylinders(const IniDocument& description);
    void readLevelInfo(std::string file);
    void readLevelInfo(const IniDocument& description);
    void readStartButtons(std::string file);
    void readStartButtons(const IniDocument& description);

    // Texture library and model texturing.
    void loadTextures(std::string dir);
    void assignTextures(std::string infoFile, Model* model);
    void assignTextures(const IniDocument& info, Model* model);
    void setTextureFilter(int mode, bool mipmapped);

    // Loading.
    void load();
    void loadStartScreen();

    // Per-frame rules.
    bool update();
    void resetSphere();

    // Drawing, display lists and 2D screens.
    void render(const RenderSettings* settings, bool secondPass);
    void buildDisplayLists(const RenderSettings* settings);
    void deleteDisplayLists();
    void drawScreen(const RenderSettings* settings, int width, int height);

    double lengthX = 0;
    double lengthZ = 0;
    double tiltX = 0;
    double tiltZ = 0;
    KFbxVector4 endPoint;
    int wallCount = 0;
    Model sphereModel;
    KFbxVector4 startPoint;
    Model mapModel;
    int artefactCount = 0;
    Model artefactModel;
    std::list<KFbxVector4> artefacts;
    Model blockerModel;
    double gateShrinkScale = 0;
    double gateShrinkLift = 0;
    double gateShrinkAngle = 0;
    Model exitModel;
    Model helpModel;
    Model startModel;
    Model propA;
    Model propB;
    double propSpin = 0;
    double propSwing = 0;
    bool propSwingUp = false;
    Model wallLeftModel;
    Model wallRightModel;
    Model wallFrontModel;
    Model wallBackModel;
    Model topModel;
    Model bottomModel;
    KFbxVector4 backgroundPoint;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    bool phaseRising = true;
    float phase = 0;
    std::shared_ptr<const FloorPositions> floorPositions;
    float timeStep = 0;
    std::string levelName;
    int levelNo = 0;
    GLuint sphereList = 0;
    GLuint mapList = 0;
    GLuint blockerList = 0;
    GLuint exitList = 0;
    GLuint artefactList = 0;
    GLuint roomList = 0;
    GLuint propBList = 0;
    GLuint propAList = 0;
    KFbxVector4 lastCollected;
    float playX = 0;
    float playY = 0;
    float optionX = 0;
    float optionY = 0;
    float exitX = 0;
    float exitY = 0;
    GLuint levelProgram = 0;
    GLuint glewStatus = 0;
};
