/*
 * Turns JSON values into typed component fields. A FieldValue is a view: it holds an untyped
 * pointer to a Json node, so the parsed document must outlive it, and its As... accessors give a
 * neutral value such as 0 or empty text when the kind is wrong. The FieldCodec readers build on
 * it: each tests the form of the value, reports a mismatch to the LoadContext with a short dump of
 * what was found, and carries on without throwing. Most then leave the field as it was, so one bad
 * entry does not stop the rest from loading.
 */
#include "engine/core/Fields.h"

#include <limits>

#include "engine/assets/Json.h"

namespace engine {

namespace {
// The cast is unchecked, so the pointer must really be that of a Json node.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }

float ReadFloat(const FieldValue& v, LoadContext& context) {
    if (!v.IsNumber()) {
        context.Error("expected a number, found " + v.Dump());
        // A wrong kind gives 0 besides the error, so a list such as [1, "a"] becomes (1, 0).
        return 0;
    }
    return static_cast<float>(v.AsDouble());
}

// [x, y], [x, y, z] or {"x":..., "y":...}; fills what it finds.
void ReadComponents(const FieldValue& v, float* out, int count, LoadContext& context) {
    if (v.IsArray()) {
        // Three-part values also accept two numbers, leaving the third as it was; two-part values
        // need exactly two.
        if (v.Size() < static_cast<std::size_t>(count == 3 ? 2 : count) || v.Size() > static_cast<std::size_t>(count)) {
            context.Error("expected " + std::to_string(count) + " numbers, found " + v.Dump());
            return;
        }
        for (std::size_t i = 0; i < v.Size(); ++i) out[i] = ReadFloat(v.At(i), context);
        return;
    }
    if (v.IsNumber() && count == 2) {  // a single number sets both, handy for scale
        out[0] = out[1] = static_cast<float>(v.AsDouble());
        return;
    }
    context.Error("expected a list of numbers, found " + v.Dump());
}
}  // namespace

bool FieldValue::IsNull() const { return J(json_).is_null(); }
bool FieldValue::IsBool() const { return J(json_).is_boolean(); }
bool FieldValue::IsNumber() const { return J(json_).is_number(); }
// Goes by how the number was written: 2 is whole, 2.0 is not.
bool FieldValue::IsInteger() const { return J(json_).is_number_integer(); }
bool FieldValue::IsString() const { return J(json_).is_string(); }
bool FieldValue::IsArray() const { return J(json_).is_array(); }
bool FieldValue::IsObject() const { return J(json_).is_object(); }
bool FieldValue::AsBool() const { return J(json_).is_boolean() && J(json_).get<bool>(); }
double FieldValue::AsDouble() const { return J(json_).is_number() ? J(json_).get<double>() : 0.0; }
int64_t FieldValue::AsInt64() const {
    const Json& j = J(json_);
    // Tested first because unsigned numbers also count as integers, and a plain conversion would
    // turn large ones negative. 9223372036854775808, one above the int64 maximum, is held at
    // 9223372036854775807.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                              : static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<int64_t>();
    return 0;
}
std::string FieldValue::AsString() const { return J(json_).is_string() ? J(json_).get<std::string>() : std::string(); }
// Text and single values count as 0 here, though the library's own size() gives 1 for them.
std::size_t FieldValue::Size() const { return J(json_).is_array() || J(json_).is_object() ? J(json_).size() : 0; }
// Throws when the index is out of range or the value is not an array, so callers check IsArray and
// Size first.
FieldValue FieldValue::At(std::size_t index) const { return FieldValue(&J(json_).at(index)); }
std::optional<FieldValue> FieldValue::Member(std::string_view key) const {
    const Json& j = J(json_);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    // Points at the member inside the parent object; nothing is copied.
    return FieldValue(&*it);
}
std::vector<std::string> FieldValue::Keys() const {
    std::vector<std::string> keys;
    if (J(json_).is_object())
        for (auto it = J(json_).begin(); it != J(json_).end(); ++it) keys.push_back(it.key());
    return keys;
}
std::string FieldValue::Dump() const {
    std::string text = J(json_).dump();
    // 77 characters and three dots make 80, which keeps error messages short when the value is a
    // large object.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

void FieldCodec<bool>::Read(const FieldValue& v, bool& out, LoadContext& context) {
    if (!v.IsBool()) return context.Error("expected true or false, found " + v.Dump());
    out = v.AsBool();
}

void FieldCodec<int>::Read(const FieldValue& v, int& out, LoadContext& context) {
    if (!v.IsInteger()) return context.Error("expected a whole number, found " + v.Dump());
    const int64_t x = v.AsInt64();
    // Compared as 64 bits before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative int.
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
        return context.Error("number out of range: " + v.Dump());
    out = static_cast<int>(x);
}

void FieldCodec<int64_t>::Read(const FieldValue& v, int64_t& out, LoadContext& context) {
    if (!v.IsInteger()) return context.Error("expected a whole number, found " + v.Dump());
    // There is no range error here: a number too large for int64 arrives already held at the
    // maximum.
    out = v.AsInt64();
}

// On a wrong kind the field becomes 0, whereas the double reader below keeps the old value.
void FieldCodec<float>::Read(const FieldValue& v, float& out, LoadContext& context) { out = ReadFloat(v, context); }

void FieldCodec<double>::Read(const FieldValue& v, double& out, LoadContext& context) {
    if (!v.IsNumber()) return context.Error("expected a number, found " + v.Dump());
    out = v.AsDouble();
}

void FieldCodec<std::string>::Read(const FieldValue& v, std::string& out, LoadContext& context) {
    if (!v.IsString()) return context.Error("expected text, found " + v.Dump());
    out = v.AsString();
}

void FieldCodec<Vec2>::Read(const FieldValue& v, Vec2& out, LoadContext& context) {
    // Starts from the present values, so a refused value writes back what was there.
    float f[2] = {out.x, out.y};
    ReadComponents(v, f, 2, context);
    out = {f[0], f[1]};
}

void FieldCodec<Vec3>::Read(const FieldValue& v, Vec3& out, LoadContext& context) {
    // Seeding with the old values is what lets z survive a two-number list: [1, 2] read into (0,
    // 0, 5) gives (1, 2, 5).
    float f[3] = {out.x, out.y, out.z};
    ReadComponents(v, f, 3, context);
    out = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::Read(const FieldValue& v, Color& out, LoadContext& context) {
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
    if (v.IsString()) {
        const std::string s = v.AsString();
        // Length and digits are both checked before parsing, so std::stoul below cannot throw, and
        // eight hex digits at most fit into 32 bits.
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) return context.Error("expected a colour like #ffc233, found " + v.Dump());
        const uint32_t value = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        // With eight digits the lowest byte is alpha and is shifted out of the colour: #ffc23380
        // gives Rgb(0xffc233) with alpha 128 / 255, about 0.5.
        if (s.size() == 7)
            out = Color::Rgb(value);
        else
            out = Color::Rgb(value >> 8, static_cast<float>(value & 0xff) / 255.f);
        return;
    }
    if (v.IsArray() && (v.Size() == 3 || v.Size() == 4)) {
        // Alpha starts at 1, so a list of three numbers is opaque. The numbers are taken as they
        // are, without limiting them to 0..1.
        float f[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.Size(); ++i) f[i] = ReadFloat(v.At(i), context);
        out = {f[0], f[1], f[2], f[3]};
        return;
    }
    context.Error("expected a colour, found " + v.Dump());
}

void FieldCodec<Rect>::Read(const FieldValue& v, Rect& out, LoadContext& context) {
    // All four numbers are required. An entry that is not a number is reported and read as 0, and
    // the other three are still used.
    if (!v.IsArray() || v.Size() != 4) return context.Error("expected [x, y, w, h], found " + v.Dump());
    out = {ReadFloat(v.At(0), context), ReadFloat(v.At(1), context), ReadFloat(v.At(2), context),
           ReadFloat(v.At(3), context)};
}

}  // namespace engine
