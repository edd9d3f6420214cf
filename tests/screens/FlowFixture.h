#pragma once
// The game's interface (every view template of content/) with a game controller, the shipped
// configuration, a fresh save in a fresh folder and two small battle maps, Map11 and MapTest, that
// are nothing but a map component: enough to run a battle's start, end, result and way home.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../foundation/ViewFixture.h"
#include "../platform/TempFolder.h"
#include "battle/MapBase.h"
#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "data/RecordText.h"
#include "foundation/CloudPopup.h"
#include "platform/Folders.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/GameOverPopup.h"

namespace flowtest {

inline std::string ReadAll(const std::filesystem::path& path) {
    std::string all;
    if (std::FILE* file = std::fopen(path.string().c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) all.append(buffer, n);
        std::fclose(file);
    }
    return all;
}

// A copy of the shipped templates with the two test maps added; made once per test program.
inline const std::string& TemplateFolder() {
    static TempFolder folder;
    static const std::string path = [] {
        namespace fs = std::filesystem;
        const fs::path content = TILVARO_TEST_DATA "/../../content";
        fs::copy(content / "templates", folder / "templates", fs::copy_options::recursive);
        // They take the place of the shipped maps of the same names.
        fs::create_directories(folder / "templates/battle/maps");
        for (const char* name : {"Map11", "MapTest"}) {
            std::FILE* f =
                std::fopen((folder / "templates/battle/maps" / (std::string(name) + ".json")).string().c_str(), "wb");
            std::fprintf(f, "{ \"name\": \"%s\", \"components\": { \"MapBase\": { \"type\": \"MAIN\" } } }\n", name);
            std::fclose(f);
        }
        return folder.Path().string();
    }();
    return path;
}

struct FlowFixture : views::test::ViewFixture {
    TempFolder home;
    GameController* controller = nullptr;
    int homeShown = 0;

    FlowFixture() : ViewFixture(TemplateFolder()) {}

    void SetUp() override {
        ViewFixture::SetUp();
        ASSERT_TRUE(templates.Errors().empty()) << templates.Errors().front();
        platform::Folders::Use(platform::Folders::UnderRoot(home.Path()));
        ConfigHelper::SetConfig(
            RecordFromText<GameConfig>(ReadAll(TILVARO_TEST_DATA "/../../content/Configs/GameConfig.json")));
        DataManager::userData = UserData{};
        DataManager::mainGame = GamePlayData{};
        GamePlayUtil::BindData(&DataManager::userData, &DataManager::mainGame,
                               [] { DataManager::SaveLocalUserData(0, true); });
        GamePlayUtil::CheckAtFirstOpen();
        GameController::GetBattleSteps() = {};
        GameController::GetBattleSteps().showHomeTab = [this] { ++homeShown; };
        GameOverPopup::hasAdverts = [this] { return adverts; };
        if (!CloudPopup::Instance()) {
            // The cover's template comes with the boot's art; until then a plain one stands in.
            auto& o = engine::SceneObject::Create("CloudPopup", manager->popupCanvas.Get());
            o.AddComponent<engine::RectTransform>();
            o.AddComponent<engine::Canvas>();
            o.AddComponent<engine::Animator>().SetController(animators.Controller("view"));
            o.AddComponent<CloudPopup>();
        }
        controller = &engine::SceneObject::Create("GameController").AddComponent<GameController>();
        controller->isLoadDone = true;
        Step();
    }
    void TearDown() override {
        GameOverPopup::hasAdverts = {};
        GameController::GetBattleSteps() = {};
        GamePlayUtil::BindData(nullptr, nullptr, {});
        ConfigHelper::SetConfig({});
        GameUtil::SetGameSpeed(1);
    }

    UserData& User() { return DataManager::userData; }
    CloudPopup& Cloud() { return *CloudPopup::Instance(); }
    GameOverPopup& Result() { return *GameOverPopup::Instance(); }
    MapBase* Map() { return controller->curMap.Get(); }

    // From the battle button to a running battle.
    void StartBattle() {
        controller->StartMapMain();
        StepFor(2);
        ASSERT_NE(Map(), nullptr);
        ASSERT_TRUE(Map()->isOnGoing);
    }
    // The battle ends with this much earned; the result shows.
    void EndBattle(int64_t gold, int64_t gem = 0, bool win = true) {
        DataManager::mainGame.earnGold = gold;
        DataManager::mainGame.earnGem = gem;
        DataManager::mainGame.isWin = win;
        controller->ForceEndMap();
        Step();
        ASSERT_TRUE(Result().IsShow());
    }
    // Holds the roll's indicator at x.
    void HoldRollAt(float x) {
        Result().roller->StopRoll();
        Result().roller->rollerIndicator->GetComponent<engine::RectTransform>()->anchoredPosition.x = x;
        Step();
    }

    // The claim with the roll, on whichever group shows.
    void Claim() {
        GameOverPopup& r = Result();
        (r.normalGroup->ActiveSelf() ? r.claimBt : r.claimNoAdsBt)->Click();
    }

    bool adverts = false;
};

}  // namespace flowtest
