// The sound layer: the sound-system interface the game calls, played through SDL2_mixer.
//
// Contract (what the game relies on):
//  - FMOD_System_Create always gives a new system; init(maxChannels, ...) opens the
//    audio device with that many mixing channels. Without a usable device, init prints
//    one "sound off" line on standard error and returns FMOD_ERR_OUTPUT_INIT; the system
//    stays usable and every later call returns FMOD_ERR_OUTPUT_INIT without sounding.
//  - createSound loads a whole WAV or MP3 file into memory, mixed in software. A file
//    that is missing, not a regular file (a FIFO, a directory) or cannot be decoded
//    gives a null sound and an error result.
//  - Sound::setMode with FMOD_LOOP_NORMAL makes later plays of the sound repeat
//    without end; FMOD_LOOP_OFF plays it once.
//  - playSound starts the sound at once. FMOD_CHANNEL_FREE takes a free channel beside
//    what already plays. FMOD_CHANNEL_REUSE takes the channel of the handle passed in
//    *channel while that handle is valid, and a free channel otherwise. The handle of
//    the channel used goes to *channel; on any failure *channel becomes null.
//  - A channel handle stays valid while its channel plays what the handle started; it
//    becomes stale once the sound ends, is stopped, or the channel plays something
//    else. Channel::stop silences a valid handle's channel; on a stale one it does
//    nothing and returns FMOD_ERR_INVALID_HANDLE.
// Not provided, as the game needs none of it: a per-frame update (SDL mixes on its own
// thread), channel indices other than free and reuse, starting a sound paused (refused
// with FMOD_ERR_INVALID_PARAM), extra creation info (ignored). When every channel is
// busy a play fails with FMOD_ERR_CHANNEL_ALLOC.
// Limits: one system per process at a time (SDL_mixer is process-wide); every play
// keeps a small handle until the system is deleted. The game never deletes its
// system; deleting one closes the device and frees its sounds and handles.
#pragma once

#include <memory>
#include <vector>

#include "platform/sound/ChannelPlays.h"

struct Mix_Chunk;
struct FMOD_CREATESOUNDEXINFO;  // extra creation info: the game passes none

enum FMOD_RESULT {
    FMOD_OK,
    FMOD_ERR_INVALID_PARAM,
    FMOD_ERR_INITIALIZED,
    FMOD_ERR_UNINITIALIZED,
    FMOD_ERR_OUTPUT_INIT,
    FMOD_ERR_FILE_NOTFOUND,
    FMOD_ERR_FILE_BAD,
    FMOD_ERR_CHANNEL_ALLOC,
    FMOD_ERR_INVALID_HANDLE,
};

enum FMOD_CHANNELINDEX {
    FMOD_CHANNEL_FREE = -1,
    FMOD_CHANNEL_REUSE = -2,
};

using FMOD_INITFLAGS = unsigned int;
using FMOD_MODE = unsigned int;

inline constexpr FMOD_INITFLAGS FMOD_INIT_NORMAL = 0x0;
inline constexpr FMOD_MODE FMOD_DEFAULT = 0x0;
inline constexpr FMOD_MODE FMOD_LOOP_OFF = 0x1;
inline constexpr FMOD_MODE FMOD_LOOP_NORMAL = 0x2;
inline constexpr FMOD_MODE FMOD_SOFTWARE = 0x40;

namespace FMOD {
class System;
}

FMOD_RESULT FMOD_System_Create(FMOD::System** system);

namespace FMOD {

// A sound loaded into memory, and how it is played.
class Sound {
  public:
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    FMOD_RESULT setMode(FMOD_MODE mode);

  private:
    friend class System;
    Sound(Mix_Chunk* chunk, FMOD_MODE mode) : chunk_(chunk), mode_(mode) {}
    int loopCount() const { return (mode_ & FMOD_LOOP_NORMAL) ? -1 : 0; }

    Mix_Chunk* chunk_;
    FMOD_MODE mode_;
};

// One play of a sound on one mixer channel.
class Channel {
  public:
    FMOD_RESULT stop();

  private:
    friend class System;
    Channel(const ChannelPlays* plays, int index, unsigned playId)
        : plays_(plays), index_(index), playId_(playId) {}
    bool isValid() const { return plays_->isCurrent(index_, playId_); }

    const ChannelPlays* plays_;
    int index_;
    unsigned playId_;
};

class System {
  public:
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    FMOD_RESULT init(int maxChannels, FMOD_INITFLAGS flags, void* extraDriverData);
    FMOD_RESULT createSound(const char* name, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info,
                            Sound** sound);
    FMOD_RESULT playSound(FMOD_CHANNELINDEX channelId, Sound* sound, bool paused,
                          Channel** channel);

  private:
    friend FMOD_RESULT(::FMOD_System_Create)(System** system);
    enum class State { Created, Open, SoundOff };

    System() = default;
    FMOD_RESULT usability() const;
    int channelToPlayOn(FMOD_CHANNELINDEX channelId, const Channel* previous) const;

    State state_ = State::Created;
    ChannelPlays plays_;
    std::vector<std::unique_ptr<Sound>> sounds_;
    std::vector<std::unique_ptr<Channel>> channels_;
};

}  // namespace FMOD
