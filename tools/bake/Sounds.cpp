/*
 * Plans a job for each <Sound>, which later mixes the sound's layers into one buffer of
 * interleaved floats and encodes it. Layers are levelled apart and then summed; effects, the
 * folding of a loop and the last levelling follow in that order, because the earlier steps move
 * the peak. Offsets and lengths count the samples of both channels, so they must stay multiples of
 * kChannels.
 */
#include "bake/Sounds.h"

#include <algorithm>
#include <cmath>

#include "bake/Expression.h"
#include "bake/Studio.h"

namespace bake {
namespace {

constexpr double kDefaultPeak = -3;  // decibels, like the two below
constexpr double kHeadroom = -12;
constexpr double kInaudible = -54;

float amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

size_t samplesIn(double seconds) {
    return std::max(0L, std::lround(seconds * kSampleRate)) * kChannels;
}

// The element's text without indentation or blank lines, to which ABC gives a meaning.
std::string linesOf(const Element& element) {
    std::string text;
    for (const Element& run : element.children) {
        for (const std::string& line : splitWords(run.text, "\r\n")) {
            const size_t start = line.find_first_not_of(" \t");
            if (start != line.npos) text += line.substr(start) + '\n';
        }
    }
    return text;
}

void normalise(Samples& samples, double peakDecibels, const Place& place) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // An empty mix, as from a <Sound> without layers, also ends here; the division below needs a
    // peak above 0.
    if (peak == 0) throw Error(place, "this makes no sound");
    const float gain = amplitude(peakDecibels) / peak;
    for (float& sample : samples) sample *= gain;
}

void addLayer(Samples& mix, const Element& layer, const Studio& studio, const std::filesystem::path& soundFont) {
    if (layer.name != "Synth" && layer.name != "Score") throw Error(layer.place, "expected <Synth> or <Score>");
    Samples samples =
        layer.name == "Synth" ? studio.synthesise(linesOf(layer)) : studio.perform(linesOf(layer), soundFont);
    normalise(samples, layer.number("gain", 0), layer.place);
    const size_t start = samplesIn(layer.number("at", 0));
    // New samples are zero, so a late layer has silence before it. The sum may pass full scale
    // until bakeSound levels it.
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
}

// What rings on past the end is laid over the beginning, so that the join cannot be heard.
void closeLoop(Samples& samples, size_t length) {
    // The remainder folds a tail longer than the loop several times over: with a length of 4,
    // sample 9 lands on 1. A mix shorter than the loop is padded with silence instead.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trimSilentEnd(Samples& samples) {
    const float threshold = amplitude(kInaudible);
    while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
    // The loop above may stop between the channels of a frame; rounding up turns 5 samples into 6.
    samples.resize((samples.size() + kChannels - 1) / kChannels * kChannels);
}

void bakeSound(const Element& sound, const std::filesystem::path& soundFont, const std::filesystem::path& output) {
    const Studio studio(sound.place);
    Samples mix;
    for (const Element& layer : sound.children) addLayer(mix, layer, studio, soundFont);
    if (const std::string* effects = sound.find("effects")) {
        normalise(mix, kHeadroom, sound.place);
        mix = studio.process(mix, *effects);
    }
    const size_t loop = samplesIn(sound.number("loop", 0));
    // Folding adds samples up, so it comes before the last levelling. A loop is not trimmed, as
    // its length must stay exact.
    if (loop > 0) closeLoop(mix, loop);
    normalise(mix, sound.number("peak", kDefaultPeak), sound.place);
    if (loop == 0) trimSilentEnd(mix);
    studio.saveMp3(mix, output);
}

}  // namespace

void planSounds(const Element& source, const std::filesystem::path& soundFont, Jobs& jobs) {
    for (const Element& sound : source.children) {
        if (sound.name != "Sound") throw Error(sound.place, "expected <Sound>");
        const std::string output = "mp3/" + sound.require("name") + ".mp3";
        // The job holds copies of the element and the paths, so it can run after `source` is gone.
        jobs.push_back({.place = sound.place,
                        .outputs = {output},
                        .inputHash = hashOf(sound.print(), hashOf(soundFont.string())),
                        .write = [=](const auto& assets) { bakeSound(sound, soundFont, assets / output); }});
    }
}

}  // namespace bake
