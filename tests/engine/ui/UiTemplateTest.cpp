/*
 * Writes a JSON template to a temporary folder, instantiates it under the root canvas, then checks
 * the fields of the built components and the result of a layout pass. The one test runs the whole
 * path from file to usable interface: names of enumerations, a reference to a child, nested
 * records, layout and tapping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiComponents.h"

using namespace engine;
using UiTemplateTest = engine::test::UiFixture;

// Every field table reads what a template writes: records, names of enumerations, references.
TEST_F(UiTemplateTest, ATemplateBuildsAScrollingListOfButtons) {
    RegisterUiComponents();
    // The process id keeps test processes that run side by side out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("ui_template_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates/ui");
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the template is read. It cannot create folders, which is why they are made first.
    std::ofstream(dir / "templates/ui/List.json") << R"({
      "name": "List",
      "components": {
        "RectTransform": { "size": [600, 800] },
        "Image": { "color": [0.2, 0.1, 0.3, 1] },
        "RectMask": {},
        "ScrollView": { "content": "Content", "movement": "Clamped", "horizontal": false }
      },
      "children": [
        { "name": "Content",
          "components": {
            "RectTransform": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0] },
            "ColumnLayout": { "padding": { "top": 20, "bottom": 20 }, "spacing": 10, "childAlignment": "Top" },
            "ContentSizeFitter": { "fitHeight": true }
          },
          "children": [
            { "name": "Play", "components": {
                "RectTransform": { "size": [300, 100] }, "Image": {}, "Button": { "pressScale": 0.95 } } },
            { "name": "Icons", "components": {
                "RectTransform": { "size": [600, 100] },
                "GridLayout": { "cellSize": [90, 90], "constraint": "FixedColumns", "constraintCount": 6 } } }
          ] }
      ]
    })";
    Resources resources(dir, dir / "baked");
    Templates templates(resources);
    SceneObject* list = templates.Instantiate("ui/List", root);
    // Removed before the first ASSERT, which could leave the test early and strand the folder.
    std::filesystem::remove_all(dir);
    ASSERT_NE(list, nullptr);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(templates.Errors().empty()) << templates.Errors().front();

    auto* view = list->GetComponent<ScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->movement, ScrollMovement::Clamped);
    // The template gives the reference as the child's name, and it must arrive as that child's
    // RectTransform.
    EXPECT_EQ(view->content.Get(), list->Find("Content")->GetComponent<RectTransform>());
    auto* column = list->Find("Content")->GetComponent<ColumnLayout>();
    EXPECT_EQ(column->padding.top, 20);
    EXPECT_EQ(column->childAlignment, Align::Top);
    EXPECT_EQ(list->Find("Content/Icons")->GetComponent<GridLayout>()->constraint, GridConstraint::FixedColumns);
    EXPECT_FLOAT_EQ(list->Find("Content/Play")->GetComponent<Button>()->pressScale, 0.95f);

    ui.LayoutNow();
    // Padding 20 + Play 100 + spacing 10 + Icons 100 + padding 20 = 250. The template's height of
    // 0 is replaced by the fitter.
    EXPECT_FLOAT_EQ(list->Find("Content")->GetComponent<RectTransform>()->Size().y, 250);
    EXPECT_TRUE(ui.IsTappable(*list->Find("Content/Play")));
}
