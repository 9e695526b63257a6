#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Math.h"
#include "platform/render/CubeOcclusion.h"

// The corner occlusion shown on a block's visual (see platform::CubeOcclusion).
class ThingOcclusion {
public:
    static void Set(const Thing* thing, const platform::Vector4& packed);
    static void Set(const Thing* thing, const platform::CubeOcclusion::Solid& solid);
    // Takes the occlusion off, before the thing leaves its place, so a reused visual is plain.
    static void Clear(const Thing* thing) { Set(thing, platform::Vector4(0)); }
};
