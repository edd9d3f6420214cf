#include "ContentCheck.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/animation/Animators.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool CheckContent(const fs::path& contentDir, const fs::path& bakedDir, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) {
        errors.push_back(contentDir.string() + ": no such folder");
        return false;
    }
    for (const fs::path& file : FilesUnder(contentDir, ".json")) {
        const std::string rel = fs::relative(file, contentDir).generic_string();
        auto text = engine::ReadFile(file);
        std::string why;
        if (!text)
            errors.push_back(rel + ": cannot be read");
        else if (!engine::ParseJson(*text, &why))
            errors.push_back(rel + ": " + why);
    }

    // Whatever a component logs as an error while it is built counts too (a hook that throws,
    // a resource it cannot find); the loader's own lines arrive both ways.
    std::vector<std::string> logged;
    const int listener = engine::Log::AddListener([&logged](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) logged.emplace_back(line);
    });
    {
        engine::VirtualClock clock;
        engine::Engine scratch(clock);
        auto& resources = scratch.AddService<engine::Resources>(contentDir, bakedDir);
        // Sprite fields look their names up in the renderer's atlas index; headless draws nothing.
        auto& renderer = scratch.AddService<engine::Renderer>(nullptr);
        if (fs::exists(bakedDir / "atlases" / "atlas.json", ec)) renderer.LoadAtlases(bakedDir / "atlases");
        // Bodies and colliders need a world to join; rigs and animators are read by name.
        scratch.AddService<engine::Physics>();
        scratch.AddService<engine::Animators>(&resources);
        // Sound fields look their names up among the baked clips; the silent driver plays nothing.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        scratch.AddService<engine::Audio>(bakedDir);
        // Interface that moves by itself (an idle pulse on a button) starts its tweens when made.
        scratch.AddService<engine::Tweens>();
        auto& templates = scratch.AddService<engine::Templates>(resources);
        scratch.SetSceneBuilder([&templates](engine::Scene& scene) { return templates.BuildScene(scene); });

        for (const std::string& path : templates.ListAll()) {
            if (engine::SceneObject* root = templates.Instantiate(path)) root->Destroy();
        }
        for (const fs::path& file : FilesUnder(contentDir / "scenes", ".json")) {
            std::string name = fs::relative(file, contentDir / "scenes").generic_string();
            name.resize(name.size() - 5);
            if (scratch.LoadScene(name)) scratch.UnloadScene(name);
        }
        clock.Advance(1.0 / 60);
        scratch.Frame();  // ends what was built
        for (const std::string& line : templates.Errors()) errors.push_back(line);
    }
    engine::Log::RemoveListener(listener);

    // One line per mistake, in the order met.
    std::vector<std::string> found(errors.begin() + std::ptrdiff_t(before), errors.end());
    found.insert(found.end(), logged.begin(), logged.end());
    errors.resize(before);
    std::set<std::string> seen;
    for (std::string& line : found)
        if (seen.insert(line).second) errors.push_back(std::move(line));
    return errors.size() == before;
}

}  // namespace bake
