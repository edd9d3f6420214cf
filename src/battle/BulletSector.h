#pragma once
// A blast that strikes at once every opponent inside a cone in front of the shooter: the cone opens
// from the fire point toward where the target's hit point stood, as wide as the shot's angle and
// as long as its range.
#include "battle/BulletBase.h"

class BulletSector : public BulletBase {
public:
    static void Describe(engine::Fields<BulletSector>& f);

    void Fire(const BulletInfo& info) override;
    void ExpodeFx() override;
    std::vector<UnitBase*> GetListTarget() override;

    bool isEnableCurve = true;  // not read
};

// Whether p lies in the cone from centre toward directionPoint, of full opening angle (degrees) and
// reach range. A point on the centre, or a cone without a direction, counts as inside.
bool IsInsideCone(engine::Vec2 centre, engine::Vec2 directionPoint, engine::Vec2 p, float angle, float range);
