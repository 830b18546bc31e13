/*
 * Hands out one table of the linked SDL_mixer functions, built on the first call and shared by
 * later ones.
 */
#include "platform/sdl/MixerLibrary.h"

// The page links SDL_mixer in.
const MixerLibrary* MixerLibrary::Load(std::string&) {
    static const MixerLibrary linked{Mix_OpenAudioDevice, Mix_CloseAudio,  Mix_QuerySpec,        Mix_AllocateChannels,
                                     Mix_LoadWAV_RW,      Mix_FreeChunk,   Mix_PlayChannelTimed, Mix_HaltChannel,
                                     Mix_Volume,          Mix_Playing};
    return &linked;
}
