#pragma once
#include "platform/core/Component.h"

// The boat of a boat building.
class BoatController : public platform::Component {};
