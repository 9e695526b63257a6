/*
 * Holds a list of quality steps, best first, and applies one at a time to the renderer and the
 * frame rate. The constructor fills the list, picks a starting step from the stored one and passes
 * it to ChangeQuality, which also stores the step it applies and tells listeners.
 */
#include "frame/quality/QualityController.h"

#include "frame/GlobalConstants.h"
#include "frame/kit/Tovik.h"
#include "frame/kit/TovikGameConfig.h"
#include "frame/quality/QualityControllerConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace {
// Stands in for a configuration without steps: the renderer's current level at the default frame rate.
QualityInfo FallbackStep() {
    return {"Default", QualityController::DEFAULT_TARGET_FPS, platform::QualitySettings::GetQualityLevel(), 0};
}
}  // namespace

QualityController::QualityController(::QualityControllerConfig* config) : config_(config) {
    if (!config_) {
        platform::Log::Error("QualityController: no quality configuration, using one default step");
    } else if (config_->Qualities.empty()) {
        platform::Log::Error("QualityController: the quality configuration has no steps, using one default step");
    } else {
        qualities_ = config_->Qualities;
        collectStatsTime_ = config_->CollectStatsTime;
    }
    // The list must never stay empty: ClampIndex would then pass std::clamp an upper bound of -1,
    // below its lower bound, which is undefined.
    if (qualities_.empty()) qualities_.push_back(FallbackStep());

    platform::QualitySettings::SetVSyncCount(0);
    platform::Application::SetTargetFrameRate(DEFAULT_TARGET_FPS);
    int start = 0;
    if (platform::Prefs::HasKey(GlobalConstants::SELECTED_QUALITY)) {
        const int stored = platform::Prefs::GetInt(GlobalConstants::SELECTED_QUALITY);
        if (ClampIndex(stored) == stored) {
            // One step better than the one last stored: the device may have been busy when it stepped down.
            start = stored - 1;
        } else {
            platform::Log::Error("QualityController: stored quality step {} is out of range 0..{}", stored,
                                 static_cast<int>(qualities_.size()) - 1);
            // No step up here: with three steps, a stored 7 starts at 2, the lowest.
            start = ClampIndex(stored);
        }
    }
    ChangeQuality(start);
}

int QualityController::ClampIndex(int index) const {
    return std::clamp(index, 0, static_cast<int>(qualities_.size()) - 1);
}

bool QualityController::IsLowestQuality() const {
    // With a single step, the first one is already the lowest.
    return currentInfoIndex >= static_cast<int>(qualities_.size()) - 1;
}

QualityInfo QualityController::CurrentQualityInfo() const {
    if (currentInfoIndex < 0 || currentInfoIndex >= static_cast<int>(qualities_.size())) return {};
    return qualities_[currentInfoIndex];
}

void QualityController::ChangeQuality(int newIndex) {
    newIndex = ClampIndex(newIndex);
    if (newIndex == currentInfoIndex) return;
    currentInfoIndex = newIndex;
    const QualityInfo& info = qualities_[newIndex];
    // When the flag is not 0, a step changes only the renderer level, and the frame rate set in
    // the constructor is left alone.
    if (Tovik::gameConfig().disableQualityTargetFps == 0) platform::Application::SetTargetFrameRate(info.MaxFPS);
    platform::QualitySettings::SetQualityLevel(info.QualityIndex);
    platform::Prefs::SetInt(GlobalConstants::SELECTED_QUALITY, newIndex);
    platform::Prefs::Save();
    // Raised last, so listeners find the new step already applied and saved.
    OnQualityChanged.Raise();
}
