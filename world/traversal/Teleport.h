#pragma once
#include "platform/core/Component.h"

// The teleport of a teleport building.
class Teleport : public platform::Component {};
