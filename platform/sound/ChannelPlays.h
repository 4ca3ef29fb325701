// Which play each mixer channel holds. Every start on a channel gets a new play id, so a
// channel handle can tell whether its channel still plays what it started.
#pragma once

#include <vector>

class ChannelPlays {
  public:
    void setChannelCount(int count);
    // Records a new play on the channel and returns its id.
    unsigned start(int channel);
    // Whether the channel still plays the play with this id.
    bool isCurrent(int channel, unsigned playId) const;

  private:
    std::vector<unsigned> lastPlayIds_;
};
