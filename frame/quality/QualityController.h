#pragma once
#include "platform/core/Event.h"

class QualityControllerConfig;

// The process-wide quality step, kept under "PP_Sqs"; OnQualityChanged follows each change.
class QualityController {
public:
    explicit QualityController(QualityControllerConfig* config);

    int QualityStep() const { return step_; }
    void SetQualityStep(int step);

    platform::Event<int> OnQualityChanged;
    QualityControllerConfig* config;

private:
    int step_ = 0;
};
