#pragma once

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The folder the tests' screenshots go to (out/ of the build tree), for a look after a run.
inline std::string ScreenshotFolder() {
    std::string folder = BLOCKYARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

// Opens the game's portrait window offscreen and gives it to the engine with the render system, which draws only
// the frames a screenshot is taken of; false where there is no GL context.
inline bool OpenGameWindow(platform::Engine& engine) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = platform::Window::Open("Blockyard", 720, 1280, false);
    if (!window) return false;
    engine.GetOrAddSystem<platform::RenderSystem>().SetDrawOnlyScreenshots(true);
    engine.AddSystem(std::unique_ptr<platform::EngineSystem>(window.release()));
    return true;
}

// Writes the next frame (one step of dt) under the screenshot folder and reads it back as RGB rows, top first;
// false when no file came out.
inline bool TakeScreenshot(platform::Engine& engine, double dt, const std::string& name,
                           std::vector<unsigned char>& pixels, int& width, int& height) {
    const std::string path = ScreenshotFolder() + "/" + name;
    std::filesystem::remove(path);
    if (!platform::RenderSystem::Get().RequestScreenshot(path)) return false;
    engine.Step(dt);
    int channels = 0;
    stbi_set_flip_vertically_on_load(0);
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!data) return false;
    pixels.assign(data, data + static_cast<size_t>(width) * height * 3);
    stbi_image_free(data);
    return true;
}
