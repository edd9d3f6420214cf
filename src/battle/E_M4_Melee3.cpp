#include "battle/E_M4_Melee3.h"

#include "battle/UnitBase.h"
#include "battle/UnitModel.h"

// The attack cycle turns the model to face the target every step before this runs, so turning it
// round on every other step is what makes it alternate.
void E_M4_Melee3::UpdateAbility() {
    UnitBase* owner = Unit();
    UnitModel* model = owner ? owner->Model() : nullptr;
    if (!model || !owner->isAttacking || owner->isMoving) {
        turned_ = false;
        return;
    }
    turned_ = !turned_;
    if (turned_) owner->SetFlip(!model->isFlip);
}
