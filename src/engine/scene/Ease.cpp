#include "engine/scene/Ease.h"

namespace engine {
namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A dropped ball: one fall, then three hops, each half as long as the last.
float bounceOut(float t) {
    constexpr float kFalls = 2.75f;  // the whole curve, measured in first falls
    float time = t * kFalls;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    while (time > hop && hop > 0.25f) {
        time -= hop;
        hop /= 2;
    }
    return 1 - time * (hop - time);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::BackIn:
            return backIn(t);
        case Ease::BackOut:
            return 1 - backIn(1 - t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::BounceInOut:
            return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
        case Ease::Step:
            return 0;
    }
    return t;
}

}  // namespace engine
