/*
 * Moves pictures between memory and PNG files through SDL surfaces, and derives silhouettes and
 * edge-extended copies from them. The PNG functions neither multiply nor divide colour by alpha,
 * so a picture saved here loads back in the same premultiplied form.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace bake {

bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    // The surface borrows the image's pixels instead of copying them, so freeing it leaves the
    // vector alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0 && error) *error = IMG_GetError();
    return result == 0;
}

std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    // Copied row by row, because SDL may pad rows so that pitch exceeds width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

Image Silhouette(const Image& image) {
    Image out(image.width, image.height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const uint8_t a = image.rgba[i + 3];
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = out.rgba[i + 3] = a;
    }
    return out;
}

void BlitExtruded(const Image& source, Image& target, int x, int y, int extrude) {
    // There is no edge to repeat, and the clamps below need an upper bound of at least 0.
    if (source.width == 0 || source.height == 0) return;
    for (int ty = y - extrude; ty < y + source.height + extrude; ++ty) {
        if (ty < 0 || ty >= target.height) continue;
        const int sy = std::clamp(ty - y, 0, source.height - 1);
        for (int tx = x - extrude; tx < x + source.width + extrude; ++tx) {
            if (tx < 0 || tx >= target.width) continue;
            // With a source 10 wide at x = 2 and extrude 2, tx runs from 0 to 13: 0 and 1 read
            // column 0, 12 and 13 read column 9.
            const int sx = std::clamp(tx - x, 0, source.width - 1);
            std::memcpy(target.At(tx, ty), source.At(sx, sy), 4);
        }
    }
}

}  // namespace bake
