#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/render/GraphicsDevice.h"

#include <stb_image.h>

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(Texture2D);

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void Texture::Touch() {
    static uint64_t next = 0;
    version_ = ++next;
}

Texture::~Texture() {
    if (auto* device = GraphicsDevice::Current()) device->Forget(this);
}

Texture2D::Texture2D(int width, int height, Color fill) {
    Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(x, y, fill);
}

void Texture2D::OnLoaded() {
    if (file.empty()) {
        Log::Error("Texture \"{}\" names no file", Name());
        MakePlaceholder();
        return;
    }
    LoadFromFile(Resources::PathOf(file));
}

bool Texture2D::LoadFromFile(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // GL rows go bottom first; the flag is stb's global, so put its default back for other readers.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    stbi_set_flip_vertically_on_load(0);
    if (!data) {
        Log::Error("Can't read texture \"{}\": {}", path, stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        MakePlaceholder();
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    placeholder_ = false;
    Touch();
    return true;
}

void Texture2D::MakePlaceholder() {
    // Magenta and black squares: plainly wrong on screen.
    Resize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color(1, 0, 1) : Color::Black());
    filterMode = FilterMode::Point;
    placeholder_ = true;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (width_ <= 0 || height_ <= 0) return Color::Clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.push_back(GetPixel(x, y));
    return out;
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
    Touch();
}

Texture2D* Texture2D::White() {
    static std::unique_ptr<Texture2D> white = std::make_unique<Texture2D>(1, 1, Color::White());
    return white.get();
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : depth_(depthBits) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    wrapMode = TextureWrapMode::Clamp;
}

void RenderTexture::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Touch();
}

bool RenderTexture::ReadPixels(Texture2D& into) {
    auto* device = GraphicsDevice::Current();
    std::vector<uint8_t> rgba;
    if (!device || !device->ReadRenderTexture(*this, rgba)) return false;
    into.Resize(width_, height_);
    into.MutableData() = std::move(rgba);
    into.Apply();
    return true;
}

}  // namespace platform
