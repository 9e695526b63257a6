#include "platform/render/GLDevice.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <unordered_map>

namespace platform {

namespace {

// Where a copy's placement comes from. Instanced draws read it from per-copy attributes. Small meshes drawn many
// times are sent as one long mesh of numbered copies instead (a software rasteriser pays dearly for each instance):
// the copy's number picks its placement from a buffer, six columns per copy.
const char* kInstanceGlsl = R"(
#ifdef COPIES
layout(location = 3) in float aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;
mat4 iModel;
vec4 iColor;
vec4 iUvST;
void FetchInstance() {
    int at = (uFirst + int(aCopy)) * 6;
    iModel = mat4(texelFetch(uInstances, at), texelFetch(uInstances, at + 1), texelFetch(uInstances, at + 2),
                  texelFetch(uInstances, at + 3));
    iColor = texelFetch(uInstances, at + 4);
    iUvST = texelFetch(uInstances, at + 5);
}
#else
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvST;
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
)";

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
        // Texture coordinates are flipped back to the cube's own layout.
        vec3 s = MirrorSigns();
        pos *= s;
        normal *= s;
        uv = 0.5 + (uv - 0.5) * (aNormal.y > 0.5 ? vec2(s.x, s.y * s.z) : vec2(s.x * s.z, s.y));
    }
    vec4 world = iModel * vec4(pos, 1.0);
    gl_Position = uViewProj * world;
    vDiffuse = dot(normalize(mat3(iModel) * normal), -uSunDir);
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
        c = albedo.rgb * (uAmbient + uSunColor * diffuse * s);
    }
    if (uFog == 1) c = mix(uFogColor, c, clamp(vFog, 0.0, 1.0));
    outColor = vec4(c, albedo.a);
}
)";

const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uLightViewProj;
void main() {
    FetchInstance();
    vec3 pos = uMirrorBox == 1 ? aPos * MirrorSigns() : aPos;
    gl_Position = uLightViewProj * iModel * vec4(pos, 1.0);
}
)";

// Vertex data of a mesh into its buffers: position, normal, texture coordinates, then the rest of each vertex as
// attribute 3 (a smooth normal, or a copy's number). Leaves the vertex array bound.
void UploadVertices(unsigned vao, unsigned vbo, unsigned ebo, const std::vector<float>& data,
                    const std::vector<uint32_t>& indices, int floatsPerVertex) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = floatsPerVertex * static_cast<GLsizei>(sizeof(float));
    const int sizes[] = {3, 3, 2, floatsPerVertex - 8};
    size_t offset = 0;
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
}

float MeshRadius(const Mesh& mesh) {
    return glm::length(mesh.bounds().extents) + glm::length(mesh.bounds().center);
}

// The radius of a sphere around a placed mesh, from the mesh's own radius.
float PlacedRadius(const DrawInstance& inst, float meshRadius) {
    float scale2 = std::max({glm::dot(Vector3(inst.model[0]), Vector3(inst.model[0])),
                             glm::dot(Vector3(inst.model[1]), Vector3(inst.model[1])),
                             glm::dot(Vector3(inst.model[2]), Vector3(inst.model[2]))});
    return meshRadius * std::sqrt(scale2);
}

// The +Z, +X and +Y faces of the primitive cube, for the mirrored drawing above.
const Mesh& CubeFrontFaces() {
    static const std::unique_ptr<Mesh> mesh = [] {
        const Mesh& cube = *PrimitiveMeshes::Cube();
        auto made = std::make_unique<Mesh>();
        Mesh& m = *made;
        for (uint32_t first : {0u, 8u, 16u}) {
            auto base = static_cast<uint32_t>(m.vertices.size());
            for (uint32_t i = first; i < first + 4; ++i) {
                m.vertices.push_back(cube.vertices[i]);
                m.normals.push_back(cube.normals[i]);
                m.uv.push_back(cube.uv[i]);
            }
            for (size_t t = first / 4 * 6; t < first / 4 * 6 + 6; ++t)
                m.triangles.push_back(cube.triangles[t] - first + base);
        }
        m.RecalculateBounds();
        return made;
    }();
    return *mesh;
}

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

const char* kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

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

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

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
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

GLenum DepthFunction(int code) {
    static const GLenum functions[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return code >= 0 && code <= 8 ? functions[code] : GL_ALWAYS;
}

// Normals averaged over the vertices that share a position.
std::vector<Vector3> SharedPositionNormals(const Mesh& mesh) {
    size_t n = mesh.vertices.size();
    std::vector<Vector3> smooth(n, Vector3(0));
    std::unordered_map<uint64_t, std::vector<uint32_t>> byPosition;
    auto key = [](const Vector3& p) {
        auto q = [](float v) {
            return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 4096.0f)) & 0x1FFFFF);
        };
        return q(p.x) | q(p.y) << 21 | q(p.z) << 42;
    };
    for (uint32_t i = 0; i < n; ++i)
        byPosition[key(mesh.vertices[i])].push_back(i);
    for (auto& [k, group] : byPosition) {
        Vector3 sum(0);
        for (uint32_t i : group)
            if (i < mesh.normals.size()) sum += mesh.normals[i];
        float length = glm::length(sum);
        for (uint32_t i : group)
            smooth[i] = length > 1e-6f ? sum / length : (i < mesh.normals.size() ? mesh.normals[i] : Vector3(0));
    }
    return smooth;
}

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

int GLDevice::Program::Loc(const char* name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    int loc = glGetUniformLocation(id, name);
    locations.emplace(name, loc);
    return loc;
}

GLDevice::GLDevice(SDL_Window* presentTo) : window_(presentTo) {
    CreatePrograms();
    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &copiesBuffer_);
    glBindBuffer(GL_TEXTURE_BUFFER, copiesBuffer_);
    glBufferData(GL_TEXTURE_BUFFER, sizeof(DrawInstance), nullptr, GL_STREAM_DRAW);
    glGenTextures(1, &copiesTexture_);
    glBindTexture(GL_TEXTURE_BUFFER, copiesTexture_);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, copiesBuffer_);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);
}

GLDevice::~GLDevice() {
    for (auto& [m, g] : meshes_)
        ReleaseMesh(g);
    glDeleteBuffers(1, &copiesBuffer_);
    glDeleteTextures(1, &copiesTexture_);
    for (auto& [t, g] : textures_)
        glDeleteTextures(1, &g.id);
    for (auto& [t, target] : renderTargets_)
        ReleaseTarget(target);
    ReleaseTarget(main_);
    ReleaseTarget(shadow_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &dynamicVbo_);
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    for (Program& p : meshPrograms_)
        glDeleteProgram(p.id);
    for (Program& p : depthPrograms_)
        glDeleteProgram(p.id);
    for (Program* p : {&dynamicProgram_, &skyProgram_, &outlineProgram_})
        glDeleteProgram(p->id);
}

void GLDevice::CreatePrograms() {
    auto source = [](const char* body, int variant) {
        std::string s = "#version 330 core\n";
        if (variant & kCopiesVariant) s += "#define COPIES\n";
        if (variant & kTexturedVariant) s += "#define TEXTURED\n";
        return s + body;
    };
    for (int v = 0; v < 4; ++v) {
        std::string vs = source(kInstanceGlsl, v) + kMeshVertex, fs = source(kMeshFragment, v);
        meshPrograms_[v].id = Link(vs.c_str(), fs.c_str());
    }
    for (int v = 0; v < 2; ++v)
        depthPrograms_[v].id = Link((source(kInstanceGlsl, v) + kDepthVertex).c_str(), kDepthFragment);
    dynamicProgram_.id = Link(kDynamicVertex, kDynamicFragment);
    skyProgram_.id = Link(kSkyVertex, kSkyFragment);
    outlineProgram_.id = Link(kOutlineVertex, kOutlineFragment);
}

void GLDevice::ReleaseTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteTextures(1, &t.depth);
    t = Target();
}

void GLDevice::EnsureTarget(Target& t, int width, int height, bool depthOnly) {
    if (t.fbo && t.width == width && t.height == height) return;
    ReleaseTarget(t);
    t.width = width;
    t.height = height;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (!depthOnly) {
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    }
    glGenTextures(1, &t.depth);
    glBindTexture(GL_TEXTURE_2D, t.depth);
    // Pictures carry a stencil for the outline mask.
    if (depthOnly)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                     nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           t.depth, 0);
    if (depthOnly) {
        // A shadow map: hardware comparison with bilinear filtering, four shadow texels per fetch. Set once, at
        // creation: changing a texture that was just drawn into would wait for that drawing to finish.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The {}x{} frame buffer is incomplete", width, height);
}

GLDevice::GpuMesh& GLDevice::MeshFor(const Mesh& mesh) {
    GpuMesh& g = meshes_[&mesh];
    if (g.vao && g.version == mesh.Version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    g.version = mesh.Version();
    size_t n = mesh.vertices.size();
    std::vector<Vector3> smooth = SharedPositionNormals(mesh);
    std::vector<float> data;
    data.reserve(n * 11);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        Vector3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
        const Vector3& sn = smooth[i];
        data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, sn.x, sn.y, sn.z});
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    for (uint32_t i : mesh.triangles)
        if (i < n) indices.push_back(i);
    indices.resize(indices.size() / 3 * 3);
    g.indexCount = static_cast<int>(indices.size());
    UploadVertices(g.vao, g.vbo, g.ebo, data, indices, 11);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const GLsizei istride = sizeof(DrawInstance);
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(i * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + i, 1);
    }
    glBindVertexArray(0);
    return g;
}

void GLDevice::ReleaseMesh(GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    if (g.copiesVao) {
        glDeleteVertexArrays(1, &g.copiesVao);
        glDeleteBuffers(1, &g.copiesVbo);
        glDeleteBuffers(1, &g.copiesEbo);
    }
    g = GpuMesh();
}

bool GLDevice::CopiesFor(const Mesh& mesh, GpuMesh& g) {
    int n = mesh.vertexCount();
    if (n == 0 || n > kMaxCopyVertices || !g.indexCount) return false;
    if (g.copiesVao && g.copiesVersion == mesh.Version()) return true;
    if (!g.copiesVao) {
        glGenVertexArrays(1, &g.copiesVao);
        glGenBuffers(1, &g.copiesVbo);
        glGenBuffers(1, &g.copiesEbo);
    }
    g.copiesVersion = mesh.Version();
    // About 32,000 vertices a mesh, at most 1,024 copies.
    g.copies = std::min(1024, 32768 / n);
    std::vector<float> data;
    data.reserve(static_cast<size_t>(g.copies) * n * 9);
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(g.copies) * g.indexCount);
    for (int c = 0; c < g.copies; ++c) {
        for (int i = 0; i < n; ++i) {
            const Vector3& p = mesh.vertices[i];
            Vector3 nn = static_cast<size_t>(i) < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
            Vector2 uv = static_cast<size_t>(i) < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
            data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, static_cast<float>(c)});
        }
        int kept = 0;
        for (uint32_t i : mesh.triangles)
            if (i < static_cast<uint32_t>(n) && kept < g.indexCount) {
                indices.push_back(i + static_cast<uint32_t>(c * n));
                ++kept;
            }
    }
    UploadVertices(g.copiesVao, g.copiesVbo, g.copiesEbo, data, indices, 9);
    glBindVertexArray(0);
    return true;
}

unsigned GLDevice::TextureFor(const Texture* texture) {
    if (!texture) texture = Texture2D::White();
    auto* rt = dynamic_cast<const RenderTexture*>(texture);
    if (rt) {
        auto it = renderTargets_.find(rt);
        return it == renderTargets_.end() ? TextureFor(Texture2D::White()) : it->second.color;
    }
    auto* t2 = static_cast<const Texture2D*>(texture);
    GpuTexture& g = textures_[texture];
    if (g.id && g.version == texture->Version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    g.version = texture->Version();
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2->Data().data());
    bool point = texture->filterMode == FilterMode::Point;
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

void GLDevice::Forget(const Mesh* mesh) {
    auto it = meshes_.find(mesh);
    if (it == meshes_.end()) return;
    ReleaseMesh(it->second);
    meshes_.erase(it);
}

void GLDevice::Forget(const Texture* texture) {
    if (auto it = textures_.find(texture); it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    if (auto it = renderTargets_.find(texture); it != renderTargets_.end()) {
        ReleaseTarget(it->second);
        renderTargets_.erase(it);
    }
}

void GLDevice::BeginFrame(int width, int height) {
    // The shadow sampler needs a depth texture bound even when nothing samples it.
    if (!shadow_.fbo) EnsureTarget(shadow_, 256, 256, true);
    EnsureTarget(main_, width, height, false);
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawCalls_ = 0;
    frameReady_ = false;
}

void GLDevice::SetFog(Program& p, const RenderFrame& frame) {
    glUniform1i(p.Loc("uFog"), frame.fog ? 1 : 0);
    Vector3 fc = Rgb(frame.fogColor);
    glUniform3fv(p.Loc("uFogColor"), 1, &fc.x);
    glUniform2f(p.Loc("uFogRange"), frame.fogStart, frame.fogEnd);
}

void GLDevice::DrawSky(const Camera& camera, const RenderFrame& frame) {
    const Material* sky = frame.skybox;
    Color top = sky->HasProperty("_TopColor") ? sky->GetColor("_TopColor") : sky->color;
    Color horizon = sky->HasProperty("_HorizonColor") ? sky->GetColor("_HorizonColor") : top;
    Color bottom = sky->HasProperty("_BottomColor") ? sky->GetColor("_BottomColor") : horizon;
    glUseProgram(skyProgram_.id);
    // Direction only: the sky sits at infinity.
    Matrix4 view = camera.worldToCameraMatrix();
    view[3] = Vector4(0, 0, 0, 1);
    Matrix4 inv = glm::inverse(camera.projectionMatrix() * view);
    glUniformMatrix4fv(skyProgram_.Loc("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    Vector3 t = Rgb(top), h = Rgb(horizon), b = Rgb(bottom);
    glUniform3fv(skyProgram_.Loc("uTop"), 1, &t.x);
    glUniform3fv(skyProgram_.Loc("uHorizon"), 1, &h.x);
    glUniform3fv(skyProgram_.Loc("uBottom"), 1, &b.x);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

void GLDevice::UploadInstances(std::span<const DrawInstance> instances) {
    size_t bytes = instances.size() * sizeof(DrawInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

Matrix4 GLDevice::RenderShadows(const Camera& camera, const RenderFrame& frame) {
    int size = std::max(frame.shadowMapSize, 256);
    EnsureTarget(shadow_, size, size, true);
    float radius = frame.shadowDistance * 0.5f;
    Vector3 center = camera.transform()->position() + camera.transform()->forward() * radius;
    Vector3 dir = glm::normalize(frame.sunDirection);
    Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // Snap the centre to shadow texels so edges don't crawl as the camera moves.
    Matrix4 lightView = glm::lookAt(Vector3(0), dir, up);
    float texel = 2 * radius / size;
    Vector3 lc = Vector3(lightView * Vector4(center, 1));
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    center = Vector3(glm::inverse(lightView) * Vector4(lc, 1));
    lightView = glm::lookAt(center - dir * radius * 4.0f, center, up);
    Matrix4 lightProj = glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * 8.0f);
    Matrix4 lightViewProj = lightProj * lightView;

    // Only casters within the shadowed square around the view.
    passInstances_.clear();
    passDraws_.clear();
    ClipVolume clip(lightViewProj);
    for (size_t i = 0; i < frame.BatchCount(); ++i) {
        const MeshBatch& b = frame.batches[i];
        if (!b.castShadows || b.shader == ShaderKind::Transparent || b.instances.empty()) continue;
        batchInstances_.clear();
        float meshRadius = MeshRadius(*b.mesh);
        for (const DrawInstance& inst : b.instances) {
            Vector4 c = lightViewProj * inst.model[3];
            float margin = 1 + PlacedRadius(inst, meshRadius) / radius;
            if (std::abs(c.x) <= margin && std::abs(c.y) <= margin) batchInstances_.push_back(inst);
        }
        AddPassDraws(i, *b.mesh, clip);
    }
    PreparePassDraws(frame);

    glBindFramebuffer(GL_FRAMEBUFFER, shadow_.fbo);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The light's view does not flip z, so this culls the faces turned to the sun: the map keeps the far sides,
    // which spares lit faces their own shadow and half the fill. Cubes keep the same faces by mirroring.
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    for (Program* p : {&depthPrograms_[0], &depthPrograms_[kCopiesVariant]}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->Loc("uLightViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        glUniform4f(p->Loc("uEye"), dir.x, dir.y, dir.z, 0);
        glUniform1i(p->Loc("uInstances"), 2);
    }
    currentProgram_ = depthPrograms_[kCopiesVariant].id;
    BindPassInstances();
    PassState states[2];
    for (const PassDraw& d : passDraws_) {
        int variant = d.copies ? kCopiesVariant : 0;
        Program& p = depthPrograms_[variant];
        PassState& st = states[variant];
        UseProgram(p);
        if (st.mirror != (d.mirror ? 1 : 0)) glUniform1i(p.Loc("uMirrorBox"), st.mirror = d.mirror ? 1 : 0);
        DrawPlaced(p, d);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    return lightViewProj;
}

// Copies that may cross the edge of the view go apart from those wholly inside: the rasteriser clips a long run
// of copies far more slowly than many short ones.
void GLDevice::AddPassDraws(size_t batch, const Mesh& mesh, const ClipVolume& clip) {
    size_t first = passInstances_.size();
    if (batchInstances_.size() < kMinCopies || mesh.vertexCount() > kMaxCopyVertices) {
        passInstances_.insert(passInstances_.end(), batchInstances_.begin(), batchInstances_.end());
        if (passInstances_.size() > first) passDraws_.push_back({batch, first, passInstances_.size() - first});
        return;
    }
    float meshRadius = MeshRadius(mesh);
    // Order within each side is kept (nearest first in the view).
    auto edge = std::stable_partition(batchInstances_.begin(), batchInstances_.end(), [&](const DrawInstance& inst) {
        return clip.Contains(Vector3(inst.model[3]), PlacedRadius(inst, meshRadius));
    });
    size_t inside = first + static_cast<size_t>(edge - batchInstances_.begin());
    passInstances_.insert(passInstances_.end(), batchInstances_.begin(), batchInstances_.end());
    if (inside > first) passDraws_.push_back({batch, first, inside - first, nullptr, true});
    if (passInstances_.size() > inside) passDraws_.push_back({batch, inside, passInstances_.size() - inside});
}

void GLDevice::PreparePassDraws(const RenderFrame& frame) {
    static GLint maxTexels = [] {
        GLint v = 0;
        glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &v);
        return v;
    }();
    for (PassDraw& d : passDraws_) {
        const MeshBatch& b = frame.batches[d.batch];
        d.mirror = b.shader != ShaderKind::Transparent && b.mesh == PrimitiveMeshes::Cube();
        const Mesh& mesh = d.mirror ? CubeFrontFaces() : *b.mesh;
        d.mesh = &MeshFor(mesh);
        d.copies = d.copies && CopiesFor(mesh, *d.mesh) && static_cast<GLint>((d.first + d.count) * 6) <= maxTexels;
    }
    // Placements of all numbered copies go up once per pass, in a fresh store.
    glBindBuffer(GL_TEXTURE_BUFFER, copiesBuffer_);
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(passInstances_.size() * sizeof(DrawInstance)),
                 passInstances_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

GLDevice::ClipVolume::ClipVolume(const Matrix4& viewProj) {
    Vector4 rows[4];
    for (int r = 0; r < 4; ++r)
        rows[r] = Vector4(viewProj[0][r], viewProj[1][r], viewProj[2][r], viewProj[3][r]);
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = rows[3] + rows[i];
        planes[i * 2 + 1] = rows[3] - rows[i];
    }
    for (Vector4& p : planes)
        p /= std::max(glm::length(Vector3(p)), 1e-12f);
}

bool GLDevice::ClipVolume::Contains(const Vector3& center, float radius) const {
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), center) + p.w < radius) return false;
    return true;
}

void GLDevice::BindPassInstances() {
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_BUFFER, copiesTexture_);
    glActiveTexture(GL_TEXTURE0);
}

void GLDevice::UseProgram(Program& p) {
    if (currentProgram_ == p.id) return;
    glUseProgram(currentProgram_ = p.id);
}

void GLDevice::DrawPlaced(Program& p, const PassDraw& d) {
    const GpuMesh& g = *d.mesh;
    if (!g.indexCount) return;
    if (d.mirror)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (!d.copies) {
        UploadInstances({passInstances_.data() + d.first, d.count});
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(d.count));
        ++drawCalls_;
        return;
    }
    glBindVertexArray(g.copiesVao);
    for (size_t done = 0; done < d.count; done += g.copies) {
        size_t n = std::min<size_t>(g.copies, d.count - done);
        glUniform1i(p.Loc("uFirst"), static_cast<GLint>(d.first + done));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount * n), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
}

void GLDevice::DrawBatches(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view,
                           const Matrix4& lightViewProj, const Vector4& eye, bool shadows, bool transparentPass) {
    passInstances_.clear();
    passDraws_.clear();
    ClipVolume clip(viewProj);
    for (size_t i = 0; i < frame.BatchCount(); ++i) {
        const MeshBatch& b = frame.batches[i];
        if ((b.shader == ShaderKind::Transparent) != transparentPass || b.instances.empty() || b.shadowOnly) continue;
        if (b.shader == ShaderKind::Skybox) continue;
        batchInstances_.assign(b.instances.begin(), b.instances.end());
        AddPassDraws(i, *b.mesh, clip);
    }
    if (passDraws_.empty()) return;
    PreparePassDraws(frame);

    Vector3 sunDir = glm::normalize(frame.sunDirection), sun = Rgb(frame.sunColor), amb = Rgb(frame.ambient);
    for (Program& program : meshPrograms_) {
        Program* p = &program;
        glUseProgram(p->id);
        glUniformMatrix4fv(p->Loc("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
        glUniformMatrix4fv(p->Loc("uView"), 1, GL_FALSE, &view[0][0]);
        glUniformMatrix4fv(p->Loc("uLightViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        glUniform3fv(p->Loc("uSunDir"), 1, &sunDir.x);
        glUniform3fv(p->Loc("uSunColor"), 1, &sun.x);
        glUniform3fv(p->Loc("uAmbient"), 1, &amb.x);
        glUniform1i(p->Loc("uTex"), 0);
        glUniform1i(p->Loc("uShadowMap"), 1);
        glUniform1i(p->Loc("uInstances"), 2);
        glUniform1f(p->Loc("uShadowTexel"), shadow_.width ? 1.0f / shadow_.width : 0.0f);
        glUniform1i(p->Loc("uShadowTaps"), frame.shadowMapSize >= 2048 ? 4 : 1);
        glUniform4fv(p->Loc("uEye"), 1, &eye.x);
        SetFog(*p, frame);
    }
    currentProgram_ = meshPrograms_[3].id;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_.depth);
    glActiveTexture(GL_TEXTURE0);
    BindPassInstances();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // The view flips z, which keeps what the player sees: front faces run clockwise on screen.
    glFrontFace(GL_CW);
    if (transparentPass) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    // State is set only where it changes from one batch to the next.
    PassState states[4];
    unsigned boundTexture = 0;
    for (const PassDraw& d : passDraws_) {
        const MeshBatch& b = frame.batches[d.batch];
        int variant = (d.copies ? kCopiesVariant : 0) | (b.texture ? kTexturedVariant : 0);
        Program& p = meshPrograms_[variant];
        PassState& st = states[variant];
        UseProgram(p);
        int lit = b.shader == ShaderKind::Standard ? 1 : 0, receive = shadows && b.receiveShadows ? 1 : 0;
        if (lit != st.lit) glUniform1i(p.Loc("uLit"), st.lit = lit);
        if (receive != st.receive) glUniform1i(p.Loc("uShadows"), st.receive = receive);
        if (st.mirror != (d.mirror ? 1 : 0)) glUniform1i(p.Loc("uMirrorBox"), st.mirror = d.mirror ? 1 : 0);
        if (b.texture) {
            unsigned texture = TextureFor(b.texture);
            if (texture != boundTexture) glBindTexture(GL_TEXTURE_2D, boundTexture = texture);
        }
        DrawPlaced(p, d);
    }
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Every mask first, then every fill: an outline shows outside all outlined silhouettes. Neither writes depth.
void GLDevice::DrawOutlines(const RenderFrame& frame, const Matrix4& viewProj, int width, int height,
                            bool stencilCleared) {
    if (frame.outlines.empty()) return;
    Program& p = outlineProgram_;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform2f(p.Loc("uViewport"), static_cast<float>(width), static_cast<float>(height));
    glStencilMask(0xFF);
    if (!stencilCleared) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    for (bool fill : {false, true}) {
        if (fill) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        } else {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        }
        for (const OutlineDraw& d : frame.outlines) {
            if (d.fill != fill) continue;
            GpuMesh& g = MeshFor(*d.mesh);
            if (!g.indexCount) continue;
            glDepthFunc(DepthFunction(d.zTest));
            glUniform1f(p.Loc("uWidth"), fill ? d.width : 0.0f);
            glUniform4f(p.Loc("uColor"), d.color.r, d.color.g, d.color.b, fill ? d.color.a : 0.0f);
            DrawInstance instance{d.model, d.color, Vector4(1, 1, 0, 0)};
            UploadInstances({&instance, 1});
            glBindVertexArray(g.vao);
            glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, 1);
            ++drawCalls_;
        }
    }
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

void GLDevice::UploadDynamic(const RenderFrame& frame) {
    size_t bytes = frame.vertices.size() * sizeof(DynamicVertex);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    if (bytes > dynamicCapacity_) {
        dynamicCapacity_ = std::max(bytes, dynamicCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.vertices.data());
}

void GLDevice::UseDynamicProgram(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view, bool fog) {
    Program& p = dynamicProgram_;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniformMatrix4fv(p.Loc("uView"), 1, GL_FALSE, &view[0][0]);
    glUniform1i(p.Loc("uTex"), 0);
    glUniform1i(p.Loc("uGray"), 0);
    SetFog(p, frame);
    if (!fog) glUniform1i(p.Loc("uFog"), 0);
    glBindVertexArray(dynamicVao_);
    glDisable(GL_CULL_FACE);
}

void GLDevice::DrawDynamic(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view) {
    if (frame.dynamic.empty()) return;
    UploadDynamic(frame);
    UseDynamicProgram(frame, viewProj, view, true);
    glEnable(GL_DEPTH_TEST);
    std::vector<const DynamicDraw*> order;
    order.reserve(frame.dynamic.size());
    for (const DynamicDraw& d : frame.dynamic)
        order.push_back(&d);
    // Opaque first, then transparent far to near.
    std::stable_sort(order.begin(), order.end(), [](const DynamicDraw* a, const DynamicDraw* b) {
        if (a->transparent != b->transparent) return !a->transparent;
        return a->transparent && a->sortDistance > b->sortDistance;
    });
    bool blending = false;
    for (const DynamicDraw* d : order) {
        if (d->transparent && !blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(d->texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d->first), static_cast<GLsizei>(d->count));
        ++drawCalls_;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GLDevice::RenderOverlay(const RenderFrame& overlay) {
    if (overlay.dynamic.empty() || !main_.fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    glViewport(0, 0, main_.width, main_.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends over the world; the frame's alpha stays opaque for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    UploadDynamic(overlay);
    Matrix4 screen =
        glm::ortho(0.0f, static_cast<float>(main_.width), 0.0f, static_cast<float>(main_.height), -1.0f, 1.0f);
    UseDynamicProgram(overlay, screen, Matrix4(1.0f), false);
    glActiveTexture(GL_TEXTURE0);
    int gray = 0;
    for (const DynamicDraw& d : overlay.dynamic) {
        if ((d.grayscale ? 1 : 0) != gray) {
            gray = d.grayscale ? 1 : 0;
            glUniform1i(dynamicProgram_.Loc("uGray"), gray);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(d.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
        ++drawCalls_;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GLDevice::RenderCamera(const Camera& camera, const RenderFrame& frame) {
    Matrix4 lightViewProj(1.0f);
    bool shadows = frame.shadows && frame.BatchCount() > 0;
    if (shadows) lightViewProj = RenderShadows(camera, frame);

    int x = 0, y = 0, w = main_.width, h = main_.height;
    if (camera.targetTexture) {
        Target& t = renderTargets_[camera.targetTexture];
        EnsureTarget(t, camera.targetTexture->width(), camera.targetTexture->height(), false);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        w = t.width;
        h = t.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
        x = static_cast<int>(camera.rect.x * main_.width);
        y = static_cast<int>(camera.rect.y * main_.height);
        w = camera.pixelWidth();
        h = camera.pixelHeight();
    }
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    Matrix4 view = camera.worldToCameraMatrix();
    Matrix4 viewProj = camera.projectionMatrix() * view;
    // An orthographic camera looks along one direction: faces turn to the camera's back.
    Vector3 camPos = camera.transform()->position(), camBack = -camera.transform()->forward();
    Vector4 eye = camera.orthographic ? Vector4(camBack, 0) : Vector4(camPos, 1);
    DrawBatches(frame, viewProj, view, lightViewProj, eye, shadows, false);
    // The sky after the opaque world: the depth test leaves only the pixels nothing covers.
    if (camera.clearFlags == CameraClearFlags::Skybox && frame.skybox) DrawSky(camera, frame);
    DrawBatches(frame, viewProj, view, lightViewProj, eye, shadows, true);
    DrawOutlines(frame, viewProj, w, h, camera.clearFlags != CameraClearFlags::Nothing);
    DrawDynamic(frame, viewProj, view);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GLDevice::EndFrame() {
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window_, &ww, &wh);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, main_.width, main_.height, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(window_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    drawCallsLast_ = drawCalls_;
    frameReady_ = true;
}

namespace {
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + y * row;
        uint8_t* b = rgba.data() + (height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}
}  // namespace

bool GLDevice::ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!frameReady_ || !main_.fbo) return false;
    width = main_.width;
    height = main_.height;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    FlipRows(rgba, width, height);
    return true;
}

bool GLDevice::ReadRenderTexture(RenderTexture& texture, std::vector<uint8_t>& rgba) {
    auto it = renderTargets_.find(&texture);
    if (it == renderTargets_.end()) return false;
    Target& t = it->second;
    rgba.resize(static_cast<size_t>(t.width) * t.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.fbo);
    return true;
}

}  // namespace platform
