#pragma once
#include "platform/core/Component.h"

// The rope ride of a rope-ride building.
class BungieController : public platform::Component {};
