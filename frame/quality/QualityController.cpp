#include "frame/quality/QualityController.h"

#include "frame/GlobalConstants.h"
#include "frame/quality/QualityControllerConfig.h"
#include "platform/core/Prefs.h"

QualityController::QualityController(QualityControllerConfig* c) : config(c) {
    step_ = platform::Prefs::GetInt(GlobalConstants::SELECTED_QUALITY, config ? config->defaultStep : 0);
}

void QualityController::SetQualityStep(int step) {
    if (step == step_) return;
    step_ = step;
    platform::Prefs::SetInt(GlobalConstants::SELECTED_QUALITY, step);
    platform::Prefs::Save();
    OnQualityChanged.Raise(step);
}
