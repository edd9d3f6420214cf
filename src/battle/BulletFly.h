#pragma once
// A projectile that flies in a low arc to where its target stood when it was fired, then hits the
// target alone, or everyone around that point when it has an area. The point does not follow the
// target: a zombie that walks away is missed by a single shot.
#include "battle/BulletBase.h"

class BulletFly : public BulletBase {
public:
    static void Describe(engine::Fields<BulletFly>& f);

    void Fire(const BulletInfo& info) override;
    void Explode() override;
    std::vector<UnitBase*> GetListTarget() override;
    void OnFixedStep() override;

    bool isEnableCurve = true;
    float speed = 10;  // units per second, set on the template
    engine::Vec3 velocity{};
    bool isMoving = false;
    float totalDistance = 0;
    engine::Vec3 targetDirect{};
    float totalFlytime = 0;
    float flyTimer = 0;
    float preOffsetY = 0;
    // The arc's control points; only their y values shape it (0.3 t (1 - t) with these).
    engine::Vec2 Ps{0, 0};
    engine::Vec2 Pe{1, 0};
    engine::Vec2 P1{0.5f, 0.1f};
    engine::Vec2 P2{0.5f, 0.1f};
};

// The cubic Bezier value of four numbers at t.
float CubicBezier(float p0, float p1, float p2, float p3, float t);
