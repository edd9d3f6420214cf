/*
 * Wires a popup to its buttons and fills a scrolling list once at start, then moves the zombie
 * every frame. The three buttons all go through ShowPopup, which sets the animator's IsShow flag.
 * When there is an animator, ShowPopup never switches the popup off itself: the end of the "hide"
 * clip does, through the callback set in OnStart. Unset references are skipped along with the work
 * that needs them.
 */
#include "app/Showcase.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace app {

void Showcase::OnStart() {
    if (openButton) openButton->onClick.Add(*this, [this] { ShowPopup(true); });
    if (closeButton) closeButton->onClick.Add(*this, [this] { ShowPopup(false); });
    if (okButton) okButton->onClick.Add(*this, [this] { ShowPopup(false); });
    if (popup) popup->SetActive(false);
    // The popup goes away once its hide animation has played out.
    if (popupAnimator)
        popupAnimator->OnClipEnd("hide", [popup = popup] {
            if (popup) popup->SetActive(false);
        });
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    if (!listContent || !templates || rowTemplate.empty()) return;
    static const char* names[] = {"Rusty Pistol", "Twin Shotgun", "Long Rifle",  "Heavy Rifle", "Sniper Rifle",
                                  "Grenade Tube", "Spike Bumper", "Scout Drone", "Mine Robot",  "Armour Plate"};
    for (int i = 0; i < rowCount; ++i) {
        engine::SceneObject* row = templates->Instantiate(rowTemplate, listContent.Get());
        if (!row) return;
        row->SetName("Row" + std::to_string(i + 1));
        // Names repeat after ten rows while number and price go on: i = 10 shows "11. Rusty
        // Pistol" at 1650.
        if (engine::SceneObject* title = row->Find("Title"))
            if (auto* label = title->GetComponent<engine::Label>())
                label->SetText(std::to_string(i + 1) + ". " + names[i % 10]);
        if (engine::SceneObject* price = row->Find("Price"))
            if (auto* label = price->GetComponent<engine::Label>()) label->SetText(std::to_string((i + 1) * 150));
    }
}

void Showcase::OnUpdate() {
    if (!zombie) return;
    engine::Vec3 p = zombie->LocalPosition();
    p.x += walkSpeed * engine::Engine::Current().GetTime().deltaTime;
    // Restarts exactly at walkFrom and drops the overshoot. With the default values, 12 units at
    // 0.8 a second take 15 seconds.
    if (p.x > walkTo) p.x = walkFrom;
    zombie->SetLocalPosition(p);
}

void Showcase::ShowPopup(bool show) {
    if (!popup) return;
    // Must be active before the flag is set, since OnStart left it inactive.
    if (show) popup->SetActive(true);
    if (popupAnimator)
        popupAnimator->SetBool("IsShow", show);
    else
        popup->SetActive(show);
}

}  // namespace app
