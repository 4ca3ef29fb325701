// Tilting the board: the floors are static boxes set straight to the full tilt, and
// the ball is turned with them about the world origin by the accepted increment. The
// step a tilt starts joins the next frame's step, so the tilt's rate follows the
// pointer's motions while the world's time follows the frames.
#include <cmath>

#include "level/Level.h"
#include "physics/ActorNames.h"
#include "physics/ActorRecord.h"
#include "physics/PhysicsWorld.h"
#include "physics/TiltRotation.h"
#include "platform/physics_sdk/NxPhysics.h"

namespace {

// Each tilt value stays within +-20 (the board within +-10 degrees).
constexpr double kTiltLimit = 20.0;

// Adds the increment when the sum stays within the limit (a NaN sum does not) and
// returns the increment applied: the given one, or 0 when it is dropped.
double applyTiltIncrement(double& tilt, double increment) {
    const double sum = tilt + increment;
    if (!(std::fabs(sum) <= kTiltLimit))
        return 0.0;
    tilt = sum;
    return increment;
}

bool isFloor(const std::string& name) {
    constexpr std::size_t prefixLength = sizeof(kFloorNamePrefix) - 1;
    return name.compare(0, prefixLength, kFloorNamePrefix) == 0;
}

// The k-th floor in the scene's order takes the k-th stored position; a floor beyond
// the stored positions has nothing to be set to and stays where it is.
void placeFloors(const NxMat33& rotation, const FloorPositions* positions) {
    NxActor** actors = physicsScene->getActors();
    const NxU32 count = physicsScene->getNbActors();
    std::size_t k = 0;
    for (NxU32 i = 0; i < count; ++i) {
        if (!isFloor(recordOf(*actors[i]).name))
            continue;
        if (positions && k < positions->size()) {
            const auto& stored = (*positions)[k];
            actors[i]->setGlobalPosition(rotation * NxVec3(stored[0], stored[1], stored[2]));
            actors[i]->setGlobalOrientation(rotation);
        }
        ++k;
    }
}

}  // namespace

void Level::tiltBoard(double dX, double dZ) {
    const double incX = applyTiltIncrement(tiltX, dX);
    const double incZ = applyTiltIncrement(tiltZ, dZ);
    if (!physicsScene)
        return;
    NxActor* ball = findActor(kBallName);
    if (ball)
        ball->setGlobalPosition(boardRotation(incX, incZ) * ball->getGlobalPosition());
    placeFloors(boardRotation(tiltX, tiltZ), floorPositions.get());
    physicsScene->simulate(timeStep);
    if (ball)
        ball->wakeUp(NX_SLEEP_INTERVAL);
}
