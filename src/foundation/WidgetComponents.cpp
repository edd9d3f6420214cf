/*
 * Enters the widget classes in the engine's component type table, one Register call per class,
 * under strings equal to the class names. Together with RegisterViewComponents it fills the table
 * that templates draw on. Nothing is created here; a widget comes to life only when something asks
 * for its type.
 */
#include "foundation/WidgetComponents.h"

#include "engine/core/ComponentTypes.h"
#include "foundation/ButtonUtilities.h"
#include "foundation/DropDownMenu.h"
#include "foundation/HoldToClickButton.h"
#include "foundation/LevelProgressBar.h"
#include "foundation/LockButton.h"
#include "foundation/MapStageItem.h"
#include "foundation/NotifyIcon.h"
#include "foundation/NumberTx.h"
#include "foundation/ProgressBar.h"
#include "foundation/ResourceButton.h"
#include "foundation/ResourceRewardGroup.h"
#include "foundation/ScrollHelpers.h"
#include "foundation/ScrollViewController.h"
#include "foundation/SimpleList.h"
#include "foundation/SwipeList.h"
#include "foundation/TabGroup.h"
#include "foundation/ToggleButton.h"
#include "foundation/VideoButton.h"

using engine::ComponentTypes;

// Call it before any template that holds these widgets is built. A new widget needs its header
// above and a line here, or templates cannot find it by name.
void RegisterWidgetComponents() {
    // List items are registered beside their list because they are components in their own right,
    // which a template can place on separate objects.
    ComponentTypes::Register<SimpleListItem>("SimpleListItem");
    ComponentTypes::Register<SimpleList>("SimpleList");
    ComponentTypes::Register<SimpleSelectGroup>("SimpleSelectGroup");
    // Several scroll types have no header of their own name; they come in through the grouped
    // headers above, so removing an include that seems unmatched can break these lines.
    ComponentTypes::Register<GaraDotScroll>("GaraDotScroll");
    ComponentTypes::Register<DotScrollBar>("DotScrollBar");
    ComponentTypes::Register<ScrollBarController>("ScrollBarController");
    ComponentTypes::Register<ScrollDragMultiplier>("ScrollDragMultiplier");
    ComponentTypes::Register<ScrollToItem>("ScrollToItem");
    ComponentTypes::Register<ScrollViewItem>("ScrollViewItem");
    ComponentTypes::Register<ScrollViewController>("ScrollViewController");
    ComponentTypes::Register<ProgressBar>("ProgressBar");
    ComponentTypes::Register<ResourceRewardItem>("ResourceRewardItem");
    ComponentTypes::Register<ResourceRewardGroup>("ResourceRewardGroup");
    // The tab button kinds have separate names, so a template chooses the behaviour by the name it
    // writes.
    ComponentTypes::Register<TabButton>("TabButton");
    ComponentTypes::Register<UpDownTabButton>("UpDownTabButton");
    ComponentTypes::Register<MainMenuTabButton>("MainMenuTabButton");
    ComponentTypes::Register<UIOnOffTabButton>("UIOnOffTabButton");
    ComponentTypes::Register<TabContent>("TabContent");
    ComponentTypes::Register<TabGroup>("TabGroup");
    ComponentTypes::Register<SwipeList>("SwipeList");
    ComponentTypes::Register<ToggleButton>("ToggleButton");
    ComponentTypes::Register<DropDownMenu>("DropDownMenu");
    ComponentTypes::Register<ButtonUtilities>("ButtonUtilities");
    ComponentTypes::Register<ButtonWithText>("ButtonWithText");
    ComponentTypes::Register<ButtonNonClickWhenDrag>("ButtonNonClickWhenDrag");
    ComponentTypes::Register<HoldToClickButton>("HoldToClickButton");
    ComponentTypes::Register<LockIcon>("LockIcon");
    ComponentTypes::Register<LockButton>("LockButton");
    ComponentTypes::Register<ResourceButton>("ResourceButton");
    // The name covers the class only; the fields a template may fill, such as activeSprite and
    // adsIcon, are listed by the class's own Describe.
    ComponentTypes::Register<VideoButton>("VideoButton");
    ComponentTypes::Register<NumberTx>("NumberTx");
    ComponentTypes::Register<NotifyIcon>("NotifyIcon");
    ComponentTypes::Register<LevelProgressBar>("LevelProgressBar");
    ComponentTypes::Register<MapStageItem>("MapStageItem");
}
