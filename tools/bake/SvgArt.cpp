/*
 * Reads sprite settings from JSON and draws an SVG with librsvg and cairo into one picture, or
 * into one per top-level group with an id. RenderSvg first scans the text for those ids, then
 * loads the same text into librsvg, which measures and draws each group as a layer. Settings flow
 * from the file's top level down to each piece, and pivots given in SVG coordinates become
 * fractions of the finished picture. Failures return nothing and leave the reason in the caller's
 * error string, with the piece's id in front where one is involved.
 */
#include "SvgArt.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/assets/Json.h"

namespace bake {

namespace {

using engine::Json;

// On failure out may be partly filled, so callers read into a temporary and assign the setting
// only after success.
template <std::size_t N>
bool ReadNumbers(const Json& j, const char* key, std::array<double, N>& out, std::string& error) {
    if (!j.is_array() || j.size() != N) {
        error = std::string("\"") + key + "\" must be a list of " + std::to_string(N) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (!j[i].is_number()) {
            error = std::string("\"") + key + "\" must be a list of " + std::to_string(N) + " numbers";
            return false;
        }
        out[i] = j[i].get<double>();
    }
    return true;
}

// Goes through the keys present rather than the keys expected, so a misspelt setting is an error
// instead of being ignored. allowPieces is true for the file's top level, where scale, pieces and
// whole are let through here and checked by ParseSpriteSettings; inside a piece those same keys
// are unknown settings.
bool ReadPiece(const Json& j, PieceSettings& out, bool allowPieces, std::string& error) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "pivot") {
            std::array<double, 2> v{};
            if (!ReadNumbers(it.value(), "pivot", v, error)) return false;
            out.pivot = v;
        } else if (key == "pivotAt") {
            std::array<double, 2> v{};
            if (!ReadNumbers(it.value(), "pivotAt", v, error)) return false;
            out.pivotAt = v;
        } else if (key == "border") {
            std::array<double, 4> v{};
            if (!ReadNumbers(it.value(), "border", v, error)) return false;
            for (double b : v)
                if (b < 0) {
                    error = "\"border\" cannot be negative";
                    return false;
                }
            out.border = v;
        } else if (!(allowPieces && (key == "scale" || key == "pieces" || key == "whole"))) {
            error = "unknown setting \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Groups directly under the root, found with GLib's small XML parser.
struct GroupScan {
    // The number of elements open at this point: 0 when the root starts, 1 when one of its direct
    // children starts.
    int depth = 0;
    std::vector<std::string> ids;
};

// Tests the depth before counting the element itself. In <svg><g id="a"><g id="b"/></g></svg>, a
// starts at depth 1 and is kept, while b starts at depth 2 and is not. Empty ids are skipped, so
// such a group does not become a piece.
void StartElement(GMarkupParseContext*, const gchar* name, const gchar** attributeNames, const gchar** attributeValues,
                  gpointer data, GError**) {
    auto& scan = *static_cast<GroupScan*>(data);
    if (scan.depth == 1 && std::strcmp(name, "g") == 0)
        for (int i = 0; attributeNames[i]; ++i)
            if (std::strcmp(attributeNames[i], "id") == 0 && attributeValues[i][0])
                scan.ids.push_back(attributeValues[i]);
    ++scan.depth;
}

void EndElement(GMarkupParseContext*, const gchar*, gpointer data, GError**) { --static_cast<GroupScan*>(data)->depth; }

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo keeps premultiplied ARGB in native-endian words; the bake stores RGBA bytes.
Image FromCairo(cairo_surface_t* surface) {
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The shifts work on the word's value, so the result does not depend on byte order:
            // 0x80402010 is alpha 80, red 40, green 20, blue 10 and is stored as 40 20 10 80.
            uint32_t p;
            std::memcpy(&p, data + std::size_t(y) * stride + std::size_t(x) * 4, 4);
            uint8_t* o = image.At(x, y);
            o[0] = uint8_t(p >> 16);
            o[1] = uint8_t(p >> 8);
            o[2] = uint8_t(p);
            o[3] = uint8_t(p >> 24);
        }
    return image;
}

// Takes ownership of the error and frees it, so the caller must not use it afterwards. The
// fallback serves when there is no message.
std::string Reason(GError* e, const char* fallback) {
    std::string why = e && e->message ? e->message : fallback;
    if (e) g_error_free(e);
    return why;
}

}  // namespace

std::optional<SpriteSettings> ParseSpriteSettings(const std::string& text, std::string& error) {
    auto parsed = engine::ParseJson(text, &error);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        error = "sprite settings must be an object";
        return std::nullopt;
    }
    SpriteSettings settings;
    // Pivot and border at the top level land in whole, which also provides the defaults for every
    // piece.
    if (!ReadPiece(*parsed, settings.whole, true, error)) return std::nullopt;
    if (parsed->contains("scale")) {
        const Json& s = (*parsed)["scale"];
        // The type is tested first, so the value is read only from a number.
        if (!s.is_number() || s.get<double>() <= 0 || s.get<double>() > 16) {
            error = "\"scale\" must be a number above 0 and at most 16";
            return std::nullopt;
        }
        settings.scale = s.get<double>();
    }
    if (parsed->contains("whole")) {
        if (!(*parsed)["whole"].is_boolean()) {
            error = "\"whole\" must be true or false";
            return std::nullopt;
        }
        settings.wholeFile = (*parsed)["whole"].get<bool>();
    }
    if (parsed->contains("pieces")) {
        const Json& pieces = (*parsed)["pieces"];
        if (!pieces.is_object()) {
            error = "\"pieces\" must be an object keyed by piece id";
            return std::nullopt;
        }
        for (auto it = pieces.begin(); it != pieces.end(); ++it) {
            PieceSettings piece;
            // ReadPiece runs only on an object and leaves its own message, which then gets the id
            // in front: {"arm": {"pivot": [1]}} reports piece "arm": "pivot" must be a list of 2
            // numbers.
            if (!it.value().is_object() || !ReadPiece(it.value(), piece, false, error)) {
                if (!it.value().is_object()) error = "settings of a piece must be an object";
                error = "piece \"" + it.key() + "\": " + error;
                return std::nullopt;
            }
            settings.pieces.emplace_back(it.key(), piece);
        }
    }
    return settings;
}

std::optional<std::vector<std::string>> TopLevelGroupIds(const std::string& svgText, std::string& error) {
    GMarkupParser parser{};
    parser.start_element = StartElement;
    parser.end_element = EndElement;
    GroupScan scan;
    // The flag puts the line and column in front of GLib's messages.
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, G_MARKUP_PREFIX_ERROR_POSITION, &scan, nullptr);
    GError* e = nullptr;
    // The second call catches text that ends too early, such as an element left open; it is
    // skipped when the first has already set an error.
    const bool ok = g_markup_parse_context_parse(context, svgText.data(), gssize(svgText.size()), &e) &&
                    g_markup_parse_context_end_parse(context, &e);
    g_markup_parse_context_free(context);
    if (!ok) {
        error = Reason(e, "not well-formed XML");
        return std::nullopt;
    }
    return scan.ids;
}

std::optional<std::vector<RenderedPiece>> RenderSvg(const std::string& svgText, const SpriteSettings& settings,
                                                    std::string& error) {
    auto ids = TopLevelGroupIds(svgText, error);
    if (!ids) return std::nullopt;
    GError* e = nullptr;
    RsvgHandle* raw = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &e);
    if (!raw) {
        error = Reason(e, "not an SVG");
        return std::nullopt;
    }
    // Releases the handle on every return below; raw stays a borrowed pointer for the C calls.
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(raw, g_object_unref);
    // Fixes how physical units become pixels: 1in is 96.
    rsvg_handle_set_dpi(raw, 96);

    gdouble docW = 0, docH = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(raw, &docW, &docH)) {
        // Without width and height the viewBox gives the size.
        gboolean hasW, hasH, hasViewBox;
        RsvgLength lw, lh;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(raw, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
        if (!hasViewBox) {
            error = "the SVG has neither a size nor a viewBox";
            return std::nullopt;
        }
        docW = viewBox.width;
        docH = viewBox.height;
    }
    const double scale = settings.scale;
    // The viewport keeps the document's unscaled size, also for single layers; scaling is left to
    // the cairo matrix in draw.
    const RsvgRectangle viewport{0, 0, docW, docH};

    auto draw = [&](const char* layer, double x0, double y0, int w, int h, std::string& why) -> std::optional<Image> {
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        // Cairo applies the later call to points first, so an SVG point (x, y) lands on pixel ((x
        // - x0) * scale, (y - y0) * scale).
        cairo_scale(cr.get(), scale, scale);
        cairo_translate(cr.get(), -x0, -y0);
        GError* drawError = nullptr;
        const bool drawn = layer ? rsvg_handle_render_layer(raw, cr.get(), layer, &viewport, &drawError)
                                 : rsvg_handle_render_document(raw, cr.get(), &viewport, &drawError);
        if (!drawn) {
            why = Reason(drawError, "cannot draw");
            return std::nullopt;
        }
        return FromCairo(surface.get());
    };

    std::vector<RenderedPiece> out;
    // With the ids gone, the file takes the same path as one without groups.
    if (settings.wholeFile) ids->clear();
    if (ids->empty()) {
        if (!settings.pieces.empty()) {
            error = "the settings name pieces, but the SVG is drawn whole";
            return std::nullopt;
        }
        // The small slack absorbs rounding error: 100 * 1.1 comes out just above 110 and would
        // otherwise give 111 pixels. The size is at least 1, so there is always a picture.
        const int w = std::max(1, int(std::ceil(docW * scale - 1e-6))),
                  h = std::max(1, int(std::ceil(docH * scale - 1e-6)));
        auto image = draw(nullptr, 0, 0, w, h, error);
        if (!image) return std::nullopt;
        RenderedPiece piece;
        piece.image = std::move(*image);
        const PieceSettings& s = settings.whole;
        if (s.pivot) piece.pivot = *s.pivot;
        // Comes after pivot and so wins when both are set. SVG y runs down while the pivot counts
        // from the bottom: [50, 25] in a 200 x 100 document gives 0.25, 0.75.
        if (s.pivotAt) piece.pivot = {(*s.pivotAt)[0] / docW, 1 - (*s.pivotAt)[1] / docH};
        if (s.border) piece.border = *s.border;
        out.push_back(std::move(piece));
        return out;
    }
    // Checked in this direction only: a group that the settings do not mention is still drawn,
    // with the top-level settings.
    for (const auto& [id, _] : settings.pieces)
        if (std::find(ids->begin(), ids->end(), id) == ids->end()) {
            error = "the settings name a piece \"" + id + "\" that the SVG does not have";
            return std::nullopt;
        }
    for (const std::string& id : *ids) {
        const std::string layer = "#" + id;
        RsvgRectangle ink{}, logical{};
        GError* geometryError = nullptr;
        if (!rsvg_handle_get_geometry_for_layer(raw, layer.c_str(), &viewport, &ink, &logical, &geometryError)) {
            error = "piece \"" + id + "\": " + Reason(geometryError, "cannot measure");
            return std::nullopt;
        }
        // Whole baked pixels around what the piece draws.
        const double x0 = std::floor(ink.x * scale) / scale, y0 = std::floor(ink.y * scale) / scale;
        // Measured between whole pixels, not from the ink width alone. At scale 2, ink from 10.3
        // to 15.3 covers 20.6 to 30.6, so x0 is 10 and w is 31 - 20 = 11; rounding up the width of
        // 10 would cut off the last column.
        const int w = std::max(1, int(std::ceil((ink.x + ink.width) * scale - 1e-6) - std::floor(ink.x * scale)));
        const int h = std::max(1, int(std::ceil((ink.y + ink.height) * scale - 1e-6) - std::floor(ink.y * scale)));
        auto image = draw(layer.c_str(), x0, y0, w, h, error);
        if (!image) {
            error = "piece \"" + id + "\": " + error;
            return std::nullopt;
        }
        RenderedPiece piece;
        piece.id = id;
        piece.image = std::move(*image);
        PieceSettings s = settings.whole;
        for (const auto& [pid, p] : settings.pieces)
            if (pid == id) {
                // A piece's own pivot of either kind replaces both inherited ones. Otherwise a
                // top-level pivotAt would survive and override the piece's pivot below.
                if (p.pivot || p.pivotAt) s.pivot = s.pivotAt = std::nullopt;
                if (p.pivot) s.pivot = p.pivot;
                if (p.pivotAt) s.pivotAt = p.pivotAt;
                if (p.border) s.border = p.border;
            }
        if (s.pivot) piece.pivot = *s.pivot;
        // The point is taken relative to the crop. With scale 2, y0 = 40 and h = 20, a y of 45
        // gives 1 - 10 / 20 = 0.5. A joint outside the piece's ink gives a value outside 0..1,
        // which is kept.
        if (s.pivotAt) piece.pivot = {((*s.pivotAt)[0] - x0) * scale / w, 1 - ((*s.pivotAt)[1] - y0) * scale / h};
        if (s.border) piece.border = *s.border;
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace bake
