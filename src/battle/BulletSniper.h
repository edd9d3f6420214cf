#pragma once
// A bolt that crosses the field in a straight line for one second and hits every opponent it
// passes through, in every step it passes through them. It does not stop at the target point and
// has no explosion of its own.
#include "battle/BulletBase.h"
#include "data/ItemTypes.h"

class BulletSniper : public BulletBase {
public:
    static void Describe(engine::Fields<BulletSniper>& f);

    void Fire(const BulletInfo& info) override;
    void Explode() override;
    std::vector<UnitBase*> GetListTarget() override { return {}; }
    void OnFixedStep() override;

    float speed = 30;  // units per second, set on the template
    engine::Vec3 velocity{};
    bool isMoving = false;
    engine::Vec3 targetDirect{};
    float flyTimer = 0;
    engine::Vec3 lastPos{};

private:
    UNIT_TEAM ownerTeam_ = UNIT_TEAM::NONE;
};
