#pragma once
#include "platform/core/Color.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

template <>
struct EnumNames<TextureWrapMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, TextureWrapMode> values[] = {{"Repeat", TextureWrapMode::Repeat},
                                                                         {"Clamp", TextureWrapMode::Clamp}};
};
template <>
struct EnumNames<FilterMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, FilterMode> values[] = {{"Point", FilterMode::Point},
                                                                    {"Bilinear", FilterMode::Bilinear}};
};

// Base of every texture a material can sample.
class Texture : public DataAsset {
public:
    ~Texture() override;
    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    uint64_t Version() const { return version_; }

protected:
    Texture() { Touch(); }
    // Unique across textures, like mesh versions.
    void Touch();
    int width_ = 0;
    int height_ = 0;
    uint64_t version_ = 0;
};

// A picture in memory, RGBA8 with row 0 at the bottom. Authored as {"type": "Texture2D", "fields": {"file":
// "Textures/Atlas.png"}}; a file that can't be read logs an error and becomes the placeholder checker.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color fill = Color::White());

    std::string file;
    template <class V>
    void Fields(V& v) {
        v("file", file);
        v("wrapMode", wrapMode);
        v("filterMode", filterMode);
    }
    void OnLoaded() override;

    // Reads a PNG (or another format stb_image knows) from a path; false, with an error logged and the placeholder
    // in place, when it can't.
    bool LoadFromFile(const std::string& path);
    void MakePlaceholder();
    bool isPlaceholder() const { return placeholder_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    std::vector<Color> GetPixels() const;  // index y × width + x
    void Resize(int width, int height);
    void Apply() { Touch(); }
    const std::vector<uint8_t>& Data() const { return pixels_; }
    std::vector<uint8_t>& MutableData() { return pixels_; }

    // A shared 1 × 1 white texture (materials without a texture sample it).
    static Texture2D* White();

private:
    std::vector<uint8_t> pixels_;
    bool placeholder_ = false;
};

// A texture that a camera renders into, for previews: RGBA8 colour with a depth buffer of 16 bits, or of 24 bits
// with a stencil.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    int depth() const { return depth_; }
    void Resize(int width, int height);
    // Reads the rendered pixels (row 0 at the bottom) into a texture of the same size; false without a GPU.
    bool ReadPixels(Texture2D& into);

private:
    int depth_;
};

}  // namespace platform
