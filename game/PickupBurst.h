// The burst of 200 yellow particles at the artefact collected last.
#pragma once

void spawnPickupParticles();
