#pragma once
#include "platform/ui/UiDrawList.h"

namespace platform {

class Font;

// The screen interface's text layout measured with the fonts it is drawn with, so lines break where the drawn
// glyphs end. The fonts must outlive it.
class FontUiMetrics : public UiFontMetrics {
public:
    FontUiMetrics(Font& regular, Font& bold) : regular_(regular), bold_(bold) {}
    float Advance(uint32_t codepoint, float size, bool bold) const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;

private:
    Font& regular_;
    Font& bold_;
};

}  // namespace platform
