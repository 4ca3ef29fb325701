// The touched flag of a named actor, for the level rules. A name that no actor has
// reads as untouched, and clearing it does nothing: the rules skip what needs a
// missing actor rather than fail.
#pragma once

#include <string>

class Level;

bool isTouched(Level& level, const std::string& actorName);
void clearTouched(Level& level, const std::string& actorName);
