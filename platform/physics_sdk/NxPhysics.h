// The physics SDK layer: the rigid-body interface the game was written against,
// backed by Bullet (the single-precision build). Game code includes this layer (this
// header brings all of it), never Bullet.
//
// What the game relies on, and how this layer keeps it:
//  - One SDK per process; scenes with gravity and fixed sub-steps (maxTimestep,
//    at most maxIter per simulate; time beyond that is dropped, a remainder below one
//    sub-step is carried to the next simulate).
//  - simulate records a step and fetchResults runs it on the caller's thread, so
//    poses read between the two are those before the step. A second simulate before
//    the fetch starts no second step: the pending one lasts the longer of the two, so
//    a fetch advances the world by the longest step asked for since the last fetch,
//    however many were asked for. A fetch with nothing pending does nothing. Actors
//    made, moved or released while a step is pending take part in that step as they
//    are when it runs.
//  - Start-touch reports: after every sub-step the scene compares the actor pairs
//    whose contact manifolds hold a point with those of the sub-step before. A new pair
//    whose groups are flagged NX_NOTIFY_ON_START_TOUCH is reported once, on the
//    caller's thread, before the fetch that ran the step returns. A pair that stays in
//    contact (also while the dynamic actor sleeps) is not reported again.
//  - Static actors never move by themselves; setting their pose moves them at once.
//  - A scene lists its actors in creation order, also after releases. A release does
//    not search the scene's lists: the gaps close in one pass when the list is next
//    asked for, so releasing every actor costs one pass. The list handed out stays
//    valid until the next creation or release.
//  - Shapes: boxes by half-extents, spheres, capsules along y. Each actor has one
//    shape at its origin (no local pose).
//  - Material 0 only. Friction and restitution of two surfaces combine as their
//    average; the dynamic friction is the one friction value (static friction is kept
//    but does not act); no rolling friction.
//  - Dynamic actors: continuous collision detection against fast motion (thin plates
//    are not passed through), angular speed at most 7 rad/s, sleep below 0.15 units/s
//    and 0.14 rad/s held for 0.4 s. setMass rescales the inertia with the mass.
// Where Bullet shows through: a gap below about 2 % of the smaller shape's bounding
// radius already counts as contact (for the ball, about 0.005 units); boxes have a
// collision margin of at most 0.001 units, rounding their edges by that much.
#pragma once

#include "platform/physics_sdk/NxActor.h"
#include "platform/physics_sdk/NxDescriptors.h"
#include "platform/physics_sdk/NxFoundation.h"
#include "platform/physics_sdk/NxMaterial.h"
#include "platform/physics_sdk/NxPhysicsSDK.h"
#include "platform/physics_sdk/NxScene.h"
#include "platform/physics_sdk/NxShape.h"
#include "platform/physics_sdk/NxUserContactReport.h"
