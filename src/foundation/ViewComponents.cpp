
/*
 * Ties view classes to string names in the engine's type table by a run of Register calls. The
 * class is the template argument and the string is the key that templates use. The same table is
 * read in the other direction by views::ClassName, which turns a live component back into its
 * registered name.
 */
#include "foundation/ViewComponents.h"
#include "engine/core/ComponentTypes.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/BackgroundLooper.h"
#include "foundation/BgController.h"
#include "foundation/ChangeLogPopup.h"
#include "foundation/CloudPopup.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/DetailInfoPopup.h"
#include "foundation/DialogText.h"
#include "foundation/Fading.h"
#include "foundation/FixBg.h"
#include "foundation/GemConfirmPopup.h"
#include "foundation/IdleTree.h"
#include "foundation/LockScreen.h"
#include "foundation/ParticleControl.h"
#include "foundation/ResourceManager.h"
#include "foundation/ScreenOverlayFxPanel.h"
#include "foundation/ScreenSaveAreaDectector.h"
#include "foundation/SoundMusicManager.h"
#include "foundation/UIIdleAni.h"
#include "foundation/UIManager.h"
#include "foundation/ViewSample.h"

// Has to run before UIManager::Init, which builds the screens, popups and panels from templates
// that refer to these names.
void RegisterViewComponents() {
    using engine::ComponentTypes;
    // The string is independent of the C++ name: a class can be renamed without touching templates
    // as long as its string stays, while a changed string also changes what views::ClassName
    // returns.
    ComponentTypes::Register<UIManager>("UIManager");
    ComponentTypes::Register<ResourceManager>("ResourceManager");
    ComponentTypes::Register<SoundMusicManager>("SoundMusicManager");
    ComponentTypes::Register<ScreenSaveAreaDectector>("ScreenSaveAreaDectector");
    ComponentTypes::Register<BgController>("BgController");
    ComponentTypes::Register<ResourceManager>("ResourceManager");
    ComponentTypes::Register<SoundMusicManager>("SoundMusicManager");
    ComponentTypes::Register<LockScreen>("LockScreen");
    ComponentTypes::Register<AlertMessagePopup>("AlertMessagePopup");
    ComponentTypes::Register<ConfirmPopup>("ConfirmPopup");
    ComponentTypes::Register<GemConfirmPopup>("GemConfirmPopup");
    ComponentTypes::Register<DetailInfoPopup>("DetailInfoPopup");
    ComponentTypes::Register<ChangeLogPopup>("ChangeLogPopup");
    // A helper type without an include of its own name, like TouchFx, UnlockFx and ScreenFitSprite
    // below; its definition arrives through the headers above.
    ComponentTypes::Register<ChangeLogItem>("ChangeLogItem");
    ComponentTypes::Register<CloudPopup>("CloudPopup");
    ComponentTypes::Register<ScreenOverlayFxPanel>("ScreenOverlayFxPanel");
    ComponentTypes::Register<TouchFx>("TouchFx");
    ComponentTypes::Register<UnlockFx>("UnlockFx");
    ComponentTypes::Register<BackgroundLooper>("BackgroundLooper");
    ComponentTypes::Register<UIIdleAni>("UIIdleAni");
    ComponentTypes::Register<IdleTree>("IdleTree");
    ComponentTypes::Register<DialogText>("DialogText");
    ComponentTypes::Register<Fading>("Fading");
    ComponentTypes::Register<ParticleControl>("ParticleControl");
    ComponentTypes::Register<FixBg>("FixBg");
    ComponentTypes::Register<ScreenFitSprite>("ScreenFitSprite");
    // The sample driver is registered beside the real views, so that its scene can name it like
    // any other component.
    ComponentTypes::Register<ViewSample>("ViewSample");
}
