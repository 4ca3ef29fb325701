/*
 * Numbers the plays on each mixer channel so that outdated handles can be recognised.
 */
#include "platform/sound/ChannelPlays.h"

#include <SDL2/SDL_mixer.h>

void ChannelPlays::setChannelCount(int count) {
    lastPlayIds_.assign(count, 0);
}

unsigned ChannelPlays::start(int channel) {
    // The first id is 1; 0 means nothing played yet.
    return ++lastPlayIds_.at(channel);
}

bool ChannelPlays::isCurrent(int channel, unsigned playId) const {
    const bool known = channel >= 0 && static_cast<std::size_t>(channel) < lastPlayIds_.size();
    return known && lastPlayIds_[channel] == playId && Mix_Playing(channel) != 0;
}
