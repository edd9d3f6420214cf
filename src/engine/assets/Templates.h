#pragma once
// Templates: trees of scene objects written as JSON under content/templates/, named by their path
// without the extension ("ui/Button"). A template object looks like
//
//   { "name": "Play", "include": "ui/Button", "active": true, "tag": "", "layer": 0,
//     "position": [0, 0], "rotation": 0, "scale": [1, 1],
//     "components": { "Image": { "sprite": "ui/button_yellow" }, "Label#2": { ... } },
//     "children": [ { ... } ] }
//
// "include" starts from another template and lays this object's values over it: properties
// replace, components merge field by field (a new type is added), and a child whose name matches
// one of the included children merges into it (others are added). "Type#n" names a second
// component of one type. Scenes are files under content/scenes/ holding {"objects": [...]}.
//
// Every mistake (unknown type or field, bad value, missing include, dangling reference) is an
// error naming the file and the object's path.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Resources;
class SceneObject;

class Templates : public EngineService {
public:
    explicit Templates(const Resources& resources);
    ~Templates() override;

    // Makes a copy of the template under parent (or at the root of the active scene). Returns
    // nullptr, having logged why, when the template is missing or cannot be read at all; smaller
    // mistakes are logged and the copy is made without them.
    SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);
    bool Exists(const std::string& path) const;
    // The template paths directly in a folder ("ui/popups"), sorted.
    std::vector<std::string> ListFolder(const std::string& folder) const;
    // Every template path, for checking.
    std::vector<std::string> ListAll() const;

    // Builds a scene from content/scenes/<name>.json; used as the engine's scene builder.
    bool BuildScene(Scene& scene);

    // Errors met while loading, newest last; the checker reads them.
    const std::vector<std::string>& Errors() const { return errors_; }
    void ClearErrors() { errors_.clear(); }
    void ForgetCache();

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
    const Resources& resources_;
    std::vector<std::string> errors_;
};

}  // namespace engine
