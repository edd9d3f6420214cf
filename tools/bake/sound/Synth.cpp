/*
 * Renders each layer into its own buffer, runs that layer's effects over it in list order, adds
 * the buffers up and turns the sum into 16-bit mono. Oscillate multiplies a waveform by Envelope
 * and moves its phase by PitchAt; Apply works on the buffer in place and hands the filter kinds to
 * Filter. Effects cover the whole clip, not just the span in which the layer sounds, so echoes and
 * filter tails carry on after the envelope has ended. No state outlives a call.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32: small and the same everywhere.
struct Noise {
    uint32_t state;
    // A state of zero would stay zero through every shift and xor, so seed 0 is swapped for a
    // fixed non-zero one.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state is never 0, so the result lies strictly between -1 and 1; a state of
        // 2147483648 gives 0.
        return double(state) / 2147483648.0 - 1.0;
    }
};

double Envelope(const SoundLayer& l, double t) {
    if (t < 0) return 0;
    if (t < l.attack) return t / l.attack;
    t -= l.attack;
    if (t < l.hold) return 1;
    t -= l.hold;
    if (t > l.decay) return 0;
    // -60 dB at the end of the decay, then a straight line to zero so the layer ends cleanly.
    const double x = t / l.decay;
    return std::exp(-6.907755 * x) * (1 - x);
}

double PitchAt(const SoundLayer& l, double t) {
    double hz = l.pitch.At(t);
    // Steps are in time order, so the last one already reached wins, and from then on it replaces
    // the sweep.
    for (const auto& [when, stepHz] : l.steps)
        if (t >= when) hz = stepHz;
    // Twelve semitones double the pitch, so a depth of 12 swings between half and twice the
    // stepped or swept value.
    if (l.vibratoDepth > 0) hz *= std::pow(2.0, l.vibratoDepth / 12 * std::sin(kTwoPi * l.vibratoRate * t));
    return hz;
}

void Oscillate(const SoundLayer& l, std::vector<double>& out, int rate) {
    Noise noise(l.seed);
    double phase = 0, pink[7] = {}, brown = 0;
    const auto first = std::size_t(std::lround(l.start * rate));
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / rate;
        const double env = Envelope(l, t);
        // The envelope is also 0 on the first sample of an attack; the test on t keeps that from
        // ending the layer before it sounds.
        if (env == 0 && t > l.attack) break;
        double v = 0;
        switch (l.wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                // Phase runs from 0 up to 1: 0 gives -1, 0.5 gives 1.
                v = 1 - 4 * std::abs(phase - 0.5);
                break;
            case Wave::Square:
                v = phase < l.duty ? 1 : -1;
                break;
            case Wave::Saw:
                v = 2 * phase - 1;
                break;
            case Wave::Noise:
                v = noise.Next();
                break;
            case Wave::Pink: {
                // A sum of leaky integrators that approximates a 1/f spectrum.
                const double white = noise.Next();
                pink[0] = 0.99886 * pink[0] + white * 0.0555179;
                pink[1] = 0.99332 * pink[1] + white * 0.0750759;
                pink[2] = 0.96900 * pink[2] + white * 0.1538520;
                pink[3] = 0.86650 * pink[3] + white * 0.3104856;
                pink[4] = 0.55000 * pink[4] + white * 0.5329522;
                pink[5] = -0.7616 * pink[5] - white * 0.0168980;
                // pink[6] is read before it is refreshed below, so it adds the white value of the
                // previous sample.
                v = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + white * 0.5362) * 0.2;
                pink[6] = white * 0.115926;
                break;
            }
            case Wave::Brown:
                // The leak of 0.995 pulls the running sum back to zero, so it cannot drift without
                // limit.
                brown = 0.995 * brown + noise.Next() * 0.1;
                v = brown * 3;
                break;
        }
        // Phase is accumulated, not computed from t, so a sweep or step changes the speed of the
        // wave without a jump in its position. At 440 Hz and 44100 samples a second it moves by
        // about 0.01 a sample.
        phase += PitchAt(l, t) / rate;
        phase -= std::floor(phase);
        out[i] += v * env * l.level;
    }
}

// A state-variable filter in its trapezoidal form: stable at every cutoff, so sweeps are safe.
void Filter(const SoundEffect& e, double start, std::vector<double>& x, int rate) {
    double ic1 = 0, ic2 = 0;
    const double k = 1 / e.q;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = double(i) / rate - start;
        // Before the layer starts the cutoff rests at its first value. The cap, 21609 Hz at a rate
        // of 44100, keeps the tangent below finite, as it grows without bound towards half the
        // rate.
        const double hz = std::min(e.cutoff.At(std::max(t, 0.0)), 0.49 * rate);
        const double g = std::tan(std::numbers::pi * hz / rate);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v0 = x[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (e.kind) {
            case SoundEffect::Lowpass:
                x[i] = v2;
                break;
            case SoundEffect::Highpass:
                // The high-pass is what remains of the input once the band and low parts are taken
                // out.
                x[i] = v0 - k * v1 - v2;
                break;
            default:
                x[i] = v1 * k;
                break;  // band-pass with unity gain at the centre
        }
    }
}

void Apply(const SoundEffect& e, double start, std::vector<double>& x, int rate) {
    switch (e.kind) {
        case SoundEffect::Drive: {
            // Dividing by this maps an input of 1 back to 1 whatever the gain, while quieter input
            // is raised: with amount 4, 0.25 becomes about 0.76.
            const double norm = std::tanh(e.amount);
            for (double& v : x) v = std::tanh(v * e.amount) / norm;
            break;
        }
        case SoundEffect::Echo: {
            // At least one sample, so the loop reads only entries of line that it has already
            // written.
            const auto d = std::max<std::size_t>(1, std::size_t(std::lround(e.delay * rate)));
            std::vector<double> line(x.size(), 0.0);
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double delayed = i >= d ? line[i - d] : 0;
                // Feedback goes into the line and the mix only into the output. With feedback 0.35
                // and mix 0.3, a single 1 returns as 0.3, then 0.105, then 0.037.
                line[i] = x[i] + delayed * e.feedback;
                x[i] += delayed * e.mix;
            }
            break;
        }
        default:
            Filter(e, start, x, rate);
            break;
    }
}

}  // namespace

std::vector<float> RenderLayers(const SoundRecipe& recipe, int sampleRate) {
    const auto frames = std::size_t(std::lround(recipe.length * sampleRate));
    std::vector<double> sum(frames, 0.0);
    for (const SoundLayer& layer : recipe.layers) {
        std::vector<double> x(frames, 0.0);
        Oscillate(layer, x, sampleRate);
        // Effects run before the sum, so one layer's drive does not distort another.
        for (const SoundEffect& e : layer.effects) Apply(e, layer.start, x, sampleRate);
        for (std::size_t i = 0; i < frames; ++i) sum[i] += x[i];
    }
    return std::vector<float>(sum.begin(), sum.end());
}

Pcm RenderSound(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> x = RenderLayers(recipe, sampleRate);
    // The last 5 ms fade out so a cut tail does not click.
    const std::size_t fade = std::min<std::size_t>(x.size(), std::size_t(sampleRate / 200));
    // The very last sample is multiplied by 0. This comes before the peak is measured, so the fade
    // cannot lower the finished peak.
    for (std::size_t i = 0; i < fade; ++i) x[x.size() - 1 - i] *= float(i) / float(fade);
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    // A silent clip stays silent instead of dividing by zero. A loudest sample of 1.8 with peak
    // 0.9 gives a scale of 0.5.
    const double scale = peak > 0 ? recipe.peak / peak : 0;
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = 1;
    pcm.samples.reserve(x.size());
    for (float v : x) pcm.samples.push_back(ToSample(v * scale));
    return pcm;
}

}  // namespace bake
