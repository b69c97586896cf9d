#pragma once

#include <vector>

#include "common/Source.h"

namespace bake {

/// A piece of music as instruments and timed notes. content/sounds/README.md explains the notation.
struct Score {
    struct Voice {
        int program;  // General MIDI, from 0
        bool drums;
        int volume;  // 0 to 127
        double pan;  // -1 to 1
    };
    struct Note {
        int voice;
        int key;
        int velocity;
        double start;  // seconds
        double end;
    };

    static Score read(const Source& source);

    std::vector<Voice> voices;
    std::vector<Note> notes;
    double seconds = 0;
    double reverb = 0;  // 0 to 1
};

}  // namespace bake
