#include "foundation/ViewComponents.h"

#include "engine/core/ComponentTypes.h"
#include "foundation/BgController.h"
#include "foundation/LockScreen.h"
#include "foundation/ScreenSaveAreaDectector.h"
#include "foundation/UIManager.h"

void RegisterViewComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Register<UIManager>("UIManager");
    ComponentTypes::Register<ScreenSaveAreaDectector>("ScreenSaveAreaDectector");
    ComponentTypes::Register<BgController>("BgController");
    ComponentTypes::Register<LockScreen>("LockScreen");
}
