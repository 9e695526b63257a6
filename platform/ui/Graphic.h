#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiDrawList.h"

#include <string>

namespace platform {

class RectTransform;

// A drawn screen element: colour, material and whether it catches the pointer.
class Graphic : public Component {
public:
    bool raycastTarget = true;
    std::string material;  // "" or "UI/Grayscale"

    template <class V>
    void Fields(V& v) {
        v("color", color_);
        v("raycastTarget", raycastTarget);
        v("material", material);
    }

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    RectTransform* rectTransform() const;
    // Adds the element's geometry in its RectTransform's rectangle `rect` (handed down by the caller's walk), alpha
    // already multiplied by its canvas groups.
    virtual void Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics& font) = 0;

protected:
    Color color_ = Color::White();
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

template <>
struct EnumNames<ImageType> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, ImageType> values[] = {{"Simple", ImageType::Simple},
                                                                      {"Sliced", ImageType::Sliced},
                                                                      {"Tiled", ImageType::Tiled},
                                                                      {"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, FillMethod> values[] = {{"Horizontal", FillMethod::Horizontal},
                                                                       {"Vertical", FillMethod::Vertical},
                                                                       {"Radial90", FillMethod::Radial90},
                                                                       {"Radial180", FillMethod::Radial180},
                                                                       {"Radial360", FillMethod::Radial360}};
};

class Sprite;

// A sprite in the element's rectangle, whole or filled to a fraction.
class Image : public Graphic {
public:
    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: start corner/side
    bool fillClockwise = true;
    bool preserveAspect = false;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount_);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
        v("preserveAspect", preserveAspect);
    }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    void Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics& font) override;

private:
    float fillAmount_ = 1;
};

// A texture drawn as is (a render texture of a preview camera).
class RawImage : public Graphic {
public:
    Ref<Object> texture;
    // A material of the image's own (a render material), drawn with its colour and main texture's offset and scale.
    Ref<Object> materialAsset;
    void SetTexture(Object* t) { texture = t; }
    void Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics& font) override;
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, TextAnchor> values[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

// A text in the element's rectangle: size in canvas units, alignment, wrapping and rich-text tags.
class Text : public Graphic {
public:
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1;
    // A dark copy drawn under the text, down and to the right, so that light text reads over fog and snow.
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.6f};

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text_);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("richText", richText);
        v("wrap", wrap);
        v("bold", bold);
        v("lineSpacing", lineSpacing);
        v("shadow", shadow);
        v("shadowColor", shadowColor);
    }
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    void Populate(UiDrawList& list, const UiRect& rect, float groupAlpha, const UiFontMetrics& font) override;

    struct Line {
        std::vector<TextRun> runs;
        float width = 0;
        float height = 0;
    };
    // The text broken into lines that fit the width (in canvas units); no limit when width <= 0.
    std::vector<Line> Layout(float width, const UiFontMetrics& font) const;

private:
    std::string text_;
};

}  // namespace platform
