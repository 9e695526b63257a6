#pragma once
#include "platform/core/Component.h"

// The level scene's part of quality control; the frame-rate meter comes with quality control.
class InGameQualityController : public platform::Component {};
