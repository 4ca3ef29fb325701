// The one physics world of the run: the SDK, the scene and the contact report.
//
// The world is created by the first Level (Level::initPhysics) and lives until the
// program ends. Without a scene (creation failed) every physics operation does nothing.
#pragma once

class NxPhysicsSDK;
class NxScene;
class PhyReporter;

extern NxPhysicsSDK* physicsSdk;
extern NxScene* physicsScene;
extern PhyReporter phyReporter;

// Registers phyReporter as the scene's contact report; nothing without a scene.
void registerContactReport();
