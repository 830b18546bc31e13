#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

// The SDL_mixer calls the sound device makes, through one table. On the desktop the library
// (and the sixty-odd it stands on: decoders, a synthesiser, sound servers' clients) is
// loaded by whoever first asks, the thread that opens the device, instead of by the
// program's loader before the first frame; in the browser it is linked in.
struct MixerLibrary {
    int (*openAudioDevice)(int frequency, Uint16 format, int channels, int chunkSize, const char* device,
                           int allowedChanges);
    void (*closeAudio)();
    int (*querySpec)(int* frequency, Uint16* format, int* channels);
    int (*allocateChannels)(int channels);
    Mix_Chunk* (*loadWavRw)(SDL_RWops* source, int freeSource);
    void (*freeChunk)(Mix_Chunk* chunk);
    int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*haltChannel)(int channel);
    int (*volume)(int channel, int volume);
    int (*playing)(int channel);

    // The table, loaded once whichever thread asks first (any thread may); null when the
    // library or one of its calls cannot be had, with the reason in `error`.
    static const MixerLibrary* Load(std::string& error);
};
