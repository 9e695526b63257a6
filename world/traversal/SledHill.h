#pragma once
#include "platform/core/Component.h"

// The sled hill of a sled-hill building.
class SledHill : public platform::Component {};
