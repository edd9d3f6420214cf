#pragma once
// Easing curves: how a value moves from its start (0) to its end (1) over a tween or between two
// keys. Back overshoots a little, elastic wobbles, bounce lands like a dropped ball; these are what
// make popups pop and buttons squash instead of snapping.
#include <boost/describe/enum.hpp>

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step,  // holds the start value until the end: for switches and attachments
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
                    Step)

// The eased fraction for t in 0..1 (t is clamped). 0 maps to 0 and 1 to 1 for every curve.
float EaseValue(Ease ease, float t);

// The curve with this name ("OutBack"), as content files write it.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
