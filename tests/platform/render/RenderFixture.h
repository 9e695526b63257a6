#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

#include <cstdlib>
#include <memory>
#include <vector>

// An engine with an offscreen GL window of a small portrait frame, and helpers to build and read a scene.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    void TearDown() override {
        materials.clear();
        platform::GraphicsDevice::SetCurrent(nullptr);
    }
    // One offscreen context for the whole run (the GL driver keeps per-context memory for the process).
    bool OpenWindow(int w = 90, int h = 160) {
        static platform::Window* shared = platform::Window::Open("test", w, h, false).release();
        if (!shared) return false;
        shared->MakeCurrent();
        platform::Screen::SetResolution(w, h);
        return true;
    }
    platform::Camera* MakeCamera(platform::Vector3 pos, platform::Vector3 euler = {0, 0, 0}) {
        auto* go = platform::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<platform::Camera>();
    }
    platform::Material* MakeMaterial(platform::Color c, platform::ShaderKind kind = platform::ShaderKind::Unlit) {
        materials.push_back(std::make_unique<platform::Material>(kind));
        materials.back()->color = c;
        return materials.back().get();
    }
    // A sun at the given angles, dim grey ambient light and a white lit ground plane at the origin; returns its
    // material.
    platform::Material* SunOverWhiteGround(platform::Vector3 sunEuler) {
        auto* sun = platform::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles(sunEuler);
        sun->AddComponent<platform::Light>();
        platform::RenderSettings::Current().ambientLight = platform::Color(0.2f, 0.2f, 0.2f);
        platform::Material* white = MakeMaterial(platform::Color::White(), platform::ShaderKind::Standard);
        auto* ground = platform::GameObject::Create("Ground");
        ground->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::PrimitiveMeshes::Plane());
        ground->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(white);
        return white;
    }
    platform::GameObject* MakeCube(platform::Vector3 pos, platform::Material* m, float scale = 1) {
        auto* go = platform::GameObject::Create("Cube");
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(platform::Vector3(scale));
        go->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::PrimitiveMeshes::Cube());
        go->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(m);
        return go;
    }
    // Reads the last frame; (x, y) from the top-left corner.
    struct Frame {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        platform::Color At(int x, int y) const {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    };
    Frame ReadFrame() {
        Frame f;
        EXPECT_TRUE(platform::GraphicsDevice::Current()->ReadFrame(f.width, f.height, f.rgba));
        return f;
    }

    platform::Engine engine;
    std::vector<std::unique_ptr<platform::Material>> materials;
};

// Colours compare within a tolerance of about 3/255 a channel.
inline void ExpectColorNear(const platform::Color& actual, const platform::Color& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}
