// The game's sound: one sound system, the looping music and the pick-up sound, and one
// channel handle that every play overwrites, so that the stop and the reuse act on the
// last sound played, music or pick-up. The results of the sound calls are ignored; a
// call on a handle that was never created (no sound device, a missing file) is skipped.
// initSound (game/Callbacks.h) sets everything up and starts the music.
#pragma once

#include "platform/sound/SoundSystem.h"

extern FMOD::System* soundSystem;
extern FMOD::Sound* musicSound;
extern FMOD::Channel* soundChannel;
extern FMOD::Sound* pickupSound;

// An artefact was collected: the pick-up sound on a free channel, beside what plays.
void playPickupSound();
// The Play button: stops whatever the handle refers to (the music, unless an artefact
// was collected since).
void stopSoundChannel();
// Escape back to the start screen: the music on the handle's channel, or on a free one
// when the handle is stale.
void restartMusicOnSoundChannel();
// Back to the start screen after a game over or the last level: the music on a free
// channel.
void startMusicOnFreeChannel();
