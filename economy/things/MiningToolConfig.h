#pragma once
#include "platform/core/Resources.h"

// The identity of one mining tool (pickaxe, axe...): two kinds use the same tool only when they name the same asset.
class MiningToolConfig : public platform::DataAsset {};
