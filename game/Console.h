// The game's console: standard output and standard error, which nothing may make end,
// hang or silence the game.
//
// A closed descriptor 0, 1 or 2 at start would be taken by the next file the game opens
// (the X connection on descriptor 1 would receive the console lines), so each closed
// one is opened on /dev/null first. A write that fails (a closed pipe, a full disk) loses
// that text only: SIGPIPE is ignored, and std::cout and std::cerr write through a line
// buffer that drops what cannot be written and takes the next line all the same.
#pragma once

// Opens /dev/null on each of descriptors 0 to 2 that is closed, and ignores SIGPIPE.
// Runs before anything else of the process (see main.cpp).
void guardStandardDescriptors();

// Puts std::cout and std::cerr on the console buffers; output written before goes out
// first.
void keepConsoleWritesHarmless();
