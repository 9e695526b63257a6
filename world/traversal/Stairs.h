#pragma once
#include "platform/core/Component.h"

// The stairs of a stairs building.
class Stairs : public platform::Component {};
