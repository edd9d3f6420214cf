#pragma once
// An engine on a virtual clock with the animation services, stepped in frames of exact binary
// lengths so that times compare exactly.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Animators.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"

namespace engine::test {

// The project's content folder, beside the tests' fixtures (an absolute path from the build, which
// the file's own name need not be).
inline std::filesystem::path ContentDir() {
    return std::filesystem::path(TILVARO_TEST_DATA).parent_path().parent_path() / "content";
}

struct AnimationFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock, 7};
    Tweens& tweens = engine.AddService<Tweens>();
    Animators& animators = engine.AddService<Animators>();

    AnimationFixture() {
        engine.SetMaxDeltaTime(1);
        engine.SetFixedStep(0);
    }
    void Step(double seconds = 0.125) {
        clock.Advance(seconds);
        engine.Frame();
    }
    void Steps(int count, double seconds = 0.125) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }
};

}  // namespace engine::test
