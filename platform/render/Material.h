#pragma once
#include "platform/core/Color.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

class Texture;
class Texture2D;

// How a material is drawn. "Standard": lit by the sun and ambient, with shadows and fog. "Unlit": its colour and
// texture only (still fogged). "Transparent": unlit, alpha blended. "Skybox": a sky made of "_TopColor",
// "_HorizonColor" and "_BottomColor" (the colour alone when they are absent). "OutlineMask" and "OutlineFill" draw
// nothing of their own: after the world, the mask marks the renderer's silhouette where its depth test ("_ZTest")
// passes, and the fill paints "_OutlineColor" over the silhouette grown by "_OutlineWidth" pixels (times the global
// "_globalWidthScale") wherever the mask is not and its own depth test passes. Depth-test codes: 1 never, 2 less,
// 3 equal, 4 less or equal, 5 greater, 6 not equal, 7 greater or equal, 8 (or any other) always.
enum class ShaderKind { Standard, Unlit, Transparent, Skybox, OutlineMask, OutlineFill };

template <>
struct EnumNames<ShaderKind> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, ShaderKind> values[] = {
        {"Standard", ShaderKind::Standard},       {"Unlit", ShaderKind::Unlit},
        {"Transparent", ShaderKind::Transparent}, {"Skybox", ShaderKind::Skybox},
        {"OutlineMask", ShaderKind::OutlineMask}, {"OutlineFill", ShaderKind::OutlineFill}};
};

// Colour, main texture with offset and scale, and named float, colour and texture properties. "_Color" and
// "_MainTex" name the colour and main texture.
class Material : public DataAsset {
public:
    Material() = default;
    explicit Material(ShaderKind shader) : shader(shader) {}

    ShaderKind shader = ShaderKind::Standard;
    Color color = Color::White();
    Texture2D* mainTexture = nullptr;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    int renderQueue = -1;  // -1: by shader

    template <class V>
    void Fields(V& v) {
        v("shader", shader);
        v("color", color);
        v("mainTexture", mainTexture);
        v("mainTextureOffset", mainTextureOffset);
        v("mainTextureScale", mainTextureScale);
        v("floats", floats);
        v("colors", colors);
        v("renderQueue", renderQueue);
    }

    // A copy named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;
    void CopyPropertiesFrom(const Material& other);

    bool HasProperty(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    Texture2D* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Texture2D* texture);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale);

    bool IsTransparent() const { return shader == ShaderKind::Transparent || renderQueue >= 3000; }

    // A shared default material: white, lit.
    static Material* Default();

private:
    struct TextureSlot {
        Texture2D* texture = nullptr;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    std::map<std::string, TextureSlot> textures_;
};

// Shader values shared by every material ("_globalWidthScale").
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(const std::string& name);  // 0 when never set
    static void SetGlobalColor(const std::string& name, const Color& value);
    static Color GetGlobalColor(const std::string& name);
    static void ClearGlobals();
};

}  // namespace platform
