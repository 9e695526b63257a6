#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"

#include <vector>

namespace platform {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, LightType> values[] = {{"Directional", LightType::Directional},
                                                                   {"Point", LightType::Point}};
};
template <>
struct EnumNames<LightShadows> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, LightShadows> values[] = {
        {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};
};

// A light. The scene's sun is RenderSettings::Current().sun, or else the first enabled directional light; it shines
// along its object's forward axis. Only the sun lights and shadows the world.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    LightShadows shadows = LightShadows::Soft;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("color", color);
        v("intensity", intensity);
        v("range", range);
        v("shadows", shadows);
    }

    static const std::vector<Light*>& All();
    // The light the world is lit by (nullptr without one).
    static Light* Sun();

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

private:
    void Unregister();
    bool registered_ = false;
};

}  // namespace platform
