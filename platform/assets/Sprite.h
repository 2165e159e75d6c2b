#pragma once
// A picture or sound supplied with the content. Content holds non-owning pointers to these;
// the asset registry owns them for the whole process, so pointer identity is asset identity.
#include <string>

struct Sprite {
    std::string path;  // relative to assets/sprites/
};

struct SoundClip {
    std::string path;  // relative to assets/sounds/
};
