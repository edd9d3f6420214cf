#pragma once
// Drives the sample scene of the battle's result and reward views: makes the views, then opens
// the result of a won battle (with adverts on offer), of a lost one (without), the in-battle
// settings and the three reward confirmations in turn, a few seconds apart, so that pictures of
// them can be taken.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

class FlowSample : public engine::Component {
public:
    void OnStart() override;

    static void Describe(engine::Fields<FlowSample>& f) { f.Add("gap", &FlowSample::gap); }

    float gap = 3;  // seconds between samples

private:
    engine::Routine Run();
};
