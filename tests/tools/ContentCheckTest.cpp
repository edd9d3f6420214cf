/*
 * Runs the content checker over folders of test data and compares the lines it reports. The
 * fixture registers a small component of its own, so that the files can hold an unknown field, a
 * bad value and a dangling reference without relying on game components. The last test stands
 * apart from the fixture: it first bakes real art and then checks content against that atlas
 * index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ArtBake.h"
#include "CheckedComponents.h"
#include "ContentCheck.h"
#include "engine/core/ComponentTypes.h"

using namespace engine;

namespace {

// A component with one plain field and one reference, enough to show each kind of mistake.
class Probe : public Component {
public:
    int count = 0;
    Ref<SceneObject> target;
    // The names given here are the ones the files use and the messages repeat, as in
    // "Probe.count"; a key such as "cuont" that is not added here is reported as an unknown field.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("count", &Probe::count);
        fields.Add("target", &Probe::target);
    }
};

struct ContentCheckFixture : ::testing::Test {
    void SetUp() override { ComponentTypes::Register<Probe>("Probe"); }
    // Also holds the checker to its contract on each call: it returns true exactly when it
    // reported nothing.
    std::vector<std::string> Check(const std::string& folder) {
        std::vector<std::string> errors;
        const std::string content = std::string(TILVARO_TEST_DATA) + "/check/" + folder;
        const bool ok = bake::CheckContent(content, content + "/no-baked", errors);
        EXPECT_EQ(ok, errors.empty());
        return errors;
    }
};

TEST_F(ContentCheckFixture, GoodContentPasses) { EXPECT_EQ(Check("good"), std::vector<std::string>{}); }

// Matches by prefix, so an expected line may stop where the reader's own description of the
// problem begins.
bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST_F(ContentCheckFixture, EachMistakeNamesFileObjectAndField) {
    const std::vector<std::string> errors = Check("broken");
    const std::vector<std::string> expected = {
        "templates/a_unknown_component.json: /A/Child: unknown component type \"Nope\"",
        "templates/b_unknown_field.json: /B: unknown field \"cuont\" of Probe",
        "templates/c_bad_value.json: /C: Probe.count: ",
        "templates/d_missing_include.json: cannot include \"ui/Gone\"",
        "templates/e_dangling.json: /E/Button: Probe.target: dangling reference \"../Label\"",
        "templates/f_not_json.json: ",
        "scenes/battle.json: /Road/Lane: Probe.count: ",
    };
    for (const std::string& line : expected) EXPECT_TRUE(Has(errors, line)) << "missing: " << line;
    // One line per mistake: a file that does not parse is not reported again by the loader.
    int notJson = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& l : errors) notJson += l.rfind("templates/f_not_json.json: ", 0) == 0;
    EXPECT_EQ(notJson, 1);
    // Each line must begin with a path relative to the content folder, not with an absolute one.
    for (const auto& l : errors) EXPECT_TRUE(l.find("templates/") == 0 || l.find("scenes/") == 0) << l;
}

// A wrong path must give one error; passing because there was nothing to check would hide it.
TEST_F(ContentCheckFixture, AMissingContentFolderFails) { EXPECT_EQ(Check("nothing-here").size(), 1u); }

}  // namespace

// Sprite names are looked up in the atlas index the bake made, through the renderer's own codec.
TEST(ContentCheck, AnUnknownSpriteIsNamed) {
    const std::filesystem::path content = std::string(TILVARO_TEST_DATA) + "/check/sprites";
    const std::filesystem::path baked = std::filesystem::temp_directory_path() / "tilvaro-check-sprites";
    // Starts from an empty folder, so the index comes from this bake and not from an earlier run.
    std::filesystem::remove_all(baked);
    std::vector<std::string> errors;
    // Stops the test on failure, as the check below needs the index. A bake that returns true has
    // added nothing to errors, so the same list can be passed on and compared as a whole.
    ASSERT_TRUE(bake::BakeArt(content, baked, errors));
    // Comes before the check because a component type that is not registered is itself reported as
    // a mistake.
    bake::RegisterCheckedComponents();
    EXPECT_FALSE(bake::CheckContent(content, baked, errors));
    EXPECT_EQ(errors,
              std::vector<std::string>{"templates/Badge.json: /Badge/Icon: Sprite.sprite: unknown sprite \"ui/nope\""});
    std::filesystem::remove_all(baked);
}
