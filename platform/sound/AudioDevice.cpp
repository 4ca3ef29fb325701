#include "platform/sound/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <iostream>

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferSamples = 1024;

int reportSoundOff() {
    std::cerr << "sound off: no sound device (" << SDL_GetError() << ")" << std::endl;
    return 0;
}

}  // namespace

int openAudioDevice(int channelCount) {
    // SDL otherwise turns SIGINT and SIGTERM into quit events that the game never reads,
    // and the game could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return reportSoundOff();
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferSamples) != 0) {
        reportSoundOff();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    return Mix_AllocateChannels(channelCount);
}

void closeAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
