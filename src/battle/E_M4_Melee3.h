#pragma once
// An enemy that whirls while it attacks in place: its model faces the other way every other
// physics step.
#include "battle/BaseAbility.h"

class E_M4_Melee3 : public BaseAbility {
public:
    static void Describe(engine::Fields<E_M4_Melee3>& f) { f.Inherit<BaseAbility>(); }

    void UpdateAbility() override;

private:
    bool turned_ = false;  // this step shows the back
};
