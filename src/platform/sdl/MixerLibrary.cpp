/*
 * Opens the SDL_mixer shared library at run time and fills a table of function pointers from it by
 * name. The outcome sits in one function-local static, so the work is done on the first call alone
 * and threads that ask meanwhile wait for it. A failure is kept too: later callers get the same
 * null and reason, with no second attempt.
 */
#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace {
// The soname the -dev package's library points at: the one built against.
constexpr const char* LibraryFile = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary table{};
    std::string error;
    bool ok = false;
};

template <class Function>
bool bind(void* library, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into && error.empty()) error = std::string(LibraryFile) + " has no " + name;
    return into != nullptr;
}

Loaded load() {
    Loaded loaded;
    // Kept for the process's life: the device and its chunks live in it.
    void* library = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.error = why ? why : std::string("cannot load ") + LibraryFile;
        return loaded;
    }
    MixerLibrary& t = loaded.table;
    std::string& e = loaded.error;
    // The && chain stops at the first name the library lacks: the error names that one, the
    // pointers after it stay null, and ok needs all ten.
    loaded.ok = bind(library, "Mix_OpenAudioDevice", t.openAudioDevice, e) && bind(library, "Mix_CloseAudio", t.closeAudio, e) &&
                bind(library, "Mix_QuerySpec", t.querySpec, e) && bind(library, "Mix_AllocateChannels", t.allocateChannels, e) &&
                bind(library, "Mix_LoadWAV_RW", t.loadWavRw, e) && bind(library, "Mix_FreeChunk", t.freeChunk, e) &&
                bind(library, "Mix_PlayChannelTimed", t.playChannelTimed, e) &&
                bind(library, "Mix_HaltChannel", t.haltChannel, e) && bind(library, "Mix_Volume", t.volume, e) &&
                bind(library, "Mix_Playing", t.playing, e);
    return loaded;
}
}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.table : nullptr;
}
