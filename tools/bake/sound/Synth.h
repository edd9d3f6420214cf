#pragma once
// Our synthesiser: renders a sound recipe to samples. It uses its own noise generator and no
// clock, so the same recipe always gives the same samples.
#include <vector>

#include "bake/sound/SoundRecipe.h"
#include "bake/sound/Wav.h"

namespace bake {

constexpr int kSampleRate = 44100;

// The sum of the layers, before normalising, one float per sample.
std::vector<float> RenderLayers(const SoundRecipe& recipe, int sampleRate = kSampleRate);
// The finished clip: normalised to the recipe's peak, faded at the very end, 16-bit mono.
Pcm RenderSound(const SoundRecipe& recipe, int sampleRate = kSampleRate);

}  // namespace bake
