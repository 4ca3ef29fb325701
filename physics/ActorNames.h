// The names of the actors that the physics world itself looks for.
#pragma once

constexpr char kFallTriggerName[] = "Absturz";
constexpr char kExitName[] = "Ausgang";
constexpr char kBallName[] = "Sphere";
// Every actor whose name starts with this is a floor that tilts with the board.
constexpr char kFloorNamePrefix[] = "GroundPlane";
