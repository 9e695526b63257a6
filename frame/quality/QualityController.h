#pragma once
#include "frame/quality/QualityInfo.h"
#include "platform/core/Event.h"

#include <climits>
#include <vector>

class QualityControllerConfig;

// The run's quality step. Applies a step's rendering quality level and frame-rate cap and keeps its index
// under "PP_Sqs"; each start tries one step better than the one stored.
class QualityController {
public:
    static constexpr int DEFAULT_TARGET_FPS = 60;

    explicit QualityController(QualityControllerConfig* config);

    // Applies the step (clamped to the list); the same step again does nothing.
    void ChangeQuality(int newIndex);
    void DowngradeQuality() { ChangeQuality(currentInfoIndex + 1); }
    void UpgradeQuality() { ChangeQuality(currentInfoIndex - 1); }

    int CurrentIndex() const { return currentInfoIndex; }
    // The active step; an empty record when the index lies outside the list.
    QualityInfo CurrentQualityInfo() const;
    bool IsLowestQuality() const;
    int ClampIndex(int index) const;
    const std::vector<QualityInfo>& Qualities() const { return qualities_; }
    float CollectStatsTime() const { return collectStatsTime_; }
    ::QualityControllerConfig* Config() const { return config_; }

    // Raised directly after a new step was applied.
    platform::Event<> OnQualityChanged;

private:
    ::QualityControllerConfig* config_;
    std::vector<QualityInfo> qualities_;
    float collectStatsTime_ = 5;
    int currentInfoIndex = INT_MIN;
};
