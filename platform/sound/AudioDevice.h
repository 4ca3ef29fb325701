// The process's one SDL audio device with its mixing channels.
#pragma once

// Opens the device with the given number of mixing channels and returns how many it
// has. Without a usable device it prints one "sound off" line on standard error,
// leaves SDL's audio shut down and returns 0.
int openAudioDevice(int channelCount);
// Halts every channel and closes what openAudioDevice opened.
void closeAudioDevice();
