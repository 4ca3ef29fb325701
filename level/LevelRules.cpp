// The rules that run once per frame while the game is played: the artefacts' bobbing,
// the props' animation, the exit lock, collecting artefacts and removing the gate, and
// the ball's respawn after a fall.
#include "level/ActorFlags.h"
#include "level/BallStart.h"
#include "level/Level.h"

namespace {

// The frame time scaled in single precision, as the animations always added it.
double scaledStep(float timeStep, float perSecond) {
    return timeStep * perSecond;
}

void advancePhase(Level& level) {
    if (level.phaseRising) {
        level.phase += level.timeStep;
        if (level.phase >= 1.0f)
            level.phaseRising = false;
    } else {
        level.phase -= level.timeStep;
        if (level.phase <= 0.0f)
            level.phaseRising = true;
    }
}

// Level 1: the parasol spins and swings between about -45 and 0 degrees.
void animateParasol(Level& level) {
    level.propSpin += scaledStep(level.timeStep, 100.0f);
    if (level.propSpin > 360.0)
        level.propSpin = 0.0;
    if (level.propSwing < -45.0)
        level.propSwingUp = true;
    if (level.propSwing >= 0.0)
        level.propSwingUp = false;
    const double swing = scaledStep(level.timeStep, 25.0f);
    level.propSwing += level.propSwingUp ? swing : -swing;
}

void animateProps(Level& level) {
    if (level.levelNo == 1) {
        animateParasol(level);
    } else if (level.levelNo == 2) {
        level.propSpin += scaledStep(level.timeStep, 100.0f);
    }
}

std::string artefactActorName(const KFbxVector4& artefact) {
    return "Artefakt" + std::to_string(static_cast<int>(artefact[3]));
}

}  // namespace

bool Level::update() {
    advancePhase(*this);
    animateProps(*this);
    if (artefactCount > 0)
        clearTouched(*this, "Ausgang");

    int i = 0;
    for (auto entry = artefacts.begin(); i < artefactCount && entry != artefacts.end();
         ++entry, ++i) {
        const KFbxVector4 artefact = *entry;
        const std::string name = artefactActorName(artefact);
        if (!isTouched(*this, name))
            continue;
        artefactCount -= 1;
        artefacts.erase(entry);
        removeActor(name);
        if (artefactCount == 0)
            removeActor("Blocker");
        lastCollected = artefact;
        return true;
    }
    return false;
}

void Level::resetSphere() {
    clearTouched(*this, "Absturz");
    assignTextures("./models/sphere.info", &sphereModel);
    removeActor("Sphere");
    createSphere(ballStart, ballSize, nullptr, "Sphere");
}
