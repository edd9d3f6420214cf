/*
 * Loads the shipped widget templates into a headless engine and checks them in two ways. The first
 * test instantiates each template in the widgets folder and expects no loading errors; the second
 * fills a few of them with data and reads the resulting labels, sprites and sizes. Both hang their
 * widgets under the fixture's root canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LockButton.h"
#include "foundation/ProgressBar.h"
#include "foundation/ResourceButton.h"
#include "foundation/ResourceRewardGroup.h"

using namespace engine;

namespace {

struct WidgetTemplatesTest : WidgetFixture {
    // Added during construction, after the base fixture has built the engine and before SetUp
    // runs.
    Resources& resources = engine.AddService<Resources>(std::filesystem::path(TILVARO_TEST_DATA) / "../../content",
                                                        std::filesystem::path(TILVARO_TEST_DATA) / "baked");
    Templates& templates = engine.AddService<Templates>(resources);

    SceneObject& Load(const std::string& path) {
        SceneObject* made = templates.Instantiate(path, root);
        EXPECT_NE(made, nullptr) << path;
        return *made;
    }
};

TEST_F(WidgetTemplatesTest, EveryWidgetTemplateLoadsCleanly) {
    const std::vector<std::string> all = templates.ListFolder("widgets");
    // Keeps the loop from passing on an empty or mislocated folder.
    ASSERT_GE(all.size(), 15u);
    for (const std::string& path : all) {
        // Errors are cleared per template so that a message is reported against the path that
        // caused it.
        templates.ClearErrors();
        ASSERT_NE(templates.Instantiate(path, root), nullptr) << path;
        // The message is built only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(templates.Errors().empty()) << path << ": " << templates.Errors().front();
    }
    Step();
}

TEST_F(WidgetTemplatesTest, TheTemplatesWorkTogether) {
    // A reward row makes its chips from the chip template.
    SceneObject& row = Load("widgets/RewardRow");
    RewardConfig reward;
    reward.gold = 1200;
    reward.gem = 3;
    row.GetComponent<ResourceRewardGroup>()->SetData(&reward);
    // Two amounts were set, so two chips appear, gold first and gem second.
    ASSERT_EQ(row.ChildCount(), 2);
    EXPECT_EQ(row.Child(1).GetComponent<ResourceRewardItem>()->icon->sprite, "GEM");
    EXPECT_EQ(row.Child(0).GetComponent<ResourceRewardItem>()->quantityTx->Text(), "1.2K");

    SceneObject& bar = Load("widgets/ProgressBar");
    ui.LayoutNow();
    auto* progress = bar.GetComponent<ProgressBar>();
    progress->Init(0, 100);
    progress->UpdateValue(25.f);
    EXPECT_FLOAT_EQ(bar.Find("Fill")->GetComponent<RectTransform>()->Size().x, 146);
    EXPECT_EQ(bar.Find("Value")->GetComponent<Label>()->Text(), "25/100");

    // A balance of 10 is below the price of 50 set next, hence the grey button. TearDown resets
    // this shared hook.
    WidgetServices::balance = [](RESOURCE_TYPE) { return int64_t{10}; };
    SceneObject& buy = Load("widgets/ResourceButton");
    auto* price = buy.GetComponent<ResourceButton>();
    price->SetPice(50);
    EXPECT_EQ(buy.GetComponent<Image>()->sprite, "ui/button_grey");
    EXPECT_EQ(buy.Find("Icon")->GetComponent<Image>()->sprite, "GOLD");

    SceneObject& lock = Load("widgets/LockButton");
    EXPECT_TRUE(lock.Find("Locked")->ActiveSelf());
    lock.GetComponent<LockButton>()->SetLock(false);
    // About 1.17 seconds of frames, so the change of state has finished before it is checked.
    Steps(70);
    EXPECT_FALSE(lock.Find("Locked")->ActiveSelf());
    EXPECT_TRUE(lock.Find("Unlocked")->ActiveSelf());
}

}  // namespace
