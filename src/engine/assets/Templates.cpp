/*
 * Builds object trees from JSON templates and scene files in two stages. First the includes are
 * expanded as plain JSON: Resolve loads a template and ExpandIncludes calls it for each include,
 * merging the including object over the included one. Then Build walks the finished JSON, creating
 * objects, components and children, while a Loader tracks the current object and field for
 * messages and collects references. These are resolved once the whole tree stands. Failed includes
 * stop the object concerned, whereas mistakes found by Build are reported and skipped.
 */
#include "engine/assets/Templates.h"

#include <filesystem>
#include <functional>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Keyed by template path as an include writes it, without "templates/" or ".json". An entry also
// contains the text of the templates it includes, so a change to any of those files shows only
// after ForgetCache.
struct Templates::Cache {
    std::unordered_map<std::string, std::shared_ptr<const Json>> resolved;  // includes laid in
};

namespace {

// Instantiate starts at depth 0 and each nested include adds one, so a chain of 16 includes still
// loads and a 17th is refused.
constexpr int kMaxIncludeDepth = 16;

void MergeObject(Json& base, const Json& over);

// Merges by component key and then by field. If the base has {"A": {"x": 1, "y": 2}} and over has
// {"A": {"y": 5}}, the result keeps x at 1 and takes y as 5. A component the base lacks is added
// whole.
void MergeComponents(Json& base, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (!base.contains(it.key()) || !base[it.key()].is_object() || !it.value().is_object()) {
            base[it.key()] = it.value();
            continue;
        }
        // A field's value is replaced whole: lists and objects inside it are not merged.
        for (auto f = it.value().begin(); f != it.value().end(); ++f) base[it.key()][f.key()] = f.value();
    }
}

// Changes base in place, with over winning; keys that only base has stay as they are.
void MergeObject(Json& base, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        if (key == "include") continue;
        if (key == "components" && base.contains("components") && it.value().is_object()) {
            MergeComponents(base["components"], it.value());
        } else if (key == "children" && base.contains("children") && it.value().is_array()) {
            // Children are matched by name, and a match is merged recursively in its old position.
            // Base children A, B with overlay children B, C give A, the merged B, then C.
            Json& kids = base["children"];
            for (const Json& child : it.value()) {
                Json* match = nullptr;
                if (child.is_object() && child.contains("name") && !child.contains("include"))
                    for (Json& k : kids)
                        if (k.is_object() && k.value("name", "") == child["name"]) {
                            match = &k;
                            break;
                        }
                if (match)
                    MergeObject(*match, child);
                else
                    kids.push_back(child);
            }
        } else {
            // Also takes "components" or "children" of the wrong shape, which Build then reports.
            base[key] = it.value();
        }
    }
}

// Context that knows where in which file it is.
class Loader final : public LoadContext {
public:
    // The error list is held by reference and must outlive the loader; Templates passes its own,
    // so messages remain after loading ends.
    Loader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

    // Puts the file, the object and the field, as far as they are known, in front of the message.
    // It only records the problem, so the caller must skip the bad part itself.
    void Error(const std::string& message) override {
        std::string where = file_;
        if (object_) where += ": " + object_->Path();
        if (!field_.empty()) where += ": " + field_;
        const std::string line = where + ": " + message;
        Log::Error("{}", line);
        errors_.push_back(line);
    }
    // The target may come later in the file and not exist yet, so the reference is only queued.
    // Object and field are stored with it because both will have moved on by the time it is
    // resolved.
    void ReadReference(const FieldValue& value, std::function<void(SceneObject&)> resolve) override {
        if (!value.IsString()) {
            Error("expected a path to an object, found " + value.Dump());
            return;
        }
        pending_.push_back({object_, value.AsString(), field_, std::move(resolve)});
    }
    SceneObject& CurrentObject() override { return *object_; }
    const std::string& CurrentField() const override { return field_; }

    void SetObject(SceneObject* o) { object_ = o; }
    void SetField(std::string f) { field_ = std::move(f); }
    // Call this once the whole tree is built, while the queued objects still exist, since they are
    // held by plain pointer.
    void ResolveAll(SceneObject& root) {
        for (auto& p : pending_) {
            // Puts back the place where the reference was read, so that an error names the
            // referring field and not the last one built.
            object_ = p.from;
            field_ = p.field;
            SceneObject* target = nullptr;
            if (!p.path.empty() && p.path[0] == '/') {
                // From the root: "/" is the root itself, "/A/B" a path below it.
                target = p.path == "/" ? &root : root.Find(std::string_view(p.path).substr(1));
            } else {
                target = p.from->Find(p.path);
            }
            if (!target) {
                Error("dangling reference \"" + p.path + "\"");
                continue;
            }
            p.resolve(*target);
        }
        pending_.clear();
        field_.clear();
    }

private:
    struct Pending {
        SceneObject* from;
        std::string path;
        std::string field;
        std::function<void(SceneObject&)> resolve;
    };
    std::string file_;
    std::vector<std::string>& errors_;
    SceneObject* object_ = nullptr;
    std::string field_;
    std::vector<Pending> pending_;
};

// Starts from the object's present values and overwrites those the JSON has, so a missing key
// leaves its property unchanged although every setter is called.
void ApplyProperties(SceneObject& o, const Json& j, Loader& loader) {
    auto read = [&](const char* key, auto& out) {
        // Needed before j[key]: on a const Json, indexing a missing key is undefined behaviour.
        if (!j.contains(key)) return;
        loader.SetField(key);
        // The type of the variable passed in picks the codec, so a new property needs only a
        // variable, a read and a setter, plus its name in kObjectKeys.
        FieldCodec<std::remove_reference_t<decltype(out)>>::Read(FieldValue(&j[key]), out, loader);
        loader.SetField({});
    };
    std::string tag = o.Tag();
    int layer = o.Layer();
    Vec3 position = o.LocalPosition();
    float rotation = o.LocalRotation();
    Vec2 scale = o.LocalScale();
    bool active = o.ActiveSelf();
    read("tag", tag);
    read("layer", layer);
    read("position", position);
    read("rotation", rotation);
    read("scale", scale);
    read("active", active);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.SetLocalPosition(position);
    o.SetLocalRotation(rotation);
    o.SetLocalScale(scale);
    o.SetActive(active);
}

// Keys outside this list are reported as unknown. "note" is accepted but not read, which leaves
// room for a remark, as ParseJson does not accept comments.
const char* kObjectKeys[] = {"name",     "include", "active",     "tag",      "layer", "position",
                             "rotation", "scale",   "components", "children", "note"};

// Expects includes to be expanded already. It fills o and then its children depth first;
// references stay queued until ResolveAll.
void Build(SceneObject& o, const Json& j, Loader& loader) {
    loader.SetObject(&o);
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : kObjectKeys) known = known || it.key() == k;
        if (!known) loader.Error("unknown property \"" + it.key() + "\"");
    }
    ApplyProperties(o, j, loader);
    if (j.contains("components")) {
        const Json& comps = j["components"];
        if (!comps.is_object())
            loader.Error("\"components\" must be an object keyed by type");
        else
            for (auto it = comps.begin(); it != comps.end(); ++it) {
                std::string typeName = it.key();
                // A JSON object holds a key once, so a suffix allows several components of one
                // type: "A" and "A#2" both make an A. Messages use the name without the suffix.
                if (auto hash = typeName.find('#'); hash != std::string::npos) typeName.resize(hash);
                const ComponentType* type = ComponentTypes::Find(typeName);
                if (!type) {
                    loader.Error("unknown component type \"" + typeName + "\"");
                    continue;
                }
                // Added before its value is checked, so a value of the wrong shape still leaves
                // the component on the object, with none of its fields read.
                Component& c = o.AddComponentObject(type->make(), type->name, type->hooks);
                if (!it.value().is_object()) {
                    loader.Error("component " + typeName + " must be an object of fields");
                    continue;
                }
                for (auto f = it.value().begin(); f != it.value().end(); ++f) {
                    // Handled ahead of the type's own fields, so a field named "enabled" in a
                    // component type would not be reached from here.
                    if (f.key() == "enabled") {
                        if (f.value().is_boolean())
                            c.SetEnabled(f.value().get<bool>());
                        else
                            loader.Error(typeName + ".enabled must be true or false");
                        continue;
                    }
                    const FieldInfo* field = type->FindField(f.key());
                    if (!field) {
                        loader.Error("unknown field \"" + f.key() + "\" of " + typeName);
                        continue;
                    }
                    // Set before the read because the codec may report an error or queue a
                    // reference, and both record the current field.
                    loader.SetField(typeName + "." + f.key());
                    field->read(c, FieldValue(&f.value()), loader);
                    loader.SetField({});
                }
            }
    }
    if (j.contains("children")) {
        const Json& kids = j["children"];
        if (!kids.is_array())
            loader.Error("\"children\" must be a list");
        else
            for (const Json& child : kids) {
                if (!child.is_object()) {
                    loader.Error("a child must be an object");
                    continue;
                }
                SceneObject& c = SceneObject::Create(child.value("name", std::string("Object")), &o);
                Build(c, child, loader);
                // The recursive call left the loader on the child; without this, an error about
                // the next list entry would name the wrong object.
                loader.SetObject(&o);
            }
    }
}

}  // namespace

Templates::Templates(const Resources& resources) : cache_(std::make_unique<Cache>()), resources_(resources) {}
Templates::~Templates() = default;

// The next load reads the files again; objects already built are not touched.
void Templates::ForgetCache() { cache_->resolved.clear(); }

namespace {
// Lays includes in, depth first. Errors are reported with the file that names the include.
bool Resolve(const Resources& resources, const std::string& path, Json& out, std::vector<std::string>& errors,
             int depth, std::unordered_map<std::string, std::shared_ptr<const Json>>& cache);

// Replaces node with its included template overlaid by the node's own keys. Depth grows along
// includes, not along children, so wide or deep child trees do not use up the limit. On false,
// node may be only partly expanded and must not be built.
bool ExpandIncludes(const Resources& resources, const std::string& file, Json& node, std::vector<std::string>& errors,
                    int depth, std::unordered_map<std::string, std::shared_ptr<const Json>>& cache) {
    bool ok = true;
    if (node.is_object() && node.contains("include")) {
        if (!node["include"].is_string()) {
            errors.push_back(file + ": \"include\" must be a template path");
            return false;
        }
        Json base;
        const std::string include = node["include"].get<std::string>();
        if (!Resolve(resources, include, base, errors, depth + 1, cache)) {
            // A template that includes itself would say so once for every level of the loop.
            const std::string line = file + ": cannot include \"" + include + "\"";
            if (errors.empty() || errors.back() != line) errors.push_back(line);
            return false;
        }
        Json own = node;
        own.erase("include");
        // The included base arrives fully expanded, so only the node's own children need it. The
        // call stands before "&& ok" so that later children are still expanded, and their problems
        // collected, after one has failed.
        if (own.contains("children"))
            for (Json& child : own["children"]) ok = ExpandIncludes(resources, file, child, errors, depth, cache) && ok;
        MergeObject(base, own);
        node = std::move(base);
        return ok;
    }
    if (node.is_object() && node.contains("children") && node["children"].is_array())
        for (Json& child : node["children"]) ok = ExpandIncludes(resources, file, child, errors, depth, cache) && ok;
    return ok;
}

// Writes out only on success. Failures are not cached, so a broken template is read and reported
// again at the next attempt.
bool Resolve(const Resources& resources, const std::string& path, Json& out, std::vector<std::string>& errors,
             int depth, std::unordered_map<std::string, std::shared_ptr<const Json>>& cache) {
    if (auto it = cache.find(path); it != cache.end()) {
        out = *it->second;
        return true;
    }
    const std::string file = "templates/" + path + ".json";
    if (depth > kMaxIncludeDepth) {
        errors.push_back(file + ": includes nest too deep (a loop?)");
        return false;
    }
    auto text = resources.ReadText(file);
    if (!text) {
        errors.push_back(file + ": no such template");
        return false;
    }
    std::string why;
    auto parsed = ParseJson(*text, &why);
    if (!parsed || !parsed->is_object()) {
        errors.push_back(file + ": " + (parsed ? std::string("a template must be an object") : why));
        return false;
    }
    if (!ExpandIncludes(resources, file, *parsed, errors, depth, cache)) return false;
    // The cache gets a copy first, because the next line moves the contents out to the caller.
    cache[path] = std::make_shared<const Json>(*parsed);
    out = std::move(*parsed);
    return true;
}
}  // namespace

// Returns null only when the template or one of its includes cannot be resolved, before any object
// is created. Mistakes found later go to the error list, and the object is still returned.
SceneObject* Templates::Instantiate(const std::string& path, SceneObject* parent) {
    Json resolved;
    std::vector<std::string> problems;
    if (!Resolve(resources_, path, resolved, problems, 0, cache_->resolved)) {
        for (const auto& p : problems) {
            Log::Error("{}", p);
            errors_.push_back(p);
        }
        return nullptr;
    }
    Loader loader("templates/" + path + ".json", errors_);
    std::string name = resolved.value("name", std::string());
    // Falls back to the last part of the path: "ui/shop" gives "shop".
    if (name.empty()) name = std::filesystem::path(path).filename().string();
    SceneObject& root = SceneObject::Create(name, parent);
    root.BeginCreation();
    Build(root, resolved, loader);
    // Comes after Build, when all targets exist, and before FinishCreation, so references are set
    // by the time creation ends.
    loader.ResolveAll(root);
    root.FinishCreation();
    return &root;
}

// Looks only for the file; one that exists can still fail to load.
bool Templates::Exists(const std::string& path) const {
    auto p = resources_.ContentPath("templates/" + path + ".json");
    std::error_code ec;
    return p && std::filesystem::is_regular_file(*p, ec);
}

std::vector<std::string> Templates::ListFolder(const std::string& folder) const {
    std::vector<std::string> out;
    for (const std::string& file : resources_.ListFolder("templates/" + folder, ".json")) {
        std::string p = file.substr(std::string("templates/").size());
        // Cuts the five characters of ".json", so "templates/ui/shop.json" comes back as
        // "ui/shop", the form Instantiate takes.
        out.push_back(p.substr(0, p.size() - 5));
    }
    return out;
}

// Unlike ListFolder it goes into subfolders; the paths have the same form.
std::vector<std::string> Templates::ListAll() const {
    std::vector<std::string> out;
    const auto root = resources_.ContentDir() / "templates";
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string rel = std::filesystem::relative(entry.path(), root).generic_string();
        out.push_back(rel.substr(0, rel.size() - 5));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Returns false only when the scene file is missing, cannot be parsed or lacks an "objects" list.
// Problems within single objects are reported and the result is still true.
bool Templates::BuildScene(Scene& scene) {
    const std::string file = "scenes/" + scene.Name() + ".json";
    auto text = resources_.ReadText(file);
    if (!text) {
        Log::Error("{}: no such scene", file);
        errors_.push_back(file + ": no such scene");
        return false;
    }
    std::string why;
    auto parsed = ParseJson(*text, &why);
    if (!parsed || !parsed->is_object() || !parsed->contains("objects") || !(*parsed)["objects"].is_array()) {
        const std::string line = file + ": " + (parsed ? std::string("a scene holds {\"objects\": [...]}") : why);
        Log::Error("{}", line);
        errors_.push_back(line);
        return false;
    }
    std::vector<std::string> problems;
    Json& objects = (*parsed)["objects"];
    for (Json& o : objects) {
        // A failed include drops this object alone; the rest of the scene is still built.
        if (!ExpandIncludes(resources_, file, o, problems, 0, cache_->resolved)) continue;
        // Each root object gets its own loader and resolves its own references, so a leading "/"
        // means this root and not the scene.
        Loader loader(file, errors_);
        SceneObject& root = SceneObject::CreateInScene(o.value("name", std::string("Object")), scene);
        root.BeginCreation();
        Build(root, o, loader);
        loader.ResolveAll(root);
        root.FinishCreation();
    }
    // Include problems are gathered over all objects and reported here, after any errors from
    // building.
    for (const auto& p : problems) {
        Log::Error("{}", p);
        errors_.push_back(p);
    }
    return true;
}

}  // namespace engine
