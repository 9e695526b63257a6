/*
 * Stores a material's properties by name, with the main colour and texture kept in members. The
 * colour and texture accessors route _Color and _MainTex to those members, so name and member are
 * one value; other names go to maps, where reading a missing one gives a neutral default and adds
 * nothing. Shader's globals are separate maps in RunState, and the material getters don't consult
 * them.
 */
#include "platform/render/Material.h"

#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/render/Texture.h"

#include <unordered_map>

namespace platform {

BLOCKYARD_REGISTER(Material);

// The caller owns the copy, which gets a name of its own: "Stone" becomes "Stone (Instance)".
std::unique_ptr<Material> Material::Clone() const {
    auto m = std::make_unique<Material>();
    m->CopyPropertiesFrom(*this);
    m->SetName(Name() + " (Instance)");
    return m;
}

// The name isn't copied. The maps are duplicated, so later changes to one material's properties
// don't show in the other, but both refer to the same textures. A new property member has to be
// added here, or Clone loses it.
void Material::CopyPropertiesFrom(const Material& other) {
    shader = other.shader;
    color = other.color;
    mainTexture = other.mainTexture;
    mainTextureOffset = other.mainTextureOffset;
    mainTextureScale = other.mainTextureScale;
    floats = other.floats;
    colors = other.colors;
    renderQueue = other.renderQueue;
    textures_ = other.textures_;
}

// Tells a missing property from one set to the default, which the getters can't: GetColor gives
// clear in both cases.
bool Material::HasProperty(const std::string& name) const {
    return name == "_Color" || name == "_MainTex" || floats.count(name) || colors.count(name) || textures_.count(name);
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color;
    auto it = colors.find(name);
    return it == colors.end() ? Color::Clear() : it->second;
}

void Material::SetColor(const std::string& name, const Color& value) {
    if (name == "_Color")
        color = value;
    else
        colors[name] = value;
}

Texture2D* Material::GetTexture(const std::string& name) const {
    if (name == "_MainTex") return mainTexture;
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}

// Indexing the map creates the slot, so HasProperty is true afterwards even for a null texture.
// Setting an offset or scale does the same.
void Material::SetTexture(const std::string& name, Texture2D* texture) {
    if (name == "_MainTex")
        mainTexture = texture;
    else
        textures_[name].texture = texture;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    if (name == "_MainTex") return mainTextureOffset;
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(0) : it->second.offset;
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    if (name == "_MainTex")
        mainTextureOffset = offset;
    else
        textures_[name].offset = offset;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    if (name == "_MainTex") return mainTextureScale;
    auto it = textures_.find(name);
    // A scale of 1 leaves the texture at its normal size; 0 would collapse it to a single point.
    return it == textures_.end() ? Vector2(1) : it->second.scale;
}

void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    if (name == "_MainTex")
        mainTextureScale = scale;
    else
        textures_[name].scale = scale;
}

Material* Material::Default() {
    // Built on first use and kept until the process ends. Callers share the one instance, so a
    // change to it shows wherever it is used.
    static std::unique_ptr<Material> m = [] {
        auto d = std::make_unique<Material>();
        d->SetName("Default-Material");
        return d;
    }();
    return m.get();
}

namespace {
struct Globals {
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, Color> colors;
};
Globals& G() {
    return RunState::Get<Globals>();
}
}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) {
    G().floats[name] = value;
}
float Shader::GetGlobalFloat(const std::string& name) {
    auto it = G().floats.find(name);
    return it == G().floats.end() ? 0.0f : it->second;
}
void Shader::SetGlobalColor(const std::string& name, const Color& value) {
    G().colors[name] = value;
}
Color Shader::GetGlobalColor(const std::string& name) {
    auto it = G().colors.find(name);
    return it == G().colors.end() ? Color::Clear() : it->second;
}
void Shader::ClearGlobals() {
    // Replaces both maps at once, so every global reads as 0 or clear again.
    G() = Globals();
}

}  // namespace platform
