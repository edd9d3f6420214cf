/*
 * Registers a gadget as an observer at its first ApplyInfo, rebuilds its stats when a notice names
 * its own code, and on destruction ends both the registration and the running tilt tween.
 */
#include "battle/GadgetUnit.h"

#include <limits>

#include "battle/UnitModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "rules/GamePlayUtil.h"

void GadgetUnit::ApplyInfo(const UnitInfo& info, MapBase* newMap, bool isFirstTime) {
    UnitBase::ApplyInfo(info, newMap, isFirstTime);
    if (isFirstTime && !observing_) {
        GamePlayUtil::AddAlliesAttChangeObserver(this);
        observing_ = true;
    }
}

void GadgetUnit::OnAllyAttChange(MAP_TYPE /*type*/, const std::string& codeName) {
    if (codeName.empty() || codeName != unitInfo.codeName) return;
    UnitInfo info = GamePlayUtil::BuildGadgetUnitInfo(codeName);
    // A gadget that has hunted once goes on seeing the whole map.
    if (unitInfo.viewRange == std::numeric_limits<float>::max()) info.viewRange = unitInfo.viewRange;
    // The first-time flag is false here, since this refreshes a living gadget; OnStatsRebuilt must
    // follow, as it is called for the new values.
    ApplyInfo(info, Map(), false);
    OnStatsRebuilt();
}

void GadgetUnit::OnDestroy() {
    if (observing_) GamePlayUtil::RemoveAlliesAttChangeObserver(this);
    observing_ = false;
    tilt_.Kill();
}

void GadgetUnit::TiltModel(float degrees) {
    UnitModel* m = Model();
    if (!m || (degrees == tiltGoal_ && tilt_.IsPlaying())) return;
    // Once the tween is over a matching goal proves nothing, so the model's real angle decides.
    if (degrees == tiltGoal_ && m->Owner().LocalRotation() == degrees) return;
    tiltGoal_ = degrees;
    tilt_.Kill();
    if (engine::Engine::Current().FindService<engine::Tweens>())
        tilt_ = engine::Tweens::Rotate(m->Owner(), degrees, 0.1f);
    else
        m->Owner().SetLocalRotation(degrees);
}
