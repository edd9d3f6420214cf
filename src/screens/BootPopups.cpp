// Registers the splashes and boot popups for templates.
#include "screens/BootPopups.h"

#include "engine/core/ComponentTypes.h"
#include "screens/BackendLoginPopup.h"
#include "screens/LoadingPopup.h"
#include "screens/OfflinePopup.h"
#include "screens/OverlapSplashPopup.h"
#include "screens/ReviewPopup.h"
#include "screens/SplashPopup.h"

// Each string is the name a template uses for the component, so it must match the template data
// even if the C++ class is renamed. Call this before building a template that contains one of
// them.
void RegisterBootPopupComponents() {
    engine::ComponentTypes::Register<SplashPopup>("SplashPopup");
    engine::ComponentTypes::Register<OverlapSplashPopup>("OverlapSplashPopup");
    engine::ComponentTypes::Register<OfflinePopup>("OfflinePopup");
    engine::ComponentTypes::Register<LoadingPopup>("LoadingPopup");
    engine::ComponentTypes::Register<ReviewPopup>("ReviewPopup");
    engine::ComponentTypes::Register<BackendLoginPopup>("BackendLoginPopup");
}
