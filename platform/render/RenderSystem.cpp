/*
 * Runs the frame's drawing and its screenshots. OnRender picks a device or none, sorts the
 * cameras, and has RenderCamera cull, collect and draw for each in turn, reusing one frame_ that
 * is cleared every time. The interface follows in its own overlay_ frame, and only then are
 * visibility changes announced. OnEndOfFrame later reads the finished picture back and writes the
 * shots that are due, relying on the rendered_ flag that OnRender left behind.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/UiPass.h"
#include "platform/ui/UiSystem.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace platform {

RenderSystem& RenderSystem::Get() {
    return Engine::Current().GetOrAddSystem<RenderSystem>();
}

// Has to run before culling, which reads the sun direction, shadow flag and shadow distance set
// here.
void RenderSystem::FillEnvironment(const Camera& camera) {
    RenderFrame& f = frame_;
    Light* sun = Light::Sun();
    if (sun) {
        f.sunDirection = sun->transform()->forward();
        // Intensity is folded into the colour: a channel of 0.5 at intensity 2 becomes 1.0.
        f.sunColor = Color(sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity);
        f.shadows = sun->shadows != LightShadows::None && QualitySettings::shadowsEnabled() &&
                    QualitySettings::shadowDistance() > 0;
    } else {
        f.sunColor = Color::Black();
        f.shadows = false;
    }
    // Capped by the camera's far plane: a setting of 50 with a far plane at 30 gives 30.
    f.shadowDistance = std::min(QualitySettings::shadowDistance(), camera.farClipPlane);
    f.shadowMapSize = QualitySettings::shadowMapSize();
    const RenderSettings& settings = RenderSettings::Current();
    f.ambient = settings.ambientLight;
    f.fog = settings.fog;
    f.fogColor = settings.fogColor;
    f.fogStart = settings.fogStartDistance;
    f.fogEnd = settings.fogEndDistance;
    f.skybox = settings.skybox;
}

// With a null device it still culls and marks what was seen, so the visibility callbacks don't
// depend on drawing.
void RenderSystem::RenderCamera(Camera& camera, GraphicsDevice* device) {
    camera.UpdateFrustum();
    frame_.Clear();
    FillEnvironment(camera);
    // Out of view, a renderer may still throw a shadow into it: those go into the shadow map only.
    bool casters = device && frame_.shadows;
    outOfView_.clear();
    float lowest = std::numeric_limits<float>::max();
    for (Renderer* r : Renderer::All()) {
        int layer = r->gameObject()->layer();
        // The layer number picks a bit of the mask: layer 5 tests the value 32. Masking with 31
        // keeps the shift inside the 32 bits. Because this comes before the view test, a layer
        // hidden from the camera casts no shadow into its picture either.
        if (!(camera.cullingMask & (1 << (layer & 31)))) continue;
        Bounds b = r->bounds();
        if (!camera.TestFrustum(b)) {
            if (casters && r->castShadows) outOfView_.push_back({r, b});
            continue;
        }
        lowest = std::min(lowest, b.center.y - b.extents.y);
        // Only ever set here, so being seen by one camera is enough however many others miss the
        // renderer.
        r->seenThisFrame_ = true;
        if (device) r->Collect(frame_, camera);
    }
    if (!device) return;
    // A shadow reaches down no further than the lowest thing in view.
    Vector3 sun = frame_.sunDirection;
    for (const auto& [r, b] : outOfView_) {
        float length = frame_.shadowDistance;
        // The box's top is followed along the light until it reaches the lowest visible point: a
        // top at 10, a lowest point at 2 and sun.y of -0.8 give a drop of 8 and a length of 10,
        // still capped by the shadow distance. A level or rising sun keeps the full distance,
        // which avoids dividing by almost zero. With nothing in view, lowest stays at the float
        // maximum, so the drop is negative and the caster is skipped.
        if (sun.y < -0.01f) {
            float drop = b.center.y + b.extents.y - lowest;
            if (drop < 0) continue;
            length = std::min(drop / -sun.y, length);
        }
        if (camera.TestShadowReach(b, sun, length, frame_.shadowDistance)) r->CollectShadowCaster(frame_);
    }
    Graphics::AddQueuedTo(frame_, camera);
    frame_.SortOpaqueFrontToBack(camera.transform()->position());
    device->RenderCamera(camera, frame_);
    // Adds up over all cameras and the interface; OnRender sets it to zero once per frame.
    drawCalls_ += frame_.DrawCalls();
}

void RenderSystem::RenderUi(GraphicsDevice& device) {
    // The UI system built its list earlier in this phase; a run without one has no interface.
    auto* ui = Engine::Current().GetSystem<UiSystem>();
    if (!ui) return;
    overlay_.Clear();
    UiPass::Build(ui->DrawList(), overlay_);
    device.RenderOverlay(overlay_);
    drawCalls_ += overlay_.DrawCalls();
}

void RenderSystem::OnRender() {
    // The frame before a shot of every n-th frame is drawn too.
    const bool beforeEvery = everyN_ > 0 && (Time::frameCount() + 1) % everyN_ == 0;
    // A null device means this frame is only culled. The choice is made here, so a screenshot
    // requested later in the same frame can't bring the drawing back.
    GraphicsDevice* device =
        drawOnlyScreenshots_ && !ScreenshotDue() && !drawNext_ && !beforeEvery ? nullptr : GraphicsDevice::Current();
    drawNext_ = false;
    drawCalls_ = 0;
    for (Renderer* r : Renderer::All())
        r->seenThisFrame_ = false;
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order they are listed in.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (device) device->BeginFrame(Screen::width(), Screen::height());
    for (Camera* c : cameras)
        RenderCamera(*c, device);
    if (device) {
        RenderUi(*device);
        device->EndFrame();
    }
    rendered_ = device != nullptr;
    // Emptied only after the last camera, since each RenderCamera call with a device adds the
    // queue to its own frame. It also happens without a device, so draws don't pile up over
    // skipped frames.
    Graphics::ClearQueue();

    // Visibility callbacks may enable or disable renderers: walk a copy.
    std::vector<Renderer*> all = Renderer::All();
    visibleRenderers_ = 0;
    for (Renderer* r : all) {
        visibleRenderers_ += r->seenThisFrame_ ? 1 : 0;
        r->SetVisible(r->seenThisFrame_);
    }
}

// True means queued, not written: a later failure shows up in the log and in ScreenshotFailures.
bool RenderSystem::RequestScreenshot(std::string path) {
    if (!GraphicsDevice::Current()) {
        Log::Error("Can't take the screenshot \"{}\": nothing is rendered in this run", path);
        return false;
    }
    pendingShots_.push_back(std::move(path));
    return true;
}

void RenderSystem::ScreenshotEvery(int n, std::string folder) {
    everyN_ = n;
    everyFolder_ = std::move(folder);
}

bool RenderSystem::ScreenshotDue() const {
    return !pendingShots_.empty() || (everyN_ > 0 && Time::frameCount() % everyN_ == 0);
}

void RenderSystem::OnEndOfFrame() {
    bool every = everyN_ > 0 && Time::frameCount() % everyN_ == 0;
    if (!ScreenshotDue()) return;
    GraphicsDevice* device = GraphicsDevice::Current();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // Without a readable frame all waiting requests fail together and are dropped, not retried on
    // the next frame.
    if (!device || !rendered_ || !device->ReadFrame(w, h, rgba)) {
        for (const std::string& p : pendingShots_)
            Log::Error("Can't take the screenshot \"{}\": no frame was rendered", p);
        shotFailures_ += static_cast<int>(pendingShots_.size());
        pendingShots_.clear();
        if (every) ++everyFailures_;
        return;
    }
    for (const std::string& p : pendingShots_)
        if (!ScreenCapture::WritePng(p, w, h, rgba)) ++shotFailures_;
    pendingShots_.clear();
    if (every) {
        std::error_code ec;
        std::filesystem::create_directories(everyFolder_, ec);
        if (!ScreenCapture::WritePng(fmt::format("{}/frame-{:06}.png", everyFolder_, Time::frameCount()), w, h, rgba))
            ++everyFailures_;
    }
}

bool ScreenCapture::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Four bytes per pixel: 720 by 1280 needs 3,686,400. The cast comes first so that the product
    // is computed in size_t, not in int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("Can't write the screenshot \"{}\": no pixels", path);
        return false;
    }
    // Written beside and renamed over, so a link or a FIFO at the path is neither followed nor waited on.
    if (!IsAbsentOrRegularFile(path)) {
        Log::Error("Can't write the screenshot \"{}\": something other than a file is there", path);
        return false;
    }
    std::filesystem::path p(path);
    std::error_code ec;
    // The error code keeps a failure from throwing; a folder that is still absent makes the write
    // below fail and be logged.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::vector<unsigned char> png;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        auto* bytes = static_cast<unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    std::string error;
    // The stride of width * 4 means rows are packed without padding. If encoding fails, the file
    // write is never tried and error stays empty, so the message ends after the path.
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4) ||
        !WriteFileAtomic(path, png, &error)) {
        Log::Error("Can't write the screenshot \"{}\"{}", path, error.empty() ? "" : " (" + error + ")");
        return false;
    }
    return true;
}

}  // namespace platform
