/*
 * Holds the GLSL sources, builds the programs from them and tracks which one is in use. The mesh
 * and depth sources are compiled in variants: the constructor puts a version line and defines in
 * front of the shared instance code, then adds the shader's body. Passes make a program current
 * through Bind or Use and then set its uniforms by name through GLProgram, whose setters act on
 * the program in use. Shader errors go to the log and don't stop the construction.
 */
#include "platform/render/GLPrograms.h"

#include "platform/core/Log.h"
#include "platform/render/RenderFrame.h"

#include <epoxy/gl.h>

#include <string>

namespace platform {

namespace {

// Where a copy's placement comes from. Instanced draws read it from per-copy attributes. Small meshes drawn many
// times are sent as one long mesh of numbered copies instead (a software rasteriser pays dearly for each instance):
// the copy's number picks its placement from a buffer, seven columns per copy.
const char* kInstanceGlsl = R"(
#ifdef COPIES
layout(location = 3) in float aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;
mat4 iModel;
vec4 iColor;
vec4 iUvST;
vec4 iOcclusion;
void FetchInstance() {
    int at = (uFirst + int(aCopy)) * 7;
    iModel = mat4(texelFetch(uInstances, at), texelFetch(uInstances, at + 1), texelFetch(uInstances, at + 2),
                  texelFetch(uInstances, at + 3));
    iColor = texelFetch(uInstances, at + 4);
    iUvST = texelFetch(uInstances, at + 5);
    iOcclusion = texelFetch(uInstances, at + 6);
}
#else
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvST;
layout(location = 10) in vec4 iOcclusion;
void FetchInstance() {}
#endif
// A cube drawn as its three faces turned to the eye: the mesh holds the +X, +Y and +Z faces and each is mirrored
// through the centre along the axes whose side of the cube the eye is not on. The eye is a point (w = 1) or the
// direction the faces should turn to (w = 0).
uniform int uMirrorBox;
uniform vec4 uEye;
vec3 MirrorSigns() {
    vec3 toEye = uEye.xyz - iModel[3].xyz * uEye.w;
    return vec3(dot(iModel[0].xyz, toEye) < 0.0 ? -1.0 : 1.0, dot(iModel[1].xyz, toEye) < 0.0 ? -1.0 : 1.0,
                dot(iModel[2].xyz, toEye) < 0.0 ? -1.0 : 1.0);
}
// The light a block cube's corner keeps after its occlusion level (two bits a corner, twelve corners a float, in
// the order of the cube's faces: bottom, left, front, back, right, top).
float CornerLight(vec3 pos, vec3 normal) {
    if (iOcclusion.x == 0.0 && iOcclusion.y == 0.0) return 1.0;
    int face = normal.y < -0.5 ? 0 : normal.x < -0.5 ? 1 : normal.z > 0.5 ? 2 : normal.z < -0.5 ? 3
             : normal.x > 0.5 ? 4 : 5;
    vec2 ab = abs(normal.y) > 0.5 ? pos.xz : abs(normal.x) > 0.5 ? pos.yz : pos.xy;
    int slot = face * 4 + (ab.x > 0.0 ? 1 : 0) + (ab.y > 0.0 ? 2 : 0);
    uint word = uint(slot < 12 ? iOcclusion.x : iOcclusion.y);
    uint level = (word >> uint(2 * (slot % 12))) & 3u;
    return 1.0 - 0.2 * float(level);
}
)";

// FetchInstance comes first because the copies variant has no placement before it. Mirroring comes
// before the lighting, so that CornerLight sees the face actually shown: the top face's corner
// with x and z positive is slot 5 * 4 + 1 + 2 = 23, read from the second float at bit 22, and
// level 2 there leaves 0.6 of the light. The face sheet coordinates assume a cube from -0.5 to
// 0.5: the corner (0.5, 0.5, 0.5) on top gives q = 0.25 and uv = (1.0, 0.5).
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform mat4 uLightViewProj;
uniform vec3 uSunDir;
uniform vec2 uFogRange;
// Light and fog are worked out per corner, to keep the values a triangle carries to its pixels few: the sun's
// strength, the fog's share, the place in the (orthographic) shadow map; the colour is one per copy.
out float vDiffuse;
out float vCorner;
#ifdef TEXTURED
out vec2 vUv;
#endif
flat out vec4 vColor;
out float vFog;
out vec3 vLightPos;
void main() {
    FetchInstance();
    vec3 pos = aPos, normal = aNormal;
    vec2 uv = aUv;
    if (uMirrorBox == 1) {
        // The mirrored face takes the coordinates the cube's own face has on its 2 x 2 face sheet.
        vec3 s = MirrorSigns();
        pos *= s;
        normal *= s;
        vec3 q = pos * 0.5;
        if (normal.y > 0.5) uv = vec2(0.75 + q.z, 0.75 - q.x);
        else if (normal.y < -0.5) uv = vec2(0.25 + q.z, 0.75 + q.x);
        else if (normal.x > 0.5) uv = vec2(0.25 + q.z, 0.25 + q.y);
        else if (normal.x < -0.5) uv = vec2(0.25 - q.z, 0.25 + q.y);
        else if (normal.z > 0.5) uv = vec2(0.75 - q.x, 0.25 + q.y);
        else uv = vec2(0.75 + q.x, 0.25 + q.y);
    }
    vec4 world = iModel * vec4(pos, 1.0);
    gl_Position = uViewProj * world;
    vDiffuse = dot(normalize(mat3(iModel) * normal), -uSunDir);
    vCorner = CornerLight(pos, normal);
#ifdef TEXTURED
    vUv = uv * iUvST.xy + iUvST.zw;
#endif
    vColor = iColor;
    vFog = (uFogRange.y + (uView * world).z) / max(uFogRange.y - uFogRange.x, 0.0001);
    vec4 light = uLightViewProj * world;
    vLightPos = light.xyz / light.w * 0.5 + 0.5;
}
)";

// Batches without a texture skip the texture and its coordinates altogether: a software rasteriser pays for both on
// every pixel.
const char* kMeshFragment = R"(
in float vDiffuse;
in float vCorner;
#ifdef TEXTURED
in vec2 vUv;
#endif
flat in vec4 vColor;
in float vFog;
in vec3 vLightPos;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform int uLit;
uniform int uShadows;
uniform float uShadowTexel;
uniform int uShadowTaps;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
out vec4 outColor;
// The sampler compares and filters four texels at once; higher qualities take four such samples.
float Shadow() {
    vec3 p = vLightPos;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    p.z -= 0.002;
    if (uShadowTaps <= 1) return texture(uShadowMap, p);
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2((i & 1) == 0 ? -0.5 : 0.5, (i & 2) == 0 ? -0.5 : 0.5) * uShadowTexel;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z));
    }
    return lit * 0.25;
}
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTex, vUv) * vColor;
#else
    vec4 albedo = vColor;
#endif
    vec3 c = albedo.rgb;
    if (uLit == 1) {
        float diffuse = max(vDiffuse, 0.0);
        float s = uShadows == 1 && diffuse > 0.0 ? Shadow() : 1.0;
        c = albedo.rgb * (uAmbient + uSunColor * diffuse * s) * vCorner;
    }
    if (uFog == 1) c = mix(uFogColor, c, clamp(vFog, 0.0, 1.0));
    outColor = vec4(c, albedo.a);
}
)";

// Has no version line of its own: the constructor puts the instance code in front, which supplies
// FetchInstance, MirrorSigns and uMirrorBox. The mirroring has to match the mesh shader's formula,
// or a cube would cast the shadow of another shape.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uLightViewProj;
void main() {
    FetchInstance();
    vec3 pos = uMirrorBox == 1 ? aPos * MirrorSigns() : aPos;
    gl_Position = uLightViewProj * iModel * vec4(pos, 1.0);
}
)";

// The text starts right after the bracket because GLSL wants #version before any other statement.
// An empty main is enough, since depth is written from the rasterised position.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Outlines: the mask draws the mesh as is; the fill pushes each vertex outwards on screen by a width in pixels,
// along its normal averaged over the vertices at the same place, so flat faces stay closed at their corners.
const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec3 aSmooth;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uViewProj * iModel * vec4(aPos, 1.0);
    vec4 n = uViewProj * vec4(mat3(iModel) * aSmooth, 0.0);
    vec2 screen = (n.xy * clip.w - clip.xy * n.w) * uViewport;
    if (uWidth > 0.0 && dot(screen, screen) > 1e-12)
        clip.xy += normalize(screen) / uViewport * 2.0 * uWidth * clip.w;
    gl_Position = clip;
}
)";

// One flat colour for the whole mesh. During the mask round colour writes are off, so the value
// doesn't matter there.
const char* kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

// Positions are already in world space, so there is no model matrix. The view looks down negative
// z, and the sign change makes vDepth the distance ahead: z = -30 gives 30.
const char* kDynamicVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uView;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
    vDepth = -(uView * vec4(aPos, 1.0)).z;
}
)";

// Pixels that are almost fully transparent are discarded, so they leave no depth either when depth
// writes are on. Grey is applied before fog, which keeps the fog's own colour: pure red turns to
// 0.299 in each channel and is then mixed with uFogColor.
const char* kDynamicFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTex;
uniform int uFog;
uniform int uGray;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a <= 0.003) discard;
    if (uGray == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    if (uFog == 1) {
        float f = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
        c.rgb = mix(uFogColor, c.rgb, f);
    }
    outColor = c;
}
)";

// Makes one triangle that covers the screen from the vertex number alone, with no vertex buffer:
// vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3). It has to be drawn as three vertices.
// With z = w = 1 it lies on the far plane, so a GL_LESS depth test would reject it against a
// cleared depth of 1.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The pixel is taken back to the near and the far plane, and the line between the two points gives
// the view direction, for perspective and orthographic cameras alike. The square root makes the
// colour leave the horizon quickly: dir.y = 0.25 is already halfway to the top colour.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(dir.y)) : mix(uHorizon, uBottom, sqrt(-dir.y));
    outColor = vec4(c, 1.0);
}
)";

// Returns the shader's name even when compiling fails; the link that follows then fails and is
// logged as well.
unsigned Compile(GLenum type, const char* source) {
    unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader does not compile: {}", log);
    }
    return s;
}

unsigned Link(const char* vs, const char* fs) {
    unsigned p = glCreateProgram();
    unsigned v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader program does not link: {}", log);
    }
    // A shader still attached is only marked for deletion here and goes away together with its
    // program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

}  // namespace

// The map compares the name's address, not its text, so callers have to pass string literals or
// other text that stays unchanged in place. The same text at another address is just looked up
// once more.
int GLProgram::Loc(const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    int loc = glGetUniformLocation(id, name);
    // A missing uniform is remembered as -1, which glUniform calls ignore. That lets a pass set
    // the same names on every variant, such as uTex on one without a texture.
    locations.emplace(name, loc);
    return loc;
}

// glUniform writes to the program in use, so this one has to be bound before. The colour's alpha
// is not sent.
void GLProgram::SetRgb(const char* name, const Color& c) {
    glUniform3f(Loc(name), c.r, c.g, c.b);
}

// With fog from 10 to 50, a point 30 ahead keeps (50 - 30) / 40 = 0.5 of its colour; at 10 it
// keeps all of it, at 50 none. The shaders guard the division, so an equal start and end is
// allowed.
void GLProgram::SetFog(const RenderFrame& frame) {
    glUniform1i(Loc("uFog"), frame.fog ? 1 : 0);
    SetRgb("uFogColor", frame.fogColor);
    glUniform2f(Loc("uFogRange"), frame.fogStart, frame.fogEnd);
}

GLPrograms::GLPrograms() {
    // The defines have to stand after the version line and before the code that tests them.
    // Variant 3 gets both.
    auto source = [](const char* body, int variant) {
        std::string s = "#version 330 core\n";
        if (variant & kCopiesVariant) s += "#define COPIES\n";
        if (variant & kTexturedVariant) s += "#define TEXTURED\n";
        return s + body;
    };
    // The loop number is the variant's bits, so mesh[kCopiesVariant | kTexturedVariant] is the
    // fourth program.
    for (int v = 0; v < 4; ++v) {
        std::string vs = source(kInstanceGlsl, v) + kMeshVertex, fs = source(kMeshFragment, v);
        mesh[v].id = Link(vs.c_str(), fs.c_str());
    }
    // Depth needs no texture, so only the copies bit varies. The joined strings are temporaries
    // that live until Link returns.
    for (int v = 0; v < 2; ++v)
        depth[v].id = Link((source(kInstanceGlsl, v) + kDepthVertex).c_str(), kDepthFragment);
    dynamic.id = Link(kDynamicVertex, kDynamicFragment);
    sky.id = Link(kSkyVertex, kSkyFragment);
    // The outline shader multiplies its push by clip.w, which the perspective divide takes out
    // again, so a width in pixels holds at any distance.
    outline.id = Link(kOutlineVertex, kOutlineFragment);
}

GLPrograms::~GLPrograms() {
    for (GLProgram& p : mesh)
        glDeleteProgram(p.id);
    for (GLProgram& p : depth)
        glDeleteProgram(p.id);
    for (GLProgram* p : {&dynamic, &sky, &outline})
        glDeleteProgram(p->id);
}

// current_ knows only of changes made through this class. A glUseProgram call elsewhere would
// leave it out of date, and this test would then skip a needed switch.
void GLPrograms::Use(GLProgram& p) {
    if (current_ == p.id) return;
    Bind(p);
}

// Calls GL without a test, which brings current_ and the context back in step; the passes start
// with it before relying on Use.
void GLPrograms::Bind(GLProgram& p) {
    glUseProgram(current_ = p.id);
}

}  // namespace platform
