#include "game/Console.h"
#include "game/Startup.h"

namespace {

void guardBeforeAnything(int, char**, char**) { guardStandardDescriptors(); }

}  // namespace

// The preinit array runs before the constructors of the program and of every library
// it loads, so no file they open can take a closed standard descriptor.
__attribute__((section(".preinit_array"), used)) void (*const guardFirst)(int, char**, char**) =
    guardBeforeAnything;

int main(int argc, char** argv) {
    keepConsoleWritesHarmless();
    return startGame(argc, argv);
}
