/*
 * Creates the FMOD system and both sounds, then sends each play through playOnSoundChannel, which
 * records the channel in soundChannel for a later stop or reuse. Until initSound has run, the
 * handles are null and the play and stop functions do nothing.
 */
#include "game/Sound.h"

#include <iostream>

#include "game/Callbacks.h"

FMOD::System* soundSystem = nullptr;
FMOD::Sound* musicSound = nullptr;
FMOD::Channel* soundChannel = nullptr;
FMOD::Sound* pickupSound = nullptr;

namespace {

constexpr int soundChannelCount = 32;

// With FMOD_CHANNEL_REUSE the handle is read as well as written: it names the channel to take
// over.
void playOnSoundChannel(FMOD_CHANNELINDEX channelId, FMOD::Sound* sound) {
    if (soundSystem)
        soundSystem->playSound(channelId, sound, false, &soundChannel);
}

}  // namespace

void initSound() {
    std::cout << "loading sound..." << std::endl;
    std::cout << "create and initialise sound system..." << std::endl;
    FMOD_System_Create(&soundSystem);
    soundSystem->init(soundChannelCount, FMOD_INIT_NORMAL, nullptr);
    std::cout << "create sound..." << std::endl;
    soundSystem->createSound("./sound/06.mp3", FMOD_SOFTWARE, nullptr, &musicSound);
    // Set before the first play, so the music loops from its start.
    if (musicSound)
        musicSound->setMode(FMOD_LOOP_NORMAL);
    soundSystem->createSound("./sound/klirr.wav", FMOD_SOFTWARE, nullptr, &pickupSound);
    std::cout << "play sound..." << std::endl;
    // The handle is still null, so the music starts on a free channel.
    playOnSoundChannel(FMOD_CHANNEL_REUSE, musicSound);
}

void playPickupSound() {
    playOnSoundChannel(FMOD_CHANNEL_FREE, pickupSound);
}

void stopSoundChannel() {
    if (soundChannel)
        soundChannel->stop();
}

void restartMusicOnSoundChannel() {
    playOnSoundChannel(FMOD_CHANNEL_REUSE, musicSound);
}

void startMusicOnFreeChannel() {
    playOnSoundChannel(FMOD_CHANNEL_FREE, musicSound);
}
