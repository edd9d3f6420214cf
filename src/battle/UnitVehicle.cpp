/*
 * Runs the vehicle as one unit whose weapons and bumpers are separate units kept in two lists.
 * LoadEquipment fills those lists and has to come after Init, which empties them. UpdateBehavior
 * then moves and regenerates the vehicle, while damage, kills and road contacts arrive as calls
 * from outside. The isWeak flag ties two of these paths together: TakeDamage raises it and starts
 * the smoke, and HPRegentUpdate clears it and stops the smoke. Equipment is held through refs, and
 * every walk over the lists skips those that come back null.
 */
#include "battle/UnitVehicle.h"

#include <algorithm>

#include "battle/CameraController.h"
#include "battle/DropItem.h"
#include "battle/MapBase.h"
#include "battle/MoveBehaviors.h"
#include "battle/UnitBumper.h"
#include "battle/UnitModel.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitWeapon.h"
#include "battle/VehicleSlotsHolder.h"
#include "battle/YSortingOrderCommon.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "foundation/ProgressBar.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkTutScript.h"
#include "screens/RedAlertPanel.h"
#include "screens/TutorialPanel.h"

// The downcast needs the complete UnitVehicle type, which is included here. It is unchecked, so
// the map's vehicle field must hold a UnitVehicle or nothing; null stays null.
UnitVehicle* MapBase::Vehicle() const { return static_cast<UnitVehicle*>(vehicle.Get()); }

void UnitVehicle::Describe(engine::Fields<UnitVehicle>& f) {
    f.Inherit<UnitAlly>();
    f.Add("mainWeaponGrid", &UnitVehicle::mainWeaponGrid);
    f.Add("topBodyJoin", &UnitVehicle::topBodyJoin);
    f.Add("subWeaponGrid", &UnitVehicle::subWeaponGrid);
    f.Add("frontbumperGrid", &UnitVehicle::frontbumperGrid);
    f.Add("backbumperGrid", &UnitVehicle::backbumperGrid);
    f.Add("centerPoint", &UnitVehicle::centerPoint);
}

void UnitVehicle::Init() {
    UnitAlly::Init();
    moveUpdateBehavior = std::make_unique<SimpleMoveUpdateBehavior>(this);
    weapons.clear();
    bumpers.clear();
}

// Rebuilds both lists from the equipment recorded for this vehicle's codeName. Each item is
// created on the map, cast to its class, given its info, listed and then set into its cell. An
// item of the wrong kind or class, or one for which no unit comes back, is skipped and the others
// go on.
void UnitVehicle::LoadEquipment() {
    weapons.clear();
    bumpers.clear();
    MapBase* m = Map();
    if (!m) return;
    struct Grid {
        VehicleSlotsHolder* holder;
        EQUIP_TYPE kind;
        const char* name;
    };
    // The name is the key under which the grid's items are looked up, and "back" also decides the
    // flip below. A grid whose holder is not set is passed over.
    const Grid grids[] = {{mainWeaponGrid.Get(), EQUIP_TYPE::WEAPON, "main"},
                          {subWeaponGrid.Get(), EQUIP_TYPE::WEAPON, "sub"},
                          {frontbumperGrid.Get(), EQUIP_TYPE::BUMPER, "front"},
                          {backbumperGrid.Get(), EQUIP_TYPE::BUMPER, "back"}};
    // The bumpers' death handlers run much later, so they capture this ref and test it then
    // instead of keeping the raw pointer.
    const engine::Ref<MapBase> mapRef(m);
    for (const Grid& grid : grids) {
        if (!grid.holder) continue;
        // Going through string_view compares the characters; a plain == on two const char* would
        // compare addresses.
        const bool isBack = std::string_view(grid.name) == "back";
        for (const EquipmentViewData& item :
             GamePlayUtil::GetListEquipmentViewDataOnVehicle(unitInfo.codeName, grid.kind, grid.name)) {
            if (item.type != grid.kind) continue;
            UnitBase* unit = m->AttachUnit(item.codeName, UNIT_TEAM::ALLIES, &Owner());
            if (!unit) continue;
            if (grid.kind == EQUIP_TYPE::WEAPON) {
                auto* weapon = dynamic_cast<UnitWeapon*>(unit);
                if (!weapon) continue;
                weapon->ApplyInfo(GamePlayUtil::BuildWeaponInfo(item.codeName), m, true);
                weapon->ownerVehicle = this;
                // Weapons cannot be hurt, while bumpers further down can. That is why only bumpers
                // report their death to the map.
                weapon->SetInvulnerable(true);
                if (UnitModel* wm = weapon->Model(); wm && wm->ySortingOrder) {
                    const EquipmentConfig* cfg = ConfigHelper::GetEquipmentCfg(item.codeName);
                    const int cells = cfg ? cfg->size.x * cfg->size.y : 0;
                    // A negative offset counts as standing lower, so the weapon gets a higher draw
                    // order. A 2 by 3 weapon has 6 cells: 6 / 12 * 0.7 - 50 = -49.65. More cells
                    // raise the offset slightly, so at equal height a big weapon sorts behind a
                    // small one. A missing config counts as 0 cells and gives -50.
                    wm->ySortingOrder->yHardOffset = static_cast<float>(cells) / 12.f * 0.7f - 50.f;
                }
                weapons.emplace_back(weapon);
            } else {
                auto* bumper = dynamic_cast<UnitBumper*>(unit);
                if (!bumper) continue;
                bumper->ApplyInfo(GamePlayUtil::BuildBumperInfo(item.codeName), m, true);
                bumper->OnDead.Add(*m, [mapRef](UnitBase* dead) {
                    if (MapBase* owner = mapRef.Get()) owner->OnUnitDead(dead);
                });
                bumper->ownerVehicle = this;
                bumper->SetInvulnerable(false);
                if (UnitModel* bm = bumper->Model()) {
                    // The positive offset lowers the computed order; the call on the next frame
                    // then forces one just above the vehicle's.
                    if (bm->ySortingOrder) bm->ySortingOrder->yHardOffset = 50;
                    if (isBack) bumper->SetFlip(true);
                }
                bumpers.emplace_back(bumper);
            }
            grid.holder->AttachEquipment(unit, item.pos);
            if (grid.kind == EQUIP_TYPE::BUMPER) {
                // Over the vehicle, whose order is only known once it has been drawn a frame.
                const engine::Ref<UnitBumper> bumper(static_cast<UnitBumper*>(unit));
                // Either unit may be gone by the next frame, so the callback holds refs and checks
                // both before it touches them.
                const engine::Ref<UnitVehicle> self(this);
                if (CoroutineUtil* runner = CoroutineUtil::Instance().Get())
                    runner->CallOnNextFrame([bumper, self] {
                        UnitBumper* b = bumper.Get();
                        UnitVehicle* v = self.Get();
                        UnitModel* vm = v ? v->Model() : nullptr;
                        if (b && vm && vm->ySortingOrder) b->ForceSetSortingOrder(vm->ySortingOrder->sortingOrder + 1);
                    });
            }
        }
        // The weapons are children of their rack by now, so moving the rack under the join carries
        // them along. Bumper grids stay where they are, and so does a rack when no join is set.
        if (grid.kind == EQUIP_TYPE::WEAPON)
            if (engine::SceneObject* join = topBodyJoin.Get()) grid.holder->Owner().SetParent(join, true);
    }
}

// Only raises the flags and does not run Dead(), unlike the vehicle's own death. For a weapon that
// is enough to stop it, since its UpdateBehavior returns at once when isDead is set.
void UnitVehicle::DisArm() {
    for (const auto& ref : weapons)
        if (UnitWeapon* w = ref.Get()) w->isDead = true;
    for (const auto& ref : bumpers)
        if (UnitBumper* b = ref.Get()) b->isDead = true;
}

bool UnitVehicle::IsHaveTargetInView() { return GetNearestTargetInView() != nullptr; }

// Each weapon judges by its own range, and the search stops at the first that finds an enemy. With
// no weapons the answer is false.
bool UnitVehicle::IsHaveTargetForFire() {
    return std::any_of(weapons.begin(), weapons.end(), [](const engine::Ref<UnitWeapon>& ref) {
        UnitWeapon* w = ref.Get();
        return w && w->IsHaveTargetForFire();
    });
}

void UnitVehicle::UpdateBehavior() {
    if (isDead) return;
    // CheckMove rewrites isMoving, so the old value is kept to run StartMove and the switch to
    // IDLE only on the step where it changes.
    const bool wasMoving = isMoving;
    CheckMove();
    if (isMoving) {
        if (!wasMoving) StartMove();
        if (moveUpdateBehavior) moveUpdateBehavior->MoveUpdate();
    } else {
        // Held still every step, not only when it stops: the crowd's pushes during one step are
        // undone at the next instead of adding up into a drift.
        if (engine::Body* body = Rigid()) body->SetVelocity({0, 0});
        if (wasMoving) SetModelState(MODEL_STATE::IDLE);
    }
    HPRegentUpdate();
}

// Heals the full regen amount when the timer reaches 1, then restarts from 0 without carrying the
// excess: with steps of 0.3 it heals at 1.2 and again 1.2 later.
void UnitVehicle::HPRegentUpdate() {
    if (unitInfo.regen > 0) {
        hpTimer += StepTime();
        if (hpTimer >= 1) {
            hpTimer = 0;
            HPChange(unitInfo.regen);
        }
    }
    // Tested on every step, not only after a regeneration tick, so a heal from a kill ends the
    // weak state too. The test is strict here and in TakeDamage: with 500 maximum and level 0.2,
    // 99 sets the flag, 101 clears it, and exactly 100 leaves it as it was. The maxHp test keeps
    // the division from zero.
    if (isWeak && unitInfo.maxHp > 0 && curHp / unitInfo.maxHp > weakHPLevel) {
        isWeak = false;
        if (UnitModel* m = Model()) m->StopSpecialParticle("WeakSmoke");
    }
}

// The wreck stays on the road: only the bar and the collider go.
void UnitVehicle::SetShow(bool isShow) {
    if (ProgressBar* bar = HpBar()) bar->Owner().SetActive(isShow);
    if (engine::BoxCollider* collider = Collider()) collider->SetEnabled(isShow);
    if (UnitModel* m = Model()) {
        if (isShow)
            m->StartCheckYOrder();
        else
            m->EndCheckYOrder();
    }
}

float UnitVehicle::TakeDamage(UnitBase* sourceUnit, float damage, const std::vector<AttackEffect>* effects) {
    // The base class goes first: the weak test below reads curHp after the hit, and the number
    // shown is the damage it returns, not the damage asked for.
    const float dealt = UnitAlly::TakeDamage(sourceUnit, damage, effects);
    if (curHp < weakHPLevel * unitInfo.maxHp) {
        // The alert is asked to show on every hit below the level, while isWeak lets the smoke
        // start just once.
        if (RedAlertPanel* alert = RedAlertPanel::Instance().Get()) alert->Show();
        if (!isWeak) {
            isWeak = true;
            if (UnitModel* m = Model()) m->PlaySpecialParticle("WeakSmoke", true, 0);
        }
    }
    // Only hits from a boss show a number, and only with effects switched on. The effects list may
    // be null, which counts as no critical hit.
    if (DataManager::userData.settingData.IsFx && sourceUnit && sourceUnit->unitInfo.isBoss) {
        const bool isCrit = effects && std::any_of(effects->begin(), effects->end(),
                                                   [](const AttackEffect& e) { return e.type == ATK_EFFECT::CRIT; });
        const std::string number = FormatUtil::FormatNumber(dealt, 3);
        ShowTextFx(isCrit ? FormatUtil::ColorText(number, "D93D3D") : number, 1);
        if (isCrit)
            if (CameraController* camera = CameraController::Instance().Get()) camera->CameraShake(true);
    }
    return dealt;
}

void UnitVehicle::KillOther(UnitBase* /*target*/) {
    // The heal is a share of the current hit points, not of the maximum: 0.05 restores 10 at 200
    // hit points but only 2 at 40. Weapon kills arrive here as well, through
    // UnitWeapon::KillOther.
    if (unitInfo.healPerKill > 0) HPChange(unitInfo.healPerKill * curHp);
}

void UnitVehicle::Dead() {
    UnitAlly::Dead();
    // The equipment does not die by itself with the vehicle, so Dead() is passed on to each piece.
    for (const auto& ref : weapons)
        if (UnitWeapon* w = ref.Get()) w->Dead();
    for (const auto& ref : bumpers)
        if (UnitBumper* b = ref.Get()) b->Dead();
    SetModelState(MODEL_STATE::DEAD);
    GameUtil::PlaySound("carCrash");
    if (UnitModel* m = Model()) m->PlaySpecialParticle("Smoke", true, 0);
}

// Sorts trigger contacts by the other object's tag; solid contacts and objects already gone are
// ignored.
void UnitVehicle::OnContactBegin(const engine::Contact& contact) {
    if (!contact.trigger) return;
    engine::SceneObject* other = contact.other.Get();
    if (!other) return;
    if (other->CompareTag("RoadStone")) {
        HitObstacle();
    } else if (other->CompareTag("DropItem")) {
        // The name has to be read before Destroy below, because the drop is a component of that
        // object. A tagged object without the component still plays the effect and disappears.
        if (DropItem* drop = other->GetComponent<DropItem>()) {
            drop->PickUp();
            if (GameController* controller = GameController::Instance().Get())
                controller->pickupNewEquip = drop->itemName;
        }
        PickUpFx();
        other->Destroy();
    } else if (other->CompareTag("Zadavu")) {
        // Only the opening tutorial waits for the catch.
        auto panel = TutorialPanel::Instance();
        auto script = RkTutScript::Instance();
        if (singleton::Exists(panel) && panel->IsInTut(TUTORIAL::OPEN_SCENE) && singleton::Exists(script))
            script->catchZadavu = true;
    } else if (other->CompareTag("EndRoad")) {
        // The delayed call keeps the map's ref and not the vehicle, so the map ends even if the
        // vehicle is gone by then, and nothing happens if the map is gone.
        const engine::Ref<MapBase> mapRef = map;
        if (CoroutineUtil* runner = CoroutineUtil::Instance().Get())
            runner->ExecuteDelay(1.5f, [mapRef] {
                if (MapBase* m = mapRef.Get()) m->EndMap();
            });
    }
}

// Each stone starts its own routine, so a second stone does not wait for the first one's bumps to
// finish.
void UnitVehicle::HitObstacle() { StartRoutine(ObstacleBump()); }

engine::Routine UnitVehicle::ObstacleBump() {
    const engine::BoxCollider* collider = Collider();
    const float width = collider ? collider->Bounds().Size().x : 0.f;
    // The time to roll 70 percent of the collider's width: 3 wide at speed 2 gives 3 * 0.7 / 2 =
    // 1.05. It is worked out before the first wait, so a later change of speed does not alter it.
    // With no speed or no collider it is 0, and the second bump follows on the next moving frame.
    const float gap = unitInfo.moveSpeed > 0 ? width * 0.7f / unitInfo.moveSpeed : 0.f;
    float timer = 0;
    // The timer runs on frame time, and only while the truck rolls over the stone.
    while (!(timer > 0.1f)) {
        auto frame = engine::NextFrame();
        co_await frame;
        if (isMoving) timer += engine::Engine::Current().GetTime().deltaTime;
    }
    PlayBumpAnimation();
    timer = 0;
    while (!(timer > gap)) {
        auto frame = engine::NextFrame();
        co_await frame;
        if (isMoving) timer += engine::Engine::Current().GetTime().deltaTime;
    }
    PlayBumpAnimation();
}

void UnitVehicle::PlayBumpAnimation() {
    // The cast gives null both for a missing model and for one without a skeleton; the bump is
    // then simply not shown.
    if (auto* skeleton = dynamic_cast<UnitSkeletonModel*>(Model())) skeleton->PlayOneTimeAni("move2");
}

// On real time: the punch shows even while the battle runs at another speed.
void UnitVehicle::PickUpFx() {
    UnitModel* m = Model();
    if (!m) return;
    engine::SceneObject& body = m->Owner();
    // A mirrored body has a negative x scale. Keeping the sign stops the punch from turning it
    // round: it goes to -1.15 and settles at -1.
    const float side = body.LocalScale().x < 0 ? -1.f : 1.f;
    engine::Tween seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(body, {1.15f * side, 1.15f}, 0.1f))
        .Append(engine::Tweens::Scale(body, {side, 1}, 0.1f))
        .SetRealTime()
        .SetOwner(body);
}
