#pragma once
#include "platform/core/Math.h"

#include <string>

namespace platform {

class Sprite;
class Texture2D;

// Where a sprite's pixels are: its texture (an image under resources/, loaded once a run by name, the placeholder
// checker when it can't be read, with an error logged) and the part of it the sprite covers, or a generated
// white shape ("square", "circle", "rounded") tinted by the colour it's drawn with, in the interface's atlas (no
// sprite: the square).
class SpriteTextures {
public:
    struct Source {
        Texture2D* texture = nullptr;
        Vector4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
    };
    static Source For(const Sprite* sprite);
    // A generated shape as a texture of its own; an unknown name logs an error once and gives the square.
    static Texture2D* Shape(const std::string& name);
};

}  // namespace platform
