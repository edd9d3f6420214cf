/*
 * Parses the JSON text of an animator into the tables that the Animator runs on. Names are turned
 * into indexes while reading, so the sections must be read in order: parameters and clips before
 * the states that use them, and states before transitions. Mistakes are collected and usually cost
 * only the part they sit in. The result is null only when the text can't be parsed, isn't an
 * object or yields no states. A controller can therefore come back along with errors.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationJson.h"

namespace engine {

using namespace animation_json;

namespace {

int PropertyDims(const std::string& property, const Json& keys) {
    if (property == "position" || property == "scale") return 2;
    if (property == "rotation" || property == "active" || property == "alpha") return 1;
    if (property == "color") return 4;
    if (keys.is_array() && !keys.empty() && keys[0].is_object()) {
        auto v = keys[0].find("value");
        if (v != keys[0].end() && v->is_array()) return std::clamp(static_cast<int>(v->size()), 1, 4);
    }
    return 1;
}

}  // namespace

int AnimatorController::FindParameter(const std::string& name) const { return IndexOfName(parameters, name); }
int AnimatorController::FindState(const std::string& name) const { return IndexOfName(states, name); }
int AnimatorController::FindClip(const std::string& name) const { return IndexOfName(clips, name); }

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& source,
                                                                    std::vector<std::string>& errors) {
    std::string where;
    // Holds where by reference, so each section only has to change that text to place its
    // messages, as in: clip "show": a track has no keys.
    const ErrorSink error = [&](const std::string& m) { errors.push_back(source + ": " + where + m); };
    std::string parseError;
    auto doc = ParseJson(text, &parseError);
    if (!doc || !doc->is_object()) {
        errors.push_back(source + ": " + (doc ? "expected an object" : parseError));
        return nullptr;
    }
    where.clear();
    auto c = std::make_shared<AnimatorController>();

    if (auto it = doc->find("parameters"); it != doc->end() && it->is_object()) {
        for (auto& [name, value] : it->items()) {
            AnimParameter p;
            p.name = name;
            // Accepts both the short form, "bool", and an object, where a missing type means bool.
            // A parameter with an unknown type is reported but still added with the default type,
            // so that conditions naming it can find it.
            const Json& type = value.is_object() ? value.value("type", Json("bool")) : value;
            const std::string t = type.is_string() ? type.get<std::string>() : "";
            if (t == "bool")
                p.type = AnimParameterType::Bool;
            else if (t == "trigger")
                p.type = AnimParameterType::Trigger;
            else if (t == "float")
                p.type = AnimParameterType::Float;
            else
                error("parameter \"" + name + "\" has an unknown type " + type.dump());
            if (value.is_object()) {
                auto d = value.find("default");
                // The kind of the default isn't checked against the type: true and 1 both store 1.
                // Any other kind is passed over without a report.
                if (d != value.end() && d->is_boolean()) p.defaultValue = d->get<bool>() ? 1.f : 0.f;
                if (d != value.end() && d->is_number()) p.defaultValue = d->get<float>();
            }
            c->parameters.push_back(p);
        }
    }

    if (auto it = doc->find("clips"); it != doc->end() && it->is_object()) {
        for (auto& [name, value] : it->items()) {
            where = "clip \"" + name + "\": ";
            if (!value.is_object()) {
                error("should be an object");
                continue;
            }
            AnimClip clip;
            clip.name = name;
            clip.loop = Flag(value, "loop", false, error);
            // Collects the latest key or event time, which becomes the length when the file gives
            // none. With keys up to 0.3 and an event at 0.4, the clip lasts 0.4.
            float end = 0;
            if (auto tr = value.find("tracks"); tr != value.end() && tr->is_array()) {
                for (const Json& t : *tr) {
                    AnimTrack track;
                    track.path = Text(t, "path", error);
                    track.property = Text(t, "property", error);
                    if (track.property.empty()) error("a track names no property");
                    auto keys = t.find("keys");
                    if (keys == t.end()) {
                        error("a track has no keys");
                        continue;
                    }
                    // Unreadable keys drop this track alone. The clip keeps its others.
                    if (!ReadKeys(*keys, PropertyDims(track.property, *keys), track.keys, error)) continue;
                    // Replaces whatever ease the file gives, since an object can't be partly
                    // active.
                    if (track.property == "active")
                        for (auto& k : track.keys.keys) k.ease = Ease::Step;
                    end = std::max(end, track.keys.EndTime());
                    clip.tracks.push_back(std::move(track));
                }
            }
            if (auto ev = value.find("events"); ev != value.end() && ev->is_array()) {
                for (const Json& e : *ev) {
                    if (!e.is_object()) continue;
                    clip.events.push_back({Number(e, "time", 0, error), Text(e, "name", error)});
                    end = std::max(end, clip.events.back().time);
                }
                // The animator reports events in list order, so they have to be sorted by time.
                // Events at the same time keep their order in the file.
                std::stable_sort(clip.events.begin(), clip.events.end(),
                                 [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
            }
            // A length in the file wins even when it is shorter than the content. A clip that
            // doesn't loop stops there, so with length 0.3 an event at 0.4 is never reached.
            clip.length = Number(value, "length", end, error);
            c->clips.push_back(std::move(clip));
        }
    }

    if (auto it = doc->find("states"); it != doc->end() && it->is_object()) {
        for (auto& [name, value] : it->items()) {
            where = "state \"" + name + "\": ";
            // Added even when its value isn't an object or its clip is unknown. The clip index is
            // then -1, and transitions can still find the state by name.
            AnimState s;
            s.name = name;
            if (value.is_object()) {
                const std::string clip = Text(value, "clip", error);
                if (!clip.empty()) {
                    s.clip = c->FindClip(clip);
                    if (s.clip < 0) error("unknown clip \"" + clip + "\"");
                }
                s.speed = Number(value, "speed", 1, error);
                const std::string sp = Text(value, "speedParameter", error);
                if (!sp.empty()) {
                    s.speedParameter = c->FindParameter(sp);
                    if (s.speedParameter < 0) error("unknown parameter \"" + sp + "\"");
                }
            }
            c->states.push_back(s);
        }
    }
    where.clear();
    // An animator enters the start state as soon as it gets a controller, so there must be at
    // least one.
    if (c->states.empty()) {
        error("it has no states");
        return nullptr;
    }
    const std::string start = Text(*doc, "start", error);
    if (!start.empty()) {
        c->startState = c->FindState(start);
        if (c->startState < 0) {
            error("unknown start state \"" + start + "\"");
            // Index 0 is valid here because the empty case has already returned.
            c->startState = 0;
        }
    }

    if (auto it = doc->find("transitions"); it != doc->end() && it->is_array()) {
        int index = 0;
        for (const Json& t : *it) {
            where = "transition " + std::to_string(index++) + ": ";
            if (!t.is_object()) continue;
            AnimTransition tr;
            const std::string from = Text(t, "from", error), to = Text(t, "to", error);
            // -1 means any state, but FindState also gives -1 for an unknown name. The next check
            // therefore looks at the text again, or a misspelled source would turn into "from
            // anywhere".
            tr.from = from == "*" || from.empty() ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            if ((from != "*" && !from.empty() && tr.from < 0) || tr.to < 0) {
                error("unknown state in \"" + from + "\" -> \"" + to + "\"");
                continue;
            }
            // Left unset when the member is missing, which means no wait. The fallback of 1 serves
            // only a value of the wrong type.
            if (t.contains("exitTime")) tr.exitTime = Number(t, "exitTime", 1, error);
            // One bad condition drops the whole transition, because without that condition it
            // would fire too easily. The loop still goes on, so that the other mistakes are
            // reported too.
            bool ok = true;
            for (const Json& cond : t.value("conditions", Json::array())) {
                AnimCondition ac;
                const std::string param = cond.is_object() ? Text(cond, "param", error) : "";
                ac.parameter = c->FindParameter(param);
                if (ac.parameter < 0) {
                    error("unknown parameter \"" + param + "\"");
                    ok = false;
                    continue;
                }
                const AnimParameter& p = c->parameters[static_cast<std::size_t>(ac.parameter)];
                // The parameter's type comes first, so a trigger ignores any comparison written
                // beside it. Otherwise the first of "is", "above" and "below" is used: {"above":
                // 1, "below": 3} keeps only the 1, and a range takes two conditions on the same
                // parameter.
                if (p.type == AnimParameterType::Trigger) {
                    ac.op = AnimCondition::Op::Trigger;
                } else if (cond.contains("is")) {
                    ac.op = Flag(cond, "is", true, error) ? AnimCondition::Op::IsTrue : AnimCondition::Op::IsFalse;
                } else if (cond.contains("above")) {
                    ac.op = AnimCondition::Op::Above;
                    ac.threshold = Number(cond, "above", 0, error);
                } else if (cond.contains("below")) {
                    ac.op = AnimCondition::Op::Below;
                    ac.threshold = Number(cond, "below", 0, error);
                } else {
                    error("condition on \"" + param + "\" says nothing to compare");
                    ok = false;
                    continue;
                }
                tr.conditions.push_back(ac);
            }
            if (ok) c->transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace engine
