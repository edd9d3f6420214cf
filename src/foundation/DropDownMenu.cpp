/*
 * Folds a content panel open and shut under a main button. SwitchState flips the state, starts the
 * height tween and the button's shrink-and-grow, then reports the new state. While the menu is
 * open, OnUpdate watches for a press outside the content and closes it. isInAnimation_ blocks
 * further switches until the button's sequence ends.
 */
#include "foundation/DropDownMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/WidgetTweens.h"

using namespace engine;

namespace {
constexpr float kFoldTime = 0.3f;
// Each half of the button's turn; two halves of 0.15 match the 0.3 of the fold.
constexpr float kTurnTime = 0.15f;
}  // namespace

void DropDownMenu::SizeContent(float height) {
    SceneObject* content = dropDownContent.Get();
    RectTransform* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    Ref<RectTransform> target(rect);
    const float width = sizeX_;
    // The start height is read from the panel itself, and the Ref lets both functions cope with a
    // panel destroyed during the tween.
    widget_tweens::FloatTo(
        *rect, [target] { return target ? target->Size().y : 0.f; },
        [target, width](float h) {
            if (RectTransform* r = target.Get()) r->SetSize(Vec2{width, h});
        },
        height, kFoldTime);
}

void DropDownMenu::OnCreate() {
    if (Button* b = mainBt.Get()) b->onClick.Add(*this, [this] { OnDropDownOpenBtClick(); });
    // The width must be read before SizeContent, which writes sizeX_ back with each height. Before
    // the first layout, sizeDelta stands in for the size.
    if (SceneObject* content = dropDownContent.Get())
        if (RectTransform* rect = content->GetComponent<RectTransform>())
            sizeX_ = rect->LaidOut() ? rect->Size().x : rect->sizeDelta.x;
    SizeContent(0);
    isOpen_ = false;
}

void DropDownMenu::SwitchState() {
    if (isInAnimation_) return;
    isOpen_ = !isOpen_;
    Log::Info("SwitchState: {}", isOpen_ ? "True" : "False");
    isInAnimation_ = true;
    SizeContent(isOpen_ ? openSize : 0);
    Button* button = mainBt.Get();
    Ref<DropDownMenu> self(this);
    // Runs while the button is scaled to zero, so the sprite changes unseen. isOpen_ already holds
    // the new state.
    auto turn = [self] {
        DropDownMenu* menu = self.Get();
        if (!menu) return;
        Button* b = menu->mainBt.Get();
        if (Image* image = b ? b->GetComponent<Image>() : nullptr)
            image->SetSprite(menu->isOpen_ ? menu->openSprite : menu->closeSprite);
    };
    if (!button || !widget_tweens::Available()) {
        turn();
        // No sequence will clear the flag on this path, and left set it would block every later
        // switch.
        isInAnimation_ = false;
    } else {
        Tween seq = Tweens::Sequence();
        seq.Append(Tweens::Scale(button->Owner(), Vec2{0, 0}, kTurnTime))
            .AppendCallback(turn)
            .Append(Tweens::Scale(button->Owner(), Vec2{1, 1}, kTurnTime))
            .AppendCallback([self] {
                if (DropDownMenu* menu = self.Get()) menu->isInAnimation_ = false;
            })
            .SetOwner(*this);
    }
    // Listeners hear of the change when the animation starts, not when it ends.
    onStateChanged(isOpen_);
}

void DropDownMenu::OnUpdate() {
    if (!isOpen_) return;
    auto* input = Engine::Current().FindService<InputQueue>();
    auto* ui = Engine::Current().FindService<UiSystem>();
    SceneObject* content = dropDownContent.Get();
    if (!input || !ui || !content) return;
    for (const InputEvent& e : input->Events()) {
        if (e.kind != InputKind::PointerDown) continue;
        bool inside = false;
        for (const RaycastHit& hit : ui->RaycastAll(e.position)) {
            const SceneObject* o = hit.object.Get();
            if (o && (o == content || o->IsDescendantOf(*content))) inside = true;
        }
        if (!inside) SwitchState();
        // Only the first press in a frame is judged, so one frame switches the menu at most once
        // here.
        return;
    }
}
