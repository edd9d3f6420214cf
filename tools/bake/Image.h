#pragma once
// A picture in memory as the bake step handles it: RGBA, 8 bits a channel, premultiplied alpha,
// rows from the top. Pages and cached pieces are written in exactly these bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
};

// Writes the bytes as they are (no conversion of alpha). False and why on failure.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);
std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error = nullptr);

// The same shape in plain white: premultiplied white keeps each pixel's alpha in all channels.
Image Silhouette(const Image& image);

// Copies source into target with its top left at (x, y), then repeats its edge pixels outward
// `extrude` pixels, so filtering at the sprite's border never picks up a neighbour.
void BlitExtruded(const Image& source, Image& target, int x, int y, int extrude);

}  // namespace bake
