#pragma once
// The background behind the screens outside battle and its decoration; the battle draws its own.
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/MonoSingleton.h"

class BgController : public MonoSingleton<BgController> {
public:
    void SetShow(bool isShow);

    static void Describe(engine::Fields<BgController>& f) {
        f.Add("mainBg", &BgController::mainBg);
        f.Add("decoBg", &BgController::decoBg);
    }

    engine::Ref<engine::SceneObject> mainBg;
    engine::Ref<engine::SceneObject> decoBg;
};
