/*
 * Small lookups shared by the screens: prefabs by name, screens by class, the offline flag and
 * alerts. Apart from MakePrefab, which needs a current engine, they tolerate a missing service and
 * return an empty or false result or do nothing.
 */
#include "screens/ViewLookup.h"

#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/ResourceManager.h"
#include "foundation/UIManager.h"
#include "rules/GameController.h"

namespace screens {

std::string PrefabPath(const std::string& assetName) {
    // The catalogue is asked first; if it is not ready or does not know the name, the template
    // list is searched instead.
    if (auto catalogue = ResourceManager::Instance(); singleton::Exists(catalogue) && catalogue->IsInited())
        if (auto path = catalogue->GetPrefab(assetName)) return *path;
    auto* templates =
        engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<engine::Templates>() : nullptr;
    if (!templates) return {};
    for (const std::string& path : templates->ListAll()) {
        // Compares the whole last path segment: for "ui/Car_Icon" the slash is at 2, so the
        // comparison starts at 3 and "Car_Icon" matches but "Icon" does not. The first match wins.
        const std::size_t slash = path.rfind('/');
        if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, assetName) == 0) return path;
    }
    return {};
}

engine::SceneObject* MakePrefab(const std::string& assetName, engine::SceneObject* parent) {
    const std::string path = PrefabPath(assetName);
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    return path.empty() || !templates ? nullptr : templates->Instantiate(path, parent);
}

BaseScreen* FindScreen(const std::string& className) {
    auto manager = UIManager::Instance();
    return singleton::Exists(manager) ? manager->FindScreen(className) : nullptr;
}

// Without a controller the game counts as online.
bool IsOffline() {
    auto controller = GameController::Instance();
    return singleton::Exists(controller) && controller->isOfflineMode;
}

void Alert(const std::string& key) {
    if (auto alert = AlertMessagePopup::Instance(); singleton::Exists(alert)) alert->ShowByKey(key, 2);
}

}  // namespace screens
