/*
 * Builds two lookups in Init: template names to paths, kept in the instance, and asset names to
 * sprite names, kept at file level where the static SpriteName can reach them. Sprites themselves
 * come from a source function set from outside. Engine services are looked up at each use, and a
 * missing one gives an empty result.
 */
#include "foundation/ResourceManager.h"

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
template <class S>
S* Service() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<S>() : nullptr;
}
ResourceManager::SpriteSource g_sprites;
std::map<std::string, std::string> g_spriteNames;  // asset name -> sprite
}  // namespace

// Loads once. The flag is set whatever the loaders found, so Resources and Templates must be
// registered by then, or the lookups stay empty.
void ResourceManager::Init() {
    if (isInited) return;
    LoadPrefab();
    LoadSpriteNames();
    isInited = true;
}

void ResourceManager::LoadSpriteNames() {
    // Cleared before anything can fail, so after a failed load SpriteName returns names unchanged.
    g_spriteNames.clear();
    auto* resources = Service<engine::Resources>();
    if (!resources) return;
    const auto text = resources->ReadText(kSpriteCatalogue);
    if (!text) return;
    std::string why;
    const auto parsed = engine::ParseJson(*text, &why);
    if (!parsed || !parsed->contains("sprites") || !(*parsed)["sprites"].is_object()) {
        // The reason is empty when the text parsed but holds no usable "sprites" object.
        engine::Log::Error("{}: {}", kSpriteCatalogue, why.empty() ? std::string("no \"sprites\" object") : why);
        return;
    }
    for (const auto& [name, sprite] : (*parsed)["sprites"].items())
        if (sprite.is_string()) g_spriteNames[name] = sprite.get<std::string>();
}

std::string ResourceManager::SpriteName(const std::string& assetName) {
    auto it = g_spriteNames.find(assetName);
    return it == g_spriteNames.end() ? assetName : it->second;
}

void ResourceManager::LoadPrefab() {
    prefabDic.clear();
    auto* templates = Service<engine::Templates>();
    if (!templates) return;
    for (const std::string& path : templates->ListAll()) {
        const std::size_t slash = path.rfind('/');
        // A path without a slash is its own name.
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Names are unique by rule; the first path wins if two ever collide.
        prefabDic.emplace(name, path);
    }
}

const engine::SpriteFrame* ResourceManager::GetSprite(const std::string& name) const {
    // Needs both Init and a sprite source, which may be set in either order.
    if (!isInited || !g_sprites) return nullptr;
    return g_sprites(SpriteName(name));
}

void ResourceManager::SetSpriteSource(SpriteSource source) { g_sprites = std::move(source); }

const void* ResourceManager::GetMaterial(const std::string&) const { return nullptr; }

std::optional<std::string> ResourceManager::GetPrefab(const std::string& name) const {
    auto it = prefabDic.find(name);
    if (it == prefabDic.end()) return std::nullopt;
    return it->second;
}

engine::SceneObject* ResourceManager::InstantiatePrefab(const std::string& name, engine::SceneObject* parent) const {
    auto path = GetPrefab(name);
    auto* templates = Service<engine::Templates>();
    // An unknown name and an absent template service both give nullptr.
    return path && templates ? templates->Instantiate(*path, parent) : nullptr;
}
