#pragma once
// A picture or a plain colour in the interface. A sprite frame can be drawn whole (Simple),
// nine-sliced by its borders so that corners keep their size (Sliced), or partly (Filled):
// a bar filling along x or y from either end, or a clock sweep of 360 degrees from one edge.
#include <optional>
#include <string>

#include "engine/render/Draw.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic, public LayoutElement {
public:
    std::string sprite;  // frame name; empty for a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;  // Simple and Filled: fit the picture inside, centred
    float pixelsPerUnit = 1;      // sprite pixels per canvas unit, for borders and preferred size

    // Shows this frame (a copy is kept) in place of the named sprite.
    void SetSprite(const SpriteFrame& frame);
    void SetSprite(const std::string& name);
    // The frame drawn, once resolved by name through the interface service; nullopt for a plain colour.
    const std::optional<SpriteFrame>& Frame() const;

    void Populate(std::vector<UiMesh>& meshes, const Rect& rect) override;
    Vec2 PreferredSize(float width) const override;

    static void Describe(Fields<Image>& f) {
        f.Inherit<Graphic>();
        f.Add("sprite", &Image::sprite);
        f.Add("type", &Image::type);
        f.Add("fillMethod", &Image::fillMethod);
        f.Add("fillOrigin", &Image::fillOrigin);
        f.Add("fillAmount", &Image::fillAmount);
        f.Add("fillClockwise", &Image::fillClockwise);
        f.Add("preserveAspect", &Image::preserveAspect);
        f.Add("pixelsPerUnit", &Image::pixelsPerUnit);
    }

private:
    void Simple(UiMesh& mesh, Rect rect, const SpriteFrame* frame) const;
    void Sliced(UiMesh& mesh, const Rect& rect, const SpriteFrame& frame) const;
    void Filled(UiMesh& mesh, Rect rect, const SpriteFrame* frame) const;
    void Radial(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    Rect AspectFit(const Rect& rect, const SpriteFrame* frame) const;

    mutable std::optional<SpriteFrame> frame_;
    mutable std::string resolvedName_;  // the name frame_ was looked up for
};

}  // namespace engine
