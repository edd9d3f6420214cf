/*
 * Ties interface component types to string names through ComponentTypes, in one function that must
 * run before any lookup by those names. It keeps no state of its own. The registry does the rest
 * of the work.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiParticles.h"

namespace engine {

// The strings are separate from the C++ class names. Renaming a class here leaves stored templates
// working, while changing a string breaks each template that still uses the old one. A new
// component needs both its include and a line here.
void RegisterUiComponents() {
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<RectTransform>("RectTransform");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    ComponentTypes::Register<RectMask>("RectMask");
    ComponentTypes::Register<SoftMask>("SoftMask");
    ComponentTypes::Register<SafeArea>("SafeArea");
    ComponentTypes::Register<ScrollView>("ScrollView");
    ComponentTypes::Register<ScrollBar>("ScrollBar");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<Toggle>("Toggle");
    ComponentTypes::Register<Slider>("Slider");
    ComponentTypes::Register<RowLayout>("RowLayout");
    ComponentTypes::Register<ColumnLayout>("ColumnLayout");
    ComponentTypes::Register<GridLayout>("GridLayout");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<UiParticles>("UiParticles");
}

}  // namespace engine
