#pragma once
#include "platform/core/Color.h"

#include <unordered_map>

namespace platform {

struct RenderFrame;

// A linked shader program and the locations of its uniforms, looked up once each.
struct GLProgram {
    unsigned id = 0;
    std::unordered_map<const char*, int> locations;

    int Loc(const char* name);
    void SetRgb(const char* name, const Color& c);
    void SetFog(const RenderFrame& frame);
};

// Every shader program of the GL backend, compiled from the sources in its file, and the one in use. Needs a
// current GL context.
class GLPrograms {
public:
    // Mesh programs by variant: drawn as numbered copies, textured.
    static constexpr int kCopiesVariant = 1, kTexturedVariant = 2;

    GLPrograms();
    ~GLPrograms();
    GLPrograms(const GLPrograms&) = delete;
    GLPrograms& operator=(const GLPrograms&) = delete;

    // Makes p the program in use, skipping the call when it already is.
    void Use(GLProgram& p);
    // Makes p the program in use.
    void Bind(GLProgram& p);

    GLProgram mesh[4], depth[2], dynamic, sky, outline;

private:
    unsigned current_ = 0;
};

}  // namespace platform
