#pragma once
#include "frame/prefs/PlayerPrefsIntValue.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "worldmap/MapBuildingInfo.h"

#include <memory>
#include <optional>
#include <vector>

class BuildPanel;
class SoundEventConfig;
class UiMapBiomIncomePanel;
class VibrationEventConfig;
class WorldMapBuildingsController;
namespace platform {
class ParticleSystem;
}

// Runs the world map: where the camera looks when the scene starts and, the first time the map is seen after a
// level was finished, the build sequence of that level's buildings before the build panel shows.
class WorldMapController : public platform::Component {
public:
    static constexpr const char* LAST_OPENED_KEY = "PP_MLbt";

    platform::Ref<platform::Transform> mainCamera;  // the map's virtual camera, with its slide and zoom
    platform::Ref<platform::ParticleSystem> salutFx;
    SoundEventConfig* salutSoundConfig = nullptr;
    VibrationEventConfig* vibroSalutConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("mainCamera", mainCamera);
        v("salutFx", salutFx);
        v("salutSoundConfig", salutSoundConfig);
        v("vibroSalutConfig", vibroSalutConfig);
    }

    void Awake() override;
    void Start() override;

    void SetCameraControls(bool value);
    bool IsBuildSequenceRunning() const { return sequenceRunning_; }

private:
    void ReposCamera(const platform::Vector3& at);
    platform::Routine LookAtRichestBiom();
    platform::Routine BuildSequence(std::vector<MapBuildingInfo> buildings, std::optional<platform::Vector3> target);
    platform::Routine Reveal(float delay);

    std::unique_ptr<PlayerPrefsIntValue> lastOpenedBuildingLevel;
    platform::Ref<WorldMapBuildingsController> worldMapBuildingsController;
    platform::Ref<UiMapBiomIncomePanel> uiMapBiomIncomePanel;
    platform::Ref<BuildPanel> buildPanel;
    bool sequenceRunning_ = false;
};
