#pragma once
#include "platform/core/Component.h"

// The elevator of an elevator building.
class ElevatorController : public platform::Component {};
