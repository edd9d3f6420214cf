/*
 * Switches the two background objects together and skips a reference that is empty.
 */
#include "foundation/BgController.h"

#include "engine/core/SceneObject.h"

void BgController::SetShow(bool isShow) {
    if (auto* o = mainBg.Get()) o->SetActive(isShow);
    if (auto* o = decoBg.Get()) o->SetActive(isShow);
}
