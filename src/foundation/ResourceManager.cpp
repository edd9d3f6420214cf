#include "foundation/ResourceManager.h"

#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"

namespace {
template <class S>
S* Service() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<S>() : nullptr;
}
ResourceManager::SpriteSource g_sprites;
}  // namespace

void ResourceManager::Init() {
    if (isInited) return;
    LoadPrefab();
    isInited = true;
}

void ResourceManager::LoadPrefab() {
    prefabDic.clear();
    auto* templates = Service<engine::Templates>();
    if (!templates) return;
    for (const std::string& path : templates->ListAll()) {
        const std::size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Names are unique by rule; the first path wins if two ever collide.
        prefabDic.emplace(name, path);
    }
}

const engine::SpriteFrame* ResourceManager::GetSprite(const std::string& name) const {
    if (!isInited) return nullptr;
    return g_sprites ? g_sprites(name) : nullptr;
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
    return path && templates ? templates->Instantiate(*path, parent) : nullptr;
}
