#pragma once
#include "platform/core/Component.h"

// Marks a unit that feeds farms instead of taking from them.
class ResourceGiverUnit : public platform::Component {};
