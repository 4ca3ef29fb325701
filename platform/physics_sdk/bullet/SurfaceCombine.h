// How two touching surfaces combine: friction and restitution are averaged from the
// two actors' materials at every new contact point (Bullet multiplies by default).
#pragma once

// Installs the averaging rules for every Bullet world of the process.
void installAveragingCombine();
