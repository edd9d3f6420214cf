#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Hears every pointer event and writes "name:event".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }

private:
    void Note(const char* what) { g_log.push_back(Owner().Name() + ":" + what); }
};

class DragRecorder : public Component, public DragHandler {
public:
    Vec2 moved;
    void OnBeginDrag(PointerEvent&) override { g_log.push_back(Owner().Name() + ":begin"); }
    void OnDrag(PointerEvent& e) override { moved += e.CanvasDelta(); }
    void OnEndDrag(PointerEvent&) override { g_log.push_back(Owner().Name() + ":end"); }
};

struct PointerTest : engine::test::UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        g_log.clear();
    }
    SceneObject& Panel(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = Make(name, position, size, parent);
        o.AddComponent<Image>();
        return o;
    }
    std::vector<std::string> HitNames(Vec2 at) {
        std::vector<std::string> names;
        for (const RaycastHit& h : ui.RaycastAll(at)) names.push_back(h.object->Name());
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(PointerTest, RaycastsGoFrontToBackAcrossCanvasesBySorting) {
    ui.SetSortingLayerNames({"Screen", "Popup"});
    root->GetComponent<Canvas>()->sortingLayer = "Screen";
    Panel("Back", {}, {1080, 1920});
    SceneObject& popup = Panel("Popup", {}, {600, 600});
    auto& nested = popup.AddComponent<Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 101;
    Panel("PopupButton", {}, {100, 100}, &popup);
    // Later in the hierarchy, but below the popup's sorting order.
    Panel("Later", {}, {200, 200});
    ui.LayoutNow();
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"PopupButton", "Popup", "Later", "Back"}));
    EXPECT_EQ(HitNames(At(250, 250)), (Names{"Popup", "Back"}));

    // A second root canvas on a later sorting layer comes before all of that.
    SceneObject& overlay = SceneObject::Create("Overlay");
    overlay.AddComponent<Canvas>().sortingLayer = "Popup";
    Panel("Toast", {}, {50, 50}, &overlay);
    ui.LayoutNow();
    EXPECT_EQ(HitNames(At(0, 0)).front(), "Toast");

    // A canvas that takes no input, or is off, is skipped with everything under it.
    overlay.GetComponent<Canvas>()->receivesInput = false;
    nested.SetEnabled(false);
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"Later", "Back"}));

    // A mask stops rays outside its rectangle from reaching what it clips.
    SceneObject& masked = Panel("Masked", {0, 500}, {100, 100});
    masked.AddComponent<RectMask>();
    Panel("Spill", {}, {400, 100}, &masked);
    ui.LayoutNow();
    EXPECT_EQ(HitNames(At(150, 500)), (Names{"Back"}));
    EXPECT_EQ(HitNames(At(0, 500)).front(), "Spill");
}

TEST_F(PointerTest, EventsBubbleToTheNearestHandlerAndLiftingExitsAfterTheRelease) {
    SceneObject& card = Panel("Card", {}, {400, 400});
    card.AddComponent<Recorder>();
    Panel("Icon", {-100, 0}, {100, 100}, &card);  // no handler of its own
    SceneObject& close = Panel("Close", {100, 0}, {100, 100}, &card);
    close.AddComponent<Recorder>();
    ui.LayoutNow();

    Tap(At(-100, 0));
    EXPECT_EQ(g_log, (Names{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));

    g_log.clear();
    Tap(At(100, 0));
    EXPECT_EQ(g_log,
              (Names{"Card:enter", "Close:enter", "Close:down", "Close:up", "Close:click", "Close:exit", "Card:exit"}));

    // Sliding from the icon onto the close button: the card is never left; the release reaches the
    // card that was pressed, and nothing clicks, since it ends over another handler.
    g_log.clear();
    Push(InputKind::PointerDown, At(-100, 0));
    Push(InputKind::PointerMove, At(100, 0));
    Push(InputKind::PointerUp, At(100, 0));
    Step();
    EXPECT_EQ(g_log, (Names{"Card:enter", "Card:down", "Close:enter", "Card:up", "Close:exit", "Card:exit"}));
}

TEST_F(PointerTest, APressClicksUntilItMovesPastTheDragThreshold) {
    struct Case {
        float density;
        float distance;
        bool clicks;
    };
    const Case cases[] = {{1, 9, true}, {1, 12, false}, {2, 12, true}, {2, 25, false}};
    SceneObject& list = Panel("List", {}, {800, 800});
    auto& drag = list.AddComponent<DragRecorder>();
    SceneObject& row = Panel("Row", {}, {400, 100}, &list);
    row.AddComponent<Recorder>();
    ui.LayoutNow();
    for (const Case& c : cases) {
        g_log.clear();
        drag.moved = {};
        ui.SetDensity(c.density);
        DragTo(At(0, 0), At(0, 0) + Vec2{0, -c.distance}, 3);
        const bool clicked = std::find(g_log.begin(), g_log.end(), "Row:click") != g_log.end();
        EXPECT_EQ(clicked, c.clicks) << c.density << " " << c.distance;
        // The drag went to the list, above the row that was pressed, and moved it upward.
        const bool dragged = std::find(g_log.begin(), g_log.end(), "List:begin") != g_log.end();
        EXPECT_EQ(dragged, !c.clicks);
        if (dragged) {
            EXPECT_EQ(g_log.end()[-2], "List:end");  // then the lift exits the row
            EXPECT_GT(drag.moved.y, 0);
        }
    }
}

TEST_F(PointerTest, TappableOnlyWhenATapWouldReachAnInteractableButton) {
    SceneObject& group = Make("Group", {}, {1080, 1920});
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    SceneObject& buttonObject = Panel("Play", {0, -300}, {300, 120}, &group);
    auto& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    SceneObject& label = Panel("Label", {}, {200, 60}, &buttonObject);  // on the button: still its tap
    ui.LayoutNow();

    EXPECT_TRUE(ui.IsTappable(buttonObject));
    EXPECT_EQ(ui.ClickTargetAt(*ui.TapPoint(label)), &buttonObject);
    EXPECT_FALSE(ui.IsTappable(label));  // it has no click of its own
    Tap(*ui.TapPoint(buttonObject));
    EXPECT_EQ(clicks, 1);

    canvasGroup.blocksRaycasts = false;
    EXPECT_FALSE(ui.IsTappable(buttonObject));
    Tap(*ui.TapPoint(buttonObject));
    EXPECT_EQ(clicks, 1);
    canvasGroup.blocksRaycasts = true;

    canvasGroup.interactable = false;
    EXPECT_FALSE(ui.IsTappable(buttonObject));
    Tap(*ui.TapPoint(buttonObject));
    EXPECT_EQ(clicks, 1);
    canvasGroup.interactable = true;

    button.interactable = false;
    EXPECT_FALSE(ui.IsTappable(buttonObject));
    button.interactable = true;

    SceneObject& cover = Panel("Cover", {}, {1080, 1920});  // a full-screen shade drawn after it
    ui.LayoutNow();
    EXPECT_FALSE(ui.IsTappable(buttonObject));
    cover.SetActive(false);
    EXPECT_TRUE(ui.IsTappable(buttonObject));
    group.SetActive(false);
    EXPECT_FALSE(ui.IsTappable(buttonObject));
}

// The garage drags a floating copy under the finger: with its group letting rays through, the
// grid below hears the pointer enter and move, and the release before it is left.
TEST_F(PointerTest, ACopyThatLetsRaysThroughLeavesTheGridBelowInReach) {
    struct Grid : Component, PointerEnterHandler, PointerExitHandler, PointerMoveHandler {
        void OnPointerEnter(PointerEvent&) override { g_log.push_back("grid:enter"); }
        void OnPointerExit(PointerEvent&) override { g_log.push_back("grid:exit"); }
        void OnPointerMove(PointerEvent&) override { g_log.push_back("grid:move"); }
    };
    Panel("Grid", {0, 300}, {600, 300}).AddComponent<Grid>();
    SceneObject& item = Panel("Item", {0, -300}, {100, 100});
    item.AddComponent<Recorder>();
    SceneObject& copy = Panel("Copy", {0, -300}, {100, 100});
    copy.AddComponent<CanvasGroup>().blocksRaycasts = false;
    ui.LayoutNow();
    EXPECT_EQ(ui.ObjectAt(At(0, -300)), &item);  // the copy lies over the item but takes no rays

    DragTo(At(0, -300), At(0, 300), 2);
    EXPECT_EQ(g_log,
              (Names{"Item:enter", "Item:down", "Item:exit", "grid:enter", "grid:move", "Item:up", "grid:exit"}));
}
