#pragma once
// A unit drawn as a rig. It picks an animation for each state the unit asks for (at random among
// the names the state may use), fits the attack animations into the unit's attack time, flashes
// enemies white when they are hit, tints slowed units blue, fades invisible ones and keeps the
// rig's draw order by height on screen. The rig and its renderer sit on a child of the model's
// object, so the model may flip itself without touching the rig's own scale (bosses are bigger).
//
// The renderer's overrides are kept the way a material property block would keep them: by
// property name. "_Black" is the renderer's dark colour (the slow tint), "_FillColor" and
// "_FillPhase" its flash colour and amount; other names are kept and change nothing.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/UnitModel.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Rig;
class RigRenderer;
class SpriteRenderer;
}  // namespace engine

class UnitSkeletonModel : public UnitModel {
public:
    static void Describe(engine::Fields<UnitSkeletonModel>& f);

    void Init(UnitBase* owner) override;
    void SetInfo() override;
    void SetCodeName(const std::string& codeName) override;
    void SetShow(bool isShow) override;
    void SetState(MODEL_STATE newState) override;
    void SetTimeScale(float aniTimeScale) override;
    void SetAniSpeed(float /*speed*/) override {}
    void SetFlip(bool flip) override;
    void SetSlowFx(bool slow) override;
    void SetInvisilbe(bool invisible) override;
    void TakeDamage() override;
    float GetAniTime(const std::string& aniName) override;
    void SetSortingLayer(const std::string& sortingLayerName) override;
    AtkAniInfo PickAtkAni() override;
    AtkAniInfo PickAtkAni(const std::string& key) override;
    virtual void UpdateSkin(const std::string& name);
    virtual void CalibAtkAniTime(float attackTime);

    // Replaces the indices a state may choose from (the half-health abilities switch sets).
    void UpdateActiveList(MODEL_STATE forState, const std::vector<int>& newList);
    // Plays one animation once, then the current state's animation again.
    void PlayOneTimeAni(const std::string& aniName);
    void Flash();

    engine::Rig* Skeleton() const;
    engine::RigRenderer* MeshRenderer() const;
    // The indices a non-attack state may choose from now; empty for a state without names.
    std::vector<int> ActiveList(MODEL_STATE forState) const;

    // Set on the template: the animation names of each state and the indices that may be chosen
    // (empty: all of them).
    std::vector<std::string> detectAniName;
    std::vector<int> activeDetectList;
    std::vector<std::string> moveName;
    std::vector<int> activeMoveList;
    std::vector<std::string> runName;
    std::vector<int> activeRunList;
    std::vector<AtkAniInfo> atkAniInfos;
    std::vector<int> activeAtkList;
    std::vector<std::string> idleAniName;
    std::vector<int> activeIdleList;
    std::vector<std::string> sleepAniName;
    std::vector<int> activeSleepList;
    std::vector<std::string> deadAniName;
    std::vector<int> activeDeadList;
    std::vector<AtkSpecialAni> specialAtkAniList;
    std::map<std::string, int> specialAtkAniDic;
    float inviAlpha = 0.3f;
    engine::Ref<engine::Rig> skeletonAni;
    engine::Ref<engine::RigRenderer> meshRenderer;
    std::map<std::string, float> animationsTime;
    engine::Color flashColor{1, 1, 1, 0.5f};
    std::string colorPropertyName = "_Black";

    // The renderer's overrides by property name.
    struct PropertyBlock {
        std::map<std::string, engine::Color> colors;
        std::map<std::string, float> floats;
    };
    std::optional<PropertyBlock> mpb;

    int curAtkSkeletonIndex = 0;
    std::vector<AtkAniInfo> calibrateAtkAniInfos;
    std::string fillPhaseProperty = "_FillPhase";
    std::string fillColorProperty = "_FillColor";

    struct AniNameData {
        std::vector<std::string> names;
        std::vector<int> active;
    };
    std::map<MODEL_STATE, AniNameData> aniNameDatas;
    std::map<MODEL_STATE, bool> aniLoopData;

private:
    void UpdateSkeleton();
    // Nothing when the state has no names; the empty name after an error in its lists.
    std::optional<std::string> GetSkeletonAniName(MODEL_STATE forState);
    void FindSkeleton();
    void ReadBlock();
    void ApplyBlock();
    engine::Routine FlashRoutine();

    std::string oneTimeAni_;  // playing once; when it ends the state's animation resumes
    int completeListener_ = 0;
};

// A unit drawn as one sprite: it only shows, hides, flips and keeps its order by height.
class UnitSpriteModel : public UnitModel {
public:
    static void Describe(engine::Fields<UnitSpriteModel>& f);

    void Init(UnitBase* owner) override;
    void SetShow(bool isShow) override;
    void SetFlip(bool flip) override;
    void SetSortingLayer(const std::string& sortingLayerName) override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

// Dresses the rig on its object in several skins at once, from the list set on the template;
// names the rig lacks are skipped.
class SkeletonSkinCombiner : public engine::Component {
public:
    static void Describe(engine::Fields<SkeletonSkinCombiner>& f) {
        f.Add("listSkin", &SkeletonSkinCombiner::listSkin);
    }
    void OnStart() override;

    std::vector<std::string> listSkin;
    engine::Ref<engine::Rig> skeletonAnimation;
};

void RegisterUnitModelComponents();
