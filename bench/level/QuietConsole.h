// Keeps the game's console lines (actor announcements and releases) off a benchmark's
// table while it lives.
#pragma once

#include <iostream>

struct QuietConsole {
    QuietConsole() : saved(std::cout.rdbuf(nullptr)) {}
    ~QuietConsole() {
        std::cout.clear();
        std::cout.rdbuf(saved);
    }
    std::streambuf* saved;
};
