#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Every sound the game can play, by name: its length, known without any sound device so
// that a silent game times its one-shot clips as a heard one would, and the maker of its
// samples, which a sound device calls the first time it plays the clip. The game fills the book before it
// hands it to the engine and the sound device; nothing adds clips after that.
class ClipBook {
public:
    struct Clip {
        float seconds = 0.0f;
        int sampleRate = 0;
        // Mono samples in -1..1 at sampleRate.
        std::function<std::vector<float>()> samples;
    };

    // A second clip of one name replaces the first.
    void add(std::string name, Clip clip);

    bool contains(std::string_view name) const;
    // Seconds; 0 for an unknown clip.
    float length(std::string_view name) const;
    // Null for an unknown clip.
    const Clip* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Clip, std::less<>> clips_;
};
