/*
 * Turns an object's height into a draw order and passes it on, to a callback for units and
 * straight to the renderer for single sprites. Each component can check once or keep checking in a
 * routine, whose handle is kept so it can be stopped.
 */
#include "battle/YSortingOrderCommon.h"

#include "data/Common.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

// With a maximum of 10 and a step of 0.5, y 4 gives 12 and y 3 gives 14, so the lower one is in
// front. An offset of 1 puts the second back to 12.
int YSortingOrderFor(float y, float offset) {
    return static_cast<int>((Common::yOrderMaxY - (y + offset)) / Common::yOrderStep);
}

void YSortingOrderCommon::ActiveCheck() {
    preSortingOrder = sortingOrder;
    sortingOrder = YSortingOrderFor(Owner().Position().y, yHardOffset);
    if (sortingOrder != preSortingOrder && SetOrderFunc) SetOrderFunc(sortingOrder);
}

void YSortingOrderCommon::ForceSetOrder(int order) {
    // The loop has to stop first, or its next change of height would replace the forced order.
    if (checkTask) StopRoutine(checkTask);
    checkTask = {};
    if (SetOrderFunc) SetOrderFunc(order);
}

void YSortingOrderCommon::SetOrder(int order) {
    if (SetOrderFunc) SetOrderFunc(order);
}

void YSortingOrderCommon::StartCheck() { checkTask = StartRoutine(CheckLoop()); }

void YSortingOrderCommon::EndCheck() {
    if (checkTask) StopRoutine(checkTask);
    checkTask = {};
}

engine::Routine YSortingOrderCommon::CheckLoop() {
    while (true) {
        ActiveCheck();
        auto wait = engine::EndOfFrame();
        co_await wait;
    }
}

void YSortingOrderSprite::OnCreate() { CheckAndReorder(); }

void YSortingOrderSprite::CheckAndReorder() {
    sortingOrder = YSortingOrderFor(Owner().Position().y, 0);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->order = sortingOrder;
}

void YSortingOrderSprite::StartCheck() { checkTask = StartRoutine(CheckLoop()); }

void YSortingOrderSprite::EndCheck() {
    if (checkTask) StopRoutine(checkTask);
    checkTask = {};
}

engine::Routine YSortingOrderSprite::CheckLoop() {
    while (true) {
        CheckAndReorder();
        // Checked every 0.2 seconds and not each frame, so a moving sprite's order can trail its
        // position briefly.
        auto wait = engine::WaitSeconds(0.2);
        co_await wait;
    }
}
