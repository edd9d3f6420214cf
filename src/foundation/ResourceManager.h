#pragma once
// The catalogue of preloaded assets by asset name: sprites from the renderer's atlases and object
// templates, found by the last part of their path ("ui/popups/ConfirmPopup" is "ConfirmPopup").
// Sprites the game asks for by a name of its own ("BtGreen", "W_Pistol_icon") are listed with the
// sprite they stand for in content/art/catalogue.json: {"sprites": {"BtGreen": "ui/button_green"}}.
// Our renderer has no materials (a drawable picks its blend), so none are catalogued.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/MonoSingleton.h"

namespace engine {
struct SpriteFrame;
class SceneObject;
}  // namespace engine

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    void Init();
    bool IsInited() const { return isInited; }

    // Nothing when no sprite has the name, or before Init.
    const engine::SpriteFrame* GetSprite(const std::string& name) const;
    // The sprite an asset name stands for; the name itself when the catalogue does not list it.
    static std::string SpriteName(const std::string& assetName);
    static constexpr const char* kSpriteCatalogue = "art/catalogue.json";
    // Always nothing: see above.
    const void* GetMaterial(const std::string& name) const;
    // The template's path for an asset name, or nothing.
    std::optional<std::string> GetPrefab(const std::string& name) const;
    // A copy of the named template under parent; nullptr when there is none.
    engine::SceneObject* InstantiatePrefab(const std::string& name, engine::SceneObject* parent = nullptr) const;

    // Where sprites are looked up by name: the renderer's atlases, wired by the application (the
    // renderer lives outside the game library's reach here).
    using SpriteSource = std::function<const engine::SpriteFrame*(const std::string&)>;
    static void SetSpriteSource(SpriteSource source);

    // Avatar parts by asset name; class level, so they outlast a scene reload.
    static inline std::map<std::string, std::string> avaSkinList, avaSkinIconList, avaHairList, avaASList;

private:
    void LoadPrefab();
    void LoadSpriteNames();

    std::map<std::string, std::string> prefabDic;  // asset name -> template path
    bool isInited = false;
};
