// Compiled copies of the level's models for the display-list switch.
//
// A build first frees the lists of the build before it, so that pressing keys while
// the switch is on, and building again after level loads, keeps at most one set of
// lists alive. A freed list's member is set to 0 (glCallList(0) draws nothing), so that
// a name the GL may since have handed to someone else is never freed twice.
#include "level/Level.h"
#include "level/RoomPlacement.h"

namespace {

template <class Draw>
void compile(GLuint list, Draw draw) {
    glNewList(list, GL_COMPILE);
    draw();
    glEndList();
}

void freeList(GLuint& list) {
    if (list != 0)
        glDeleteLists(list, 1);
    list = 0;
}

}  // namespace

void Level::buildDisplayLists(const RenderSettings* settings) {
    deleteDisplayLists();
    for (GLuint* list : {&sphereList, &mapList, &blockerList, &exitList, &artefactList, &roomList,
                         &propBList, &propAList}) {
        *list = glGenLists(1);
    }
    const auto modelList = [settings](GLuint list, Model& model) {
        compile(list, [&] { model.draw(settings); });
    };
    modelList(blockerList, blockerModel);
    modelList(exitList, exitModel);
    modelList(sphereList, sphereModel);
    modelList(mapList, mapModel);
    modelList(artefactList, artefactModel);
    modelList(propBList, propB);
    modelList(propAList, propA);
    compile(roomList, [&] { placeRoom(*this, settings); });
}

void Level::deleteDisplayLists() {
    for (GLuint* list : {&sphereList, &blockerList, &exitList, &mapList, &artefactList, &roomList,
                         &propBList, &propAList}) {
        freeList(*list);
    }
}
