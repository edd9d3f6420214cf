#pragma once
// The settable fields of a component, listed once in a static Describe function. The one list
// serves loading from templates, copying (references inside a copy are remapped) and checking.
//
//     static void Describe(Fields<Label>& fields) {
//         fields.Inherit<Graphic>();
//         fields.Add("text", &Label::text_);
//     }
//
// Field values are read through FieldValue, a thin view of one JSON value, so that component
// headers never include the JSON library.
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Component;

// A read-only view of one value of a template (a JSON value underneath).
class FieldValue {
public:
    explicit FieldValue(const void* json) : json_(json) {}
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool AsBool() const;
    double AsDouble() const;
    int64_t AsInt64() const;  // range-checked by the caller's codec
    std::string AsString() const;
    std::size_t Size() const;
    FieldValue At(std::size_t index) const;
    std::optional<FieldValue> Member(std::string_view key) const;
    std::vector<std::string> Keys() const;  // in document order
    std::string Dump() const;               // for messages
    const void* Raw() const { return json_; }

private:
    const void* json_;
};

// Maps ids of a copied tree to the ids of the copy; ids outside the tree map to themselves.
class Remap {
public:
    void Add(ObjectId from, ObjectId to) { map_[Key(from)] = to; }
    ObjectId Map(ObjectId id) const {
        auto it = map_.find(Key(id));
        return it == map_.end() ? id : it->second;
    }

private:
    static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
    std::unordered_map<uint64_t, ObjectId> map_;
};

// What a codec may ask of the loader: where it is, how to report, how to resolve a reference.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Reports a mistake, named by file, object and field.
    virtual void Error(const std::string& message) = 0;
    // A reference is a path from the object being loaded ("Frame/Title", "../Icon", "." for the
    // object itself) or from the template's root ("/Frame"). The resolver runs once the whole tree
    // exists, with the target, or reports a dangling reference itself.
    virtual void ReadReference(const FieldValue& value, std::function<void(SceneObject&)> resolve) = 0;
    virtual SceneObject& CurrentObject() = 0;
    virtual const std::string& CurrentField() const = 0;
};

// Reads and copies one type of field. Specialised per type; the basic ones live in Fields.cpp,
// resource types (sprites, sounds, fonts, templates) in their own modules.
template <class M, class Enable = void>
struct FieldCodec;

#define ENGINE_DECLARE_CODEC(TYPE)                                                  \
    template <>                                                                     \
    struct FieldCodec<TYPE> {                                                       \
        static void Read(const FieldValue& value, TYPE& out, LoadContext& context); \
        static void Copy(const TYPE& from, TYPE& to, const Remap&) { to = from; }   \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);

// Enumerations described with BOOST_DESCRIBE_ENUM: a member name, or its number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const FieldValue& value, E& out, LoadContext& context) {
        if (value.IsString()) {
            const std::string name = value.AsString();
            if (!boost::describe::enum_from_string(name.c_str(), out)) context.Error("unknown value \"" + name + "\"");
        } else if (value.IsInteger()) {
            out = static_cast<E>(value.AsInt64());
        } else {
            context.Error("expected a name or a number, found " + value.Dump());
        }
    }
    static void Copy(const E& from, E& to, const Remap&) { to = from; }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const FieldValue& value, Ref<T>& out, LoadContext& context) {
        if (value.IsNull()) {
            out.Reset();
            return;
        }
        Ref<T>* target = &out;
        context.ReadReference(value, [target, &context](SceneObject& object) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                *target = &object;
            } else {
                T* component = object.GetComponent<T>();
                if (!component) {
                    context.Error("the object " + object.Path() + " has no component of the field's type");
                    return;
                }
                *target = component;
            }
        });
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) { to = Ref<T>::FromId(remap.Map(from.Id())); }
};

template <class M>
struct FieldCodec<std::vector<M>> {
    static void Read(const FieldValue& value, std::vector<M>& out, LoadContext& context) {
        if (!value.IsArray()) {
            context.Error("expected a list, found " + value.Dump());
            return;
        }
        out.clear();
        out.resize(value.Size());
        for (std::size_t i = 0; i < value.Size(); ++i) FieldCodec<M>::Read(value.At(i), out[i], context);
    }
    static void Copy(const std::vector<M>& from, std::vector<M>& to, const Remap& remap) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<M>::Copy(from[i], to[i], remap);
    }
};

template <class M>
struct FieldCodec<std::map<std::string, M>> {
    static void Read(const FieldValue& value, std::map<std::string, M>& out, LoadContext& context) {
        if (!value.IsObject()) {
            context.Error("expected an object, found " + value.Dump());
            return;
        }
        out.clear();
        for (const std::string& key : value.Keys()) FieldCodec<M>::Read(*value.Member(key), out[key], context);
    }
    static void Copy(const std::map<std::string, M>& from, std::map<std::string, M>& to, const Remap& remap) {
        to.clear();
        for (const auto& [k, v] : from) FieldCodec<M>::Copy(v, to[k], remap);
    }
};

// Plain records described with BOOST_DESCRIBE_STRUCT read member by member.
template <class S>
struct FieldCodec<S, std::enable_if_t<boost::describe::has_describe_members<S>::value && std::is_class_v<S>>> {
    static void Read(const FieldValue& value, S& out, LoadContext& context);
    static void Copy(const S& from, S& to, const Remap& remap);
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const FieldValue&, LoadContext&)> read;
    std::function<void(const Component&, Component&, const Remap&)> copy;
};

template <class T>
class Fields {
public:
    template <class M, class B>
    void Add(std::string name, M B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo info;
        info.name = std::move(name);
        info.read = [member](Component& c, const FieldValue& v, LoadContext& context) {
            FieldCodec<M>::Read(v, static_cast<B&>(static_cast<T&>(c)).*member, context);
        };
        info.copy = [member](const Component& from, Component& to, const Remap& remap) {
            FieldCodec<M>::Copy(static_cast<const B&>(static_cast<const T&>(from)).*member,
                                static_cast<B&>(static_cast<T&>(to)).*member, remap);
        };
        list_.push_back(std::move(info));
    }
    // Takes over the fields of a base class, which describes itself with its own Describe.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Fields<Base> base;
        Base::Describe(base);
        for (auto& f : base.List()) list_.push_back(f);
    }
    const std::vector<FieldInfo>& List() const { return list_; }

private:
    std::vector<FieldInfo> list_;
};

template <class S>
void FieldCodec<S, std::enable_if_t<boost::describe::has_describe_members<S>::value && std::is_class_v<S>>>::Read(
    const FieldValue& value, S& out, LoadContext& context) {
    if (!value.IsObject()) {
        context.Error("expected an object, found " + value.Dump());
        return;
    }
    using Members = boost::describe::describe_members<S, boost::describe::mod_public>;
    for (const std::string& key : value.Keys()) {
        bool known = false;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (key != member.name) return;
            known = true;
            using M = std::remove_reference_t<decltype(out.*member.pointer)>;
            FieldCodec<M>::Read(*value.Member(key), out.*member.pointer, context);
        });
        if (!known) context.Error("unknown member \"" + key + "\"");
    }
}

template <class S>
void FieldCodec<S, std::enable_if_t<boost::describe::has_describe_members<S>::value && std::is_class_v<S>>>::Copy(
    const S& from, S& to, const Remap& remap) {
    using Members = boost::describe::describe_members<S, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using M = std::remove_cvref_t<decltype(from.*member.pointer)>;
        FieldCodec<M>::Copy(from.*member.pointer, to.*member.pointer, remap);
    });
}

}  // namespace engine
