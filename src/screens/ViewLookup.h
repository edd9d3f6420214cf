#pragma once
// Small look-ups the home, upgrade and settings views share: a template by its asset name, a view
// by its class name, the offline switch and the two-second alert.
#include <string>

namespace engine {
class SceneObject;
}
class BaseScreen;

namespace screens {

// The template path of an asset name ("EquipmentItemInVehicle"): the catalogue's, else the first
// template whose last part is the name; "" when there is none.
std::string PrefabPath(const std::string& assetName);
// A copy of that template under parent, or nullptr.
engine::SceneObject* MakePrefab(const std::string& assetName, engine::SceneObject* parent);
BaseScreen* FindScreen(const std::string& className);
bool IsOffline();
void Alert(const std::string& key);

}  // namespace screens
