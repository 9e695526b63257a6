/*
 * Forwards text measuring to two borrowed fonts; line height and ascent come from the regular one,
 * so bold text shares its lines.
 */
#include "platform/render/FontUiMetrics.h"

#include "platform/render/Font.h"

namespace platform {

float FontUiMetrics::Advance(uint32_t codepoint, float size, bool bold) const {
    return (bold ? bold_ : regular_).Advance(codepoint, size);
}

float FontUiMetrics::LineHeight(float size) const {
    return regular_.LineHeight(size);
}

float FontUiMetrics::Ascent(float size) const {
    return regular_.Ascent(size);
}

}  // namespace platform
