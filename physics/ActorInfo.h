// The record that every actor of the game carries as its userData: the actor's name,
// by which the game finds it, and whether the ball has started to touch it.
#pragma once

#include <string>
#include <utility>

class ActorInfo {
  public:
    ActorInfo() = default;
    explicit ActorInfo(std::string name) : name(std::move(name)) {}

    std::string name;
    bool touched = false;
};
