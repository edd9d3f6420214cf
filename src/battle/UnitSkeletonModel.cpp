/*
 * Shows a unit through a skeletal rig or a single sprite, and puts several skins together on a
 * rig. For the rig, Init builds a table of animation names and usable indexes by state, and
 * SetInfo then fits the attack animations into the unit's attack time. PickAtkAni chooses an
 * attack and stores its index, which SetState(ATK) reads, so the pick must come first. The slow
 * tint and the hit flash share one block of values that ApplyBlock copies to the renderer.
 */
#include "battle/UnitSkeletonModel.h"

#include <fmt/format.h>

#include "battle/UnitBase.h"
#include "battle/YSortingOrderCommon.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The upper bound is left out, so the result can index a list of count entries; callers check for
// an empty list first.
int RandomIndex(std::size_t count) { return engine::Engine::Current().GetRandom().Range(0, static_cast<int>(count)); }

// 0, 1, ..., count - 1: every entry may be chosen.
std::vector<int> AllIndices(std::size_t count) {
    std::vector<int> list(count);
    for (std::size_t i = 0; i < count; ++i) list[i] = static_cast<int>(i);
    return list;
}

// Sets a renderer's sorting order; the y-sorting component calls it when the order changes.
std::function<void(int)> OrderSetter(engine::Ref<engine::RigRenderer> renderer) {
    // Captures a handle, not a pointer, so that an order change after the renderer is gone does
    // nothing.
    return [renderer](int order) {
        if (engine::RigRenderer* r = renderer.Get()) r->order = order;
    };
}

}  // namespace

// The active lists hold positions in the name list registered just before them, so reordering the
// names changes what they select.
void UnitSkeletonModel::Describe(engine::Fields<UnitSkeletonModel>& f) {
    f.Inherit<UnitModel>();
    f.Add("detectAniName", &UnitSkeletonModel::detectAniName);
    f.Add("activeDetectList", &UnitSkeletonModel::activeDetectList);
    f.Add("moveName", &UnitSkeletonModel::moveName);
    f.Add("activeMoveList", &UnitSkeletonModel::activeMoveList);
    f.Add("runName", &UnitSkeletonModel::runName);
    f.Add("activeRunList", &UnitSkeletonModel::activeRunList);
    f.Add("atkAniInfos", &UnitSkeletonModel::atkAniInfos);
    f.Add("activeAtkList", &UnitSkeletonModel::activeAtkList);
    f.Add("idleAniName", &UnitSkeletonModel::idleAniName);
    f.Add("activeIdleList", &UnitSkeletonModel::activeIdleList);
    f.Add("sleepAniName", &UnitSkeletonModel::sleepAniName);
    f.Add("activeSleepList", &UnitSkeletonModel::activeSleepList);
    f.Add("deadAniName", &UnitSkeletonModel::deadAniName);
    f.Add("activeDeadList", &UnitSkeletonModel::activeDeadList);
    f.Add("specialAtkAniList", &UnitSkeletonModel::specialAtkAniList);
    f.Add("inviAlpha", &UnitSkeletonModel::inviAlpha);
    f.Add("flashColor", &UnitSkeletonModel::flashColor);
}

engine::Rig* UnitSkeletonModel::Skeleton() const { return skeletonAni.Get(); }
engine::RigRenderer* UnitSkeletonModel::MeshRenderer() const { return meshRenderer.Get(); }

void UnitSkeletonModel::FindSkeleton() {
    if (!skeletonAni) skeletonAni = Owner().GetComponentInChildren<engine::Rig>(true);
    if (!meshRenderer)
        if (engine::Rig* rig = Skeleton()) meshRenderer = rig->GetComponent<engine::RigRenderer>();
}

void UnitSkeletonModel::Init(UnitBase* owner) {
    UnitModel::Init(owner);
    FindSkeleton();
    if (!ySortingOrder) ySortingOrder = GetComponent<YSortingOrderCommon>();
    if (YSortingOrderCommon* y = ySortingOrder.Get()) y->SetOrderFuction(OrderSetter(meshRenderer));
    // A listener id of 0 means none is registered yet; a second Init must not add another.
    if (engine::Rig* rig = Skeleton(); rig && completeListener_ == 0) {
        // The one-time animation reports its end here; a state change before then cancels it.
        completeListener_ = rig->OnComplete([self = engine::Ref<UnitSkeletonModel>(this)](const std::string& name) {
            UnitSkeletonModel* model = self.Get();
            if (!model || model->oneTimeAni_.empty() || name != model->oneTimeAni_) return;
            model->UpdateSkeleton();
        });
    }

    // Lists left empty on the template allow every entry.
    if (activeAtkList.empty()) activeAtkList = AllIndices(atkAniInfos.size());
    // Pointers, so that filling an empty list below changes the field itself; aniNameDatas then
    // gets copies.
    const std::pair<MODEL_STATE, std::pair<std::vector<std::string>*, std::vector<int>*>> states[] = {
        {MODEL_STATE::DETECT, {&detectAniName, &activeDetectList}},
        {MODEL_STATE::MOVE, {&moveName, &activeMoveList}},
        {MODEL_STATE::RUN, {&runName, &activeRunList}},
        {MODEL_STATE::IDLE, {&idleAniName, &activeIdleList}},
        {MODEL_STATE::SLEEP, {&sleepAniName, &activeSleepList}},
        {MODEL_STATE::DEAD, {&deadAniName, &activeDeadList}},
    };
    aniNameDatas.clear();
    for (const auto& [s, lists] : states) {
        if (lists.second->empty()) *lists.second = AllIndices(lists.first->size());
        aniNameDatas[s] = {*lists.first, *lists.second};
    }
    aniLoopData = {{MODEL_STATE::DETECT, false}, {MODEL_STATE::MOVE, true}, {MODEL_STATE::RUN, true},
                   {MODEL_STATE::ATK, false},    {MODEL_STATE::IDLE, true}, {MODEL_STATE::SLEEP, true},
                   {MODEL_STATE::DEAD, false}};

    specialAtkAniDic.clear();
    for (const AtkSpecialAni& special : specialAtkAniList) {
        // emplace keeps the first entry, so a repeated key is logged and its later index is
        // dropped.
        if (!specialAtkAniDic.emplace(special.key, special.aniIndex).second)
            engine::Log::Error("{}: the special attack key \"{}\" is given twice", Owner().Path(), special.key);
    }
}

void UnitSkeletonModel::SetInfo() {
    if (UnitBase* u = Unit()) CalibAtkAniTime(u->unitInfo.attackTime);
}

void UnitSkeletonModel::CalibAtkAniTime(float attackTime) {
    if (attackTime <= 0 || atkAniInfos.empty()) return;
    UnitBase* u = Unit();
    const std::string codeName = u ? u->unitInfo.codeName : std::string{};
    // Taken as a data error: the earlier calibration stays, and if there is none, PickAtkAni
    // returns an empty info.
    if (attackTime > 100) {
        const std::string text = "attack time error: " + codeName + "|" + fmt::format("{}", attackTime);
        if (u)
            u->UnitLogError(text);
        else
            engine::Log::Error("{}", text);
        return;
    }
    // Starts from the untouched template values each time, so a new attack time after an upgrade
    // does not scale figures that are scaled already.
    calibrateAtkAniInfos = atkAniInfos;
    // With a duration of 1.2, a scale of 1 and an attack time of 0.8, fitted is 1.2 / 0.8 = 1.5,
    // and a procAtkTime of 0.6 becomes 0.4. With an attack time of 2 the animation fits, so the
    // scale stays 1.
    for (AtkAniInfo& info : calibrateAtkAniInfos) {
        const float duration = GetAniTime(info.aniName);
        // The hit would come after the animation's end; a missing animation, whose duration is 0,
        // shows up here too if procAtkTime is above 0. The entry is still calibrated.
        if (duration < info.procAtkTime) engine::Log::Error("attack proct time error: {}|{}", codeName, info.aniName);
        const float scale = info.aniTimeScale == 0 ? 1.f : info.aniTimeScale;
        // Too long for the attack: sped up to last exactly the attack time.
        const float fitted = duration / scale > attackTime ? duration / attackTime : scale;
        info.aniDuration = duration;
        info.procAtkTime = info.procAtkTime / fitted;
        info.aniTimeScale = fitted;
    }
}

float UnitSkeletonModel::GetAniTime(const std::string& aniName) {
    if (auto it = animationsTime.find(aniName); it != animationsTime.end()) return it->second;
    engine::Rig* rig = Skeleton();
    // A missing animation is not cached, so it is looked for again at the next call.
    if (!rig || !rig->HasAnimation(aniName)) return 0;
    const float duration = rig->Duration(aniName);
    animationsTime[aniName] = duration;
    return duration;
}

AtkAniInfo UnitSkeletonModel::PickAtkAni() {
    // A unit that attacks always has attack animations; without any there is nothing to pick.
    if (activeAtkList.empty()) return {};
    const int index = activeAtkList[static_cast<std::size_t>(RandomIndex(activeAtkList.size()))];
    // Stored even when it fails the range check below; GetSkeletonAniName checks it again and then
    // gives no name.
    curAtkSkeletonIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= calibrateAtkAniInfos.size()) return {};
    return calibrateAtkAniInfos[static_cast<std::size_t>(index)];
}

AtkAniInfo UnitSkeletonModel::PickAtkAni(const std::string& key) {
    auto it = specialAtkAniDic.find(key);
    // An unknown key falls back to a random active attack. A known one is used even if
    // activeAtkList leaves it out.
    if (it == specialAtkAniDic.end()) return PickAtkAni();
    curAtkSkeletonIndex = it->second;
    if (it->second < 0 || static_cast<std::size_t>(it->second) >= calibrateAtkAniInfos.size()) return {};
    return calibrateAtkAniInfos[static_cast<std::size_t>(it->second)];
}

// No value means the state has nothing to play; an empty string means its list is faulty, which is
// logged through the unit if there is one. UpdateSkeleton leaves the rig's animation alone in both
// cases.
std::optional<std::string> UnitSkeletonModel::GetSkeletonAniName(MODEL_STATE forState) {
    if (forState == MODEL_STATE::ATK) {
        const auto index = static_cast<std::size_t>(curAtkSkeletonIndex);
        if (curAtkSkeletonIndex < 0 || index >= calibrateAtkAniInfos.size()) return std::nullopt;
        return calibrateAtkAniInfos[index].aniName;
    }
    auto it = aniNameDatas.find(forState);
    if (it == aniNameDatas.end() || it->second.names.empty()) return std::nullopt;
    const AniNameData& data = it->second;
    // Init fills empty lists whenever there are names, so an empty one here was set later, for
    // example by UpdateActiveList.
    if (data.active.empty()) {
        if (UnitBase* u = Unit()) u->UnitLogError("activeIndexList is empty");
        return std::string{};
    }
    const int index = data.active[static_cast<std::size_t>(RandomIndex(data.active.size()))];
    if (index < 0 || static_cast<std::size_t>(index) >= data.names.size()) {
        if (UnitBase* u = Unit())
            u->UnitLogError("index out of range: " + std::to_string(index) + " | " + std::to_string(data.names.size()));
        return std::string{};
    }
    return data.names[static_cast<std::size_t>(index)];
}

void UnitSkeletonModel::UpdateSkeleton() {
    // Cleared before anything else, even without a rig, so that a late end of a cancelled one-time
    // animation is not acted on.
    oneTimeAni_.clear();
    auto loopIt = aniLoopData.find(state);
    const bool loop = loopIt != aniLoopData.end() && loopIt->second;
    float timeScale = aniBaseTimeScale;
    // A base scale of 2 and an attack scale of 1.5 play the attack at 3; other states use the base
    // scale alone.
    if (state == MODEL_STATE::ATK && curAtkSkeletonIndex >= 0 &&
        static_cast<std::size_t>(curAtkSkeletonIndex) < calibrateAtkAniInfos.size())
        timeScale *= calibrateAtkAniInfos[static_cast<std::size_t>(curAtkSkeletonIndex)].aniTimeScale;
    engine::Rig* rig = Skeleton();
    if (!rig) return;
    rig->timeScale = timeScale;
    const std::optional<std::string> name = GetSkeletonAniName(state);
    // The empty name of a faulty list is logged already; the rig keeps what it plays.
    if (!name || name->empty()) return;
    rig->Play(*name, loop);
    rig->Advance(0);
}

void UnitSkeletonModel::SetState(MODEL_STATE newState) {
    state = newState;
    UpdateSkeleton();
}

void UnitSkeletonModel::PlayOneTimeAni(const std::string& aniName) {
    engine::Rig* rig = Skeleton();
    if (!rig) return;
    // The attack's own scale, which UpdateSkeleton may have put in, must not speed up this
    // animation.
    rig->timeScale = aniBaseTimeScale;
    rig->Play(aniName, false);
    // Remembered only if the rig took it up; for a name it does not have, no end would come to
    // wait for.
    if (rig->Current() == aniName) oneTimeAni_ = aniName;
    rig->Advance(0);
}

// Takes effect at the next pick and leaves the running animation alone. Indexes are not checked
// here but when one is drawn.
void UnitSkeletonModel::UpdateActiveList(MODEL_STATE forState, const std::vector<int>& newList) {
    if (forState == MODEL_STATE::ATK) {
        activeAtkList = newList;
        return;
    }
    if (auto it = aniNameDatas.find(forState); it != aniNameDatas.end()) it->second.active = newList;
}

std::vector<int> UnitSkeletonModel::ActiveList(MODEL_STATE forState) const {
    if (forState == MODEL_STATE::ATK) return activeAtkList;
    auto it = aniNameDatas.find(forState);
    return it == aniNameDatas.end() ? std::vector<int>{} : it->second.active;
}

void UnitSkeletonModel::SetTimeScale(float aniTimeScale) {
    aniBaseTimeScale = aniTimeScale;
    if (engine::Rig* rig = Skeleton()) rig->timeScale = aniTimeScale;
}

void UnitSkeletonModel::SetFlip(bool flip) {
    isFlip = flip;
    // Replaces the whole scale, so a size set on this object would be lost. Children of the object
    // are mirrored with it.
    Owner().SetLocalScale({flip ? -1.f : 1.f, 1.f});
}

void UnitSkeletonModel::SetSlowFx(bool slow) {
    isSlow = slow;
    if (!mpb) mpb.emplace();
    // Black is written when the slowing ends, not erased, because ApplyBlock leaves the renderer's
    // value as it is when an entry is missing.
    mpb->colors[colorPropertyName] = slow ? engine::Color{0, 0.25f, 0.5f, 1} : engine::Color{0, 0, 0, 1};
    ApplyBlock();
}

void UnitSkeletonModel::SetInvisilbe(bool invisible) {
    isInvisible = invisible;
    if (engine::Rig* rig = Skeleton()) rig->color.a = invisible ? inviAlpha : 1.f;
}

void UnitSkeletonModel::SetShow(bool isShow) {
    if (engine::RigRenderer* r = MeshRenderer()) r->SetEnabled(isShow);
}

void UnitSkeletonModel::SetSortingLayer(const std::string& sortingLayerName) {
    if (engine::RigRenderer* r = MeshRenderer()) r->sortingLayer = sortingLayerName;
}

void UnitSkeletonModel::SetCodeName(const std::string& codeName) {
    if (engine::Rig* rig = Skeleton()) rig->skin = codeName;
}

void UnitSkeletonModel::UpdateSkin(const std::string& name) {
    if (engine::Rig* rig = Skeleton()) rig->SetSkin(name);
}

void UnitSkeletonModel::TakeDamage() {
    UnitBase* u = Unit();
    if (u && u->unitInfo.team == UNIT_TEAM::ENEMY) Flash();
}

// Needs mpb to exist, which Flash sees to. Taking over the renderer's present values first keeps
// ApplyBlock from writing stale ones back with the flash.
void UnitSkeletonModel::ReadBlock() {
    engine::RigRenderer* r = MeshRenderer();
    if (!r) return;
    mpb->colors["_Black"] = r->darkColor;
    mpb->colors[fillColorProperty] = r->flashColor;
    mpb->floats[fillPhaseProperty] = r->flash;
}

void UnitSkeletonModel::ApplyBlock() {
    engine::RigRenderer* r = MeshRenderer();
    if (!r || !mpb) return;
    if (auto it = mpb->colors.find("_Black"); it != mpb->colors.end()) r->darkColor = it->second;
    if (auto it = mpb->colors.find(fillColorProperty); it != mpb->colors.end()) r->flashColor = it->second;
    if (auto it = mpb->floats.find(fillPhaseProperty); it != mpb->floats.end()) r->flash = it->second;
}

void UnitSkeletonModel::Flash() {
    if (!mpb) mpb.emplace();
    if (!meshRenderer) meshRenderer = GetComponent<engine::RigRenderer>();
    ReadBlock();
    mpb->floats["_Cull"] = 2;
    StartRoutine(FlashRoutine());
}

// The fill takes flashColor at full phase for 0.05 s, about 3 frames at 60 a second, and then the
// phase goes back to 0.
engine::Routine UnitSkeletonModel::FlashRoutine() {
    mpb->colors[fillColorProperty] = flashColor;
    mpb->floats["_AlphaThreshold"] = 0.1f;
    mpb->floats[fillPhaseProperty] = 1;
    ApplyBlock();
    auto wait = engine::WaitSeconds(0.05);
    co_await wait;
    mpb->floats[fillPhaseProperty] = 0;
    ApplyBlock();
    auto next = engine::NextFrame();
    co_await next;
}

// ---- the sprite model

void UnitSpriteModel::Describe(engine::Fields<UnitSpriteModel>& f) {
    f.Inherit<UnitModel>();
    f.Add("spriteRenderer", &UnitSpriteModel::spriteRenderer);
}

// Nothing here searches for spriteRenderer, so it has to be set before Init copies its handle into
// the setter.
void UnitSpriteModel::Init(UnitBase* owner) {
    UnitModel::Init(owner);
    if (!ySortingOrder) ySortingOrder = GetComponent<YSortingOrderCommon>();
    if (YSortingOrderCommon* y = ySortingOrder.Get())
        y->SetOrderFuction([sprite = spriteRenderer](int order) {
            if (engine::SpriteRenderer* s = sprite.Get()) s->order = order;
        });
}

void UnitSpriteModel::SetShow(bool isShow) {
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->SetEnabled(isShow);
}

void UnitSpriteModel::SetFlip(bool flip) {
    isFlip = flip;
    // Flips the picture alone: unlike the rig model's negative scale, this leaves fire and hit
    // points where they are.
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->flipX = flip;
}

void UnitSpriteModel::SetSortingLayer(const std::string& sortingLayerName) {
    if (engine::SpriteRenderer* s = spriteRenderer.Get()) s->sortingLayer = sortingLayerName;
}

// ---- the skin combiner

void SkeletonSkinCombiner::OnStart() {
    skeletonAnimation = GetComponent<engine::Rig>();
    engine::Rig* rig = skeletonAnimation.Get();
    if (!rig || !rig->Data()) return;
    std::vector<std::string> present;
    // FindSkin gives a negative index for an unknown name; with a, b and c listed and b unknown,
    // the rig gets a and c in that order.
    for (const std::string& name : listSkin)
        if (rig->Data()->FindSkin(name) >= 0) present.push_back(name);
    rig->SetSkins(present);
}

void RegisterUnitModelComponents() {
    engine::ComponentTypes::Register<UnitSkeletonModel>("UnitSkeletonModel");
    engine::ComponentTypes::Register<UnitSpriteModel>("UnitSpriteModel");
    engine::ComponentTypes::Register<SkeletonSkinCombiner>("SkeletonSkinCombiner");
}
