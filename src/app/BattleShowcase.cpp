/*
 * Collects the children of `cast` that hold a UnitSkeletonModel into actors_ at start, then drives
 * those models from frame timers. OnUpdate first moves each actor's own timer on through
 * NextState, then picks targets for Hit and Burst among the actors that are not NPCs. hits_ and
 * bursts_ are both turn counters and the source of the varied amounts, so no random numbers are
 * drawn here. Burst sets hiddenFor, OnUpdate counts it down, and until it runs out neither Hit nor
 * Burst touches that actor.
 */
#include "app/BattleShowcase.h"

#include <array>

#include "battle/DeadFx.h"
#include "battle/ObjectPoolController.h"
#include "battle/ResourceMap.h"
#include "battle/UnitBase.h"
#include "battle/UnitSkeletonModel.h"
#include "battle/UnitTextFx.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/FormatUtil.h"
#include "foundation/ProgressBar.h"
#include "foundation/ResourceManager.h"

namespace app {

namespace {

// Listed in playing order: NextState indexes this with the actor's counter modulo the size, so a
// state can be added here without touching the code.
constexpr std::array kEnemyStates{MODEL_STATE::IDLE, MODEL_STATE::MOVE, MODEL_STATE::DETECT, MODEL_STATE::ATK,
                                  MODEL_STATE::SLEEP};
constexpr std::array kBystanderStates{MODEL_STATE::IDLE, MODEL_STATE::MOVE, MODEL_STATE::RUN, MODEL_STATE::DETECT};

float Delta() { return engine::Engine::Current().GetTime().deltaTime; }

// The search has to find inactive objects too, because Burst switches the bar's object off and
// OnUpdate looks it up again to switch it back on.
ProgressBar* BarOf(engine::SceneObject& root) { return root.GetComponentInChildren<ProgressBar>(true); }

}  // namespace

void BattleShowcase::Describe(engine::Fields<BattleShowcase>& f) {
    f.Add("cast", &BattleShowcase::cast);
    f.Add("pools", &BattleShowcase::pools);
    f.Add("bonusPoint", &BattleShowcase::bonusPoint);
    f.Add("stateTime", &BattleShowcase::stateTime);
    f.Add("hitTime", &BattleShowcase::hitTime);
    f.Add("killTime", &BattleShowcase::killTime);
}

void BattleShowcase::OnStart() {
    // The pools find their templates through the catalogue, which the game's loading makes.
    if (!ResourceManager::Instance()) engine::SceneObject::Create("Catalogue").AddComponent<ResourceManager>();
    if (auto catalogue = ResourceManager::Instance(); catalogue && !catalogue->IsInited()) catalogue->Init();
    if (auto texts = Localization::Instance()) texts->Init();
    if (ObjectPoolController* p = pools.Get()) p->Init();
    engine::SceneObject* all = cast.Get();
    if (!all) return;
    for (int i = 0; i < all->ChildCount(); ++i) {
        engine::SceneObject& root = all->Child(i);
        auto* model = root.GetComponentInChildren<UnitSkeletonModel>(true);
        if (!model) continue;
        UnitBase* unit = root.GetComponent<UnitBase>();
        if (unit) unit->SetEnabled(false);  // the showcase drives the model alone
        model->Init(unit);
        model->CalibAtkAniTime(1.6f);
        model->SetSortingLayer("YSortingLayer");
        model->SetShow(true);
        model->StartCheckYOrder();
        Actor actor;
        actor.root = &root;
        actor.model = model;
        actor.isNpc = root.Name().starts_with("NPC_");
        // Starting the counter at the child index puts neighbours in different states: enemy 0
        // opens with IDLE, enemy 1 with MOVE, enemy 5 with IDLE again.
        actor.state = i;
        // Staggers the changes by thirds of stateTime. At 2.4 seconds the timers start at 0, 0.8
        // and 1.6, so the first changes come after 2.4, 1.6 and 0.8 seconds.
        actor.timer = stateTime * static_cast<float>(i % 3) / 3;
        if (ProgressBar* bar = BarOf(root)) {
            bar->Owner().SetActive(!actor.isNpc);
            bar->Init(0.f, 100.f);
            bar->UpdateValue(100.f - static_cast<float>(i % 4) * 20);
        }
        if (actor.isNpc) model->PlaySpecialParticle("Ah", true, 0);
        actors_.push_back(actor);
        // Works on the stored copy, since advancing the local `actor` now would be lost.
        NextState(actors_.back());
    }
    // One stunned and one slowed for the whole show.
    if (!actors_.empty())
        if (ObjectPoolController* p = pools.Get())
            if (engine::SceneObject* stars = p->GetObject("Fx_Stun"))
                if (engine::SceneObject* holder = actors_[0].model->bottomFxHolder.Get()) {
                    // Parent first, so that the zero position is measured from the holder.
                    stars->SetParent(holder);
                    stars->SetLocalPosition(engine::Vec3{0, 0, 0});
                }
    if (actors_.size() > 1) actors_[1].model->SetSlowFx(true);
}

void BattleShowcase::NextState(Actor& actor) {
    UnitSkeletonModel* model = actor.model.Get();
    if (!model) return;
    const MODEL_STATE next = actor.isNpc
                                 ? kBystanderStates[static_cast<std::size_t>(actor.state) % kBystanderStates.size()]
                                 : kEnemyStates[static_cast<std::size_t>(actor.state) % kEnemyStates.size()];
    ++actor.state;
    if (next == MODEL_STATE::ATK) model->PickAtkAni();
    // The counter has already moved on here, so an enemy starting at 2 plays DETECT flipped, as
    // its counter is now 3.
    model->SetFlip(actor.state % 7 == 3);
    model->SetState(next);
}

// Counts a hit only when it lands. On a hidden actor it returns before ++hits_, so the turn stays
// with that actor until it is back. Without a pool or a text holder the flash and the bar still
// work and only the text is left out.
void BattleShowcase::Hit(Actor& actor) {
    UnitSkeletonModel* model = actor.model.Get();
    engine::SceneObject* root = actor.root.Get();
    if (!model || !root || actor.hiddenFor > 0) return;
    model->Flash();
    ++hits_;
    if (ProgressBar* bar = BarOf(*root); bar && bar->Owner().ActiveSelf()) {
        const float left = bar->CurValue() - 9;
        // Never leaves a bar below 10: from 19 it drops to 10 and stays, from 18 it would reach 9
        // and refills to 100.
        bar->UpdateValue(left < 10 ? 100.f : left);
    }
    ObjectPoolController* p = pools.Get();
    auto* holder = root->GetComponentInChildren<UnitTextFxHolder>(true);
    if (!p || !holder) return;
    auto say = [&](const std::string& text, float scale) {
        if (UnitTextFx* fx = p->GetObject<UnitTextFx>()) {
            fx->SetScale(scale);
            fx->SetText(text);
            holder->ShowFx(fx);
        }
    };
    // Spreads the amounts over 7 to 1906: hit 1 gives 270, hit 8 gives 7 + 2104 % 1900 = 211.
    const double damage = 7 + (hits_ * 263) % 1900;
    const std::string number = FormatUtil::FormatNumber(damage, 3);
    // The order of the tests settles shared multiples: hit 45 is a miss rather than a crit, and
    // hit 55 a crit rather than a double shot.
    if (hits_ % 9 == 0) {
        say(Localization::GetString("TEXT_FX_MISS"), 1);
    } else if (hits_ % 5 == 0) {
        say(Localization::GetString("TEXT_FX_CRIT"), 1);
        say(FormatUtil::ColorText(number, "D93D3D"), 1);
    } else if (hits_ % 11 == 0) {
        say(Localization::GetString("TEXT_FX_DOUBLE_SHOT"), 2);
    } else {
        say(number, 1);
    }
}

void BattleShowcase::Burst(Actor& actor) {
    engine::SceneObject* root = actor.root.Get();
    UnitSkeletonModel* model = actor.model.Get();
    if (!root || !model || actor.hiddenFor > 0) return;
    ++bursts_;
    // Shot from the left, as the vehicle does: the goo flies on to the right, a little up or down.
    if (auto* burst = root->GetComponentInChildren<DeadFx>(true))
        burst->Play(static_cast<float>(bursts_ % 5) * 12 - 20);
    if (ObjectPoolController* p = pools.Get())
        if (ResourceMap* pay = p->GetObject<ResourceMap>()) {
            const engine::Vec2 at = root->Position().XY() + engine::Vec2{0.2f * static_cast<float>(bursts_ % 3), 0.3f};
            pay->Owner().SetPosition(at);
            const bool gold = bursts_ % 3 == 0;
            pay->SetShow(gold ? RESOURCE_TYPE::GOLD : RESOURCE_TYPE::COIN, gold ? 12 : 5, false);
        }
    model->SetShow(false);
    if (ProgressBar* bar = BarOf(*root)) bar->Owner().SetActive(false);
    // Shorter than the default killTime, so even with a single candidate the actor is back before
    // its next burst.
    actor.hiddenFor = 1.1f;
}

void BattleShowcase::OnUpdate() {
    const float dt = Delta();
    for (Actor& actor : actors_) {
        if (actor.hiddenFor > 0) {
            actor.hiddenFor -= dt;
            if (actor.hiddenFor <= 0)
                if (UnitSkeletonModel* model = actor.model.Get()) {
                    model->SetShow(true);
                    if (ProgressBar* bar = BarOf(actor.root ? *actor.root.Get() : model->Owner());
                        bar && !actor.isNpc) {
                        bar->Owner().SetActive(true);
                        bar->UpdateValue(100.f);
                    }
                }
            // A hidden actor's state timer stands still, so it returns in the state it left and
            // finishes the time remaining.
            continue;
        }
        actor.timer += dt;
        if (actor.timer >= stateTime) {
            actor.timer = 0;
            NextState(actor);
        }
    }
    if (actors_.empty()) return;
    // The pointers are good for this frame's use because actors_ grows only in OnStart.
    std::vector<Actor*> enemies;
    for (Actor& a : actors_)
        if (!a.isNpc) enemies.push_back(&a);
    if (enemies.empty()) return;
    hitTimer_ += dt;
    if (hitTimer_ >= hitTime) {
        // Drops the overshoot, so a frame gives at most one hit and the gap rounds up to whole
        // frames: 0.45 seconds becomes 0.464 at 16 ms a frame.
        hitTimer_ = 0;
        Hit(*enemies[static_cast<std::size_t>(hits_) % enemies.size()]);
    }
    killTimer_ += dt;
    // With five enemies the targets run 2, 3, 4, 2 and so on; the size check also keeps the modulo
    // from dividing by zero. OnStart stuns and slows by position in actors_, while this skips by
    // position in `enemies`, so the two agree when the first two actors are not NPCs.
    if (killTimer_ >= killTime) {
        killTimer_ = 0;
        // Never the stunned or slowed one, so they stay in the pictures.
        if (enemies.size() > 2) Burst(*enemies[2 + static_cast<std::size_t>(bursts_) % (enemies.size() - 2)]);
    }
    bonusTimer_ += dt;
    // Without a bonusPoint the timer keeps growing, so a bonus appears on the first update after
    // one is set.
    if (bonusTimer_ >= 4.5f && bonusPoint) {
        bonusTimer_ = 0;
        if (ObjectPoolController* p = pools.Get())
            if (ResourceBonusMap* bonus = p->GetObject<ResourceBonusMap>()) {
                bonus->Owner().SetPosition(bonusPoint->Position().XY());
                bonus->SetShow(RESOURCE_TYPE::COIN, 40, Localization::GetString("BONUS_COIN_PER_LEVEL"));
            }
    }
}

}  // namespace app
