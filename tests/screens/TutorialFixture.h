#pragma once
// The game's own views (the tutorial panel and the battle screen among them) on a headless
// interface, the language tables, the tutorial script and fresh player data whose saves are
// counted, with helpers to tap through a talk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/ViewFixture.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/Localization.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ButtonUtilities.h"
#include "foundation/DialogText.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkTutScript.h"
#include "screens/TutNPC.h"
#include "screens/TutorialPanel.h"

namespace tuttest {

// What the gated buttons hear.
struct Notice {
    TUTORIAL tut;
    engine::SceneObject* target;
    bool show;
};

struct TutorialFixture : views::test::ViewFixture {
    RkTutScript* script = nullptr;
    int saves = 0;
    std::vector<bool> bannerBlocks;
    std::vector<Notice> notices;
    engine::SceneObject* listenerOwner = nullptr;

    TutorialFixture() : ViewFixture(kContent) {}

    void SetUp() override {
        ViewFixture::SetUp();
        ASSERT_TRUE(TutorialPanel::Instance());
        DataManager::userData = UserData{};
        DataManager::mainGame = GamePlayData{};
        GamePlayUtil::BindData(&DataManager::userData, &DataManager::mainGame, [this] { ++saves; });
        Localization::SaveLanguage(1);
        auto& localization = engine::SceneObject::Create("Localization").AddComponent<Localization>();
        localization.Reset();
        localization.LoadLocalizeFiles();
        script = &engine::SceneObject::Create("RkTutScript").AddComponent<RkTutScript>();
        TutorialPanel::setBannerTutBlock = [this](bool block) { bannerBlocks.push_back(block); };
        listenerOwner = &engine::SceneObject::Create("Listener");
        TutorialPanel::AddListener(*listenerOwner, [this](TUTORIAL tut, engine::Ref<engine::SceneObject> t, bool show) {
            notices.push_back({tut, t.Get(), show});
        });
        GameUtil::SetGameSpeed(1);
        Step();
    }
    void TearDown() override {
        TutorialPanel::setBannerTutBlock = {};
        GameController::GetBattleSteps() = {};
        GamePlayUtil::BindData(nullptr, nullptr, {});
        Localization::SaveLanguage(0);
        GameUtil::SetGameSpeed(1);
    }

    TutorialPanel& Panel() { return *TutorialPanel::Instance(); }
    TutNPC& Left() { return *Panel().leftNpc; }
    TutNPC& Right() { return *Panel().rightNpc; }
    TutNPC* Talking() {
        if (Left().IsShowing()) return &Left();
        if (Right().IsShowing()) return &Right();
        return nullptr;
    }
    // A tap anywhere on the screen while a character talks.
    void TapScreen(TutNPC& npc) { npc.screenTouchBt->Click(); }
    // Taps as a player would, once each line has been typed, until the character talking now has
    // left.
    void TapThroughTalk(double limit = 60) {
        TutNPC* npc = Talking();
        for (double t = 0; npc && npc->IsShowing() && t < limit; t += 0.1) {
            StepFor(0.1);
            if (npc->IsShowing() && !npc->IsSpeaking() && !npc->IsInAnimation()) TapScreen(*npc);
        }
        StepFor(0.1);
    }
    std::string RigAnimation(TutNPC& npc) { return npc.skeletonAni->Current(); }
    std::string DialogShown(TutNPC& npc) { return npc.dialogTx->Owner().GetComponent<engine::Label>()->Text(); }
    bool Paused() { return engine.GetTime().timeScale == 0; }

    // A plain gated button under the interface's root, placed at a point of the canvas.
    engine::Button& GatedButton(const std::string& name, engine::Vec2 at) {
        auto& o = engine::SceneObject::Create(name, canvas);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {200, 100};
        o.AddComponent<engine::Image>();
        auto& button = o.AddComponent<engine::Button>();
        o.AddComponent<ButtonUtilities>();
        return button;
    }
};

}  // namespace tuttest
