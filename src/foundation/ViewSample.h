#pragma once
// Drives the sample scene of the view framework: makes the views, then opens each generic popup
// in turn over a stand-in screen, a few seconds apart, so that pictures of them can be taken.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class ViewSample : public engine::Component {
public:
    void OnStart() override;

    static void Describe(engine::Fields<ViewSample>& f) {
        f.Add("gap", &ViewSample::gap);
        f.Add("unlockTarget", &ViewSample::unlockTarget);
    }

    float gap = 2;  // seconds between samples
    engine::Ref<engine::SceneObject> unlockTarget;

private:
    engine::Routine Run();
};
