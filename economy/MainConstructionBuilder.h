#pragma once
#include "platform/core/Component.h"

// The builder of the level's main construction.
class MainConstructionBuilder : public platform::Component {};
