#include <SDL2/SDL_mixer.h>

#include "platform/sound/SoundSystem.h"

namespace FMOD {

// Freeing a chunk also halts every channel that still plays it.
Sound::~Sound() {
    Mix_FreeChunk(chunk_);
}

FMOD_RESULT Sound::setMode(FMOD_MODE mode) {
    mode_ = mode;
    return FMOD_OK;
}

FMOD_RESULT Channel::stop() {
    if (!isValid())
        return FMOD_ERR_INVALID_HANDLE;
    Mix_HaltChannel(index_);
    return FMOD_OK;
}

}  // namespace FMOD
