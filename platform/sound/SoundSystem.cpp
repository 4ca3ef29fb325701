/*
 * Puts SDL_mixer behind a small state machine: init moves a system from Created to Open or, when
 * no device opens, to SoundOff, and createSound and playSound ask usability() before they touch
 * the mixer. The system owns the sounds and channel handles that it gives out as raw pointers.
 * Each successful play takes a new id from plays_, by which its handle later tells whether the
 * channel still holds that play.
 */
#include "platform/sound/SoundSystem.h"

#include <SDL2/SDL_mixer.h>

#include "platform/files/RegularFile.h"
#include "platform/sound/AudioDevice.h"

namespace {

constexpr int anyFreeChannel = -1;

}  // namespace

FMOD_RESULT FMOD_System_Create(FMOD::System** system) {
    if (!system)
        return FMOD_ERR_INVALID_PARAM;
    *system = new FMOD::System();
    return FMOD_OK;
}

namespace FMOD {

// Sounds go first because freeing their chunks needs the mixer still open; left to the member
// destructors, that would happen after closeAudioDevice.
System::~System() {
    sounds_.clear();
    channels_.clear();
    if (state_ == State::Open)
        closeAudioDevice();
}

FMOD_RESULT System::init(int maxChannels, FMOD_INITFLAGS /*flags*/, void* /*extraDriverData*/) {
    if (state_ != State::Created)
        return FMOD_ERR_INITIALIZED;
    if (maxChannels <= 0)
        return FMOD_ERR_INVALID_PARAM;
    const int channelCount = openAudioDevice(maxChannels);
    if (channelCount == 0) {
        // Final for this system: a second init returns FMOD_ERR_INITIALIZED.
        state_ = State::SoundOff;
        return FMOD_ERR_OUTPUT_INIT;
    }
    plays_.setChannelCount(channelCount);
    state_ = State::Open;
    return FMOD_OK;
}

FMOD_RESULT System::createSound(const char* name, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* /*info*/,
                                Sound** sound) {
    if (!sound)
        return FMOD_ERR_INVALID_PARAM;
    *sound = nullptr;
    if (const FMOD_RESULT result = usability(); result != FMOD_OK)
        return result;
    if (!name)
        return FMOD_ERR_INVALID_PARAM;
    // SDL opens the file itself and would wait for a writer on a FIFO.
    if (!isRegularFile(name))
        return FMOD_ERR_FILE_NOTFOUND;
    SDL_RWops* file = SDL_RWFromFile(name, "rb");
    if (!file)
        return FMOD_ERR_FILE_NOTFOUND;
    // The 1 makes SDL_mixer close the file, on failure as well.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk)
        return FMOD_ERR_FILE_BAD;
    sounds_.push_back(std::unique_ptr<Sound>(new Sound(chunk, mode)));
    *sound = sounds_.back().get();
    return FMOD_OK;
}

FMOD_RESULT System::playSound(FMOD_CHANNELINDEX channelId, Sound* sound, bool paused,
                              Channel** channel) {
    // Read before *channel is cleared, since reuse needs the old handle.
    const Channel* previous = channel ? *channel : nullptr;
    if (channel)
        *channel = nullptr;
    if (const FMOD_RESULT result = usability(); result != FMOD_OK)
        return result;
    const bool knownIndex = channelId == FMOD_CHANNEL_FREE || channelId == FMOD_CHANNEL_REUSE;
    if (!sound || paused || !knownIndex)
        return FMOD_ERR_INVALID_PARAM;
    const int used =
        Mix_PlayChannel(channelToPlayOn(channelId, previous), sound->chunk_, sound->loopCount());
    if (used < 0)
        return FMOD_ERR_CHANNEL_ALLOC;
    // Taking a new id makes earlier handles on this channel stale.
    channels_.push_back(std::unique_ptr<Channel>(new Channel(&plays_, used, plays_.start(used))));
    if (channel)
        *channel = channels_.back().get();
    return FMOD_OK;
}

FMOD_RESULT System::usability() const {
    switch (state_) {
        case State::Open:
            return FMOD_OK;
        case State::SoundOff:
            return FMOD_ERR_OUTPUT_INIT;
        case State::Created:
            break;
    }
    return FMOD_ERR_UNINITIALIZED;
}

int System::channelToPlayOn(FMOD_CHANNELINDEX channelId, const Channel* previous) const {
    // A stale handle's channel may by now play another sound, so it falls back to a free one.
    const bool reuse = channelId == FMOD_CHANNEL_REUSE && previous && previous->isValid();
    return reuse ? previous->index_ : anyFreeChannel;
}

}  // namespace FMOD
