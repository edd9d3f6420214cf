/*
 * Builds objects from template files in the test data folder and checks how includes, overrides
 * and references turn out. Text and Link are small components whose fields are described by name,
 * so that files can fill them. Templates reads through Resources, and whatever is logged as an
 * error collects in the fixture's list. A failed load gives null, so the tests check both the
 * pointer and the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

class Text : public Component {
public:
    std::string text;
    int size = 0;
    // Pairs each name used in the files with a member. A field left out here could not be set from
    // a template.
    static void Describe(Fields<Text>& fields) {
        fields.Add("text", &Text::text);
        fields.Add("size", &Text::size);
    }
};

class Link : public Component {
public:
    // A file can only name an object; the reference is resolved to a real one when the template is
    // built.
    Ref<SceneObject> target;
    Ref<SceneObject> root;
    static void Describe(Fields<Link>& fields) {
        fields.Add("target", &Link::target);
        fields.Add("root", &Link::root);
    }
};

// The fixture folder holds a button, a pair of buttons that includes it twice with overrides, a
// scene that includes the pair, and a template that includes itself.
struct TemplatesFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    Resources& resources = engine.AddService<Resources>(std::string(TILVARO_TEST_DATA) + "/templates",
                                                        std::string(TILVARO_TEST_DATA) + "/templates");
    // Takes the resources service, so it has to be declared after it.
    Templates& templates = engine.AddService<Templates>(resources);
    std::vector<std::string> errors;
    int listener = 0;
    void SetUp() override {
        // Done before any template is loaded, since the files refer to component types by these
        // names.
        ComponentTypes::Register<Text>("TemplatesTest.Text");
        ComponentTypes::Register<Link>("TemplatesTest.Link");
        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // TearDown runs before the fixture's members are destroyed, so the listener is gone before the
    // list it writes to.
    void TearDown() override { Log::RemoveListener(listener); }
};

TEST_F(TemplatesFixture, IncludesMergeComponentsFieldByFieldAndChildrenByName) {
    SceneObject* pair = templates.Instantiate("widgets/Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    SceneObject* left = pair->Find("Left");
    SceneObject* right = pair->Find("Right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Tag(), "ui");
    const Text* leftText = left->GetComponent<Text>();
    ASSERT_NE(leftText, nullptr);
    // The pair overrides the text alone. Had the whole component been replaced, the size below
    // would be back at its default of 0.
    EXPECT_EQ(leftText->text, "No");
    EXPECT_EQ(leftText->size, 20);  // kept from the included button

    // "Type#2" adds a second component; a child named like an included one merges into it.
    const auto rightTexts = right->GetComponents<Text>();
    ASSERT_EQ(rightTexts.size(), 2u);
    EXPECT_EQ(rightTexts[0]->text, "OK");
    EXPECT_EQ(rightTexts[1]->text, "extra");
    EXPECT_EQ(right->Layer(), 2);
    // The overridden Icon is merged into the included one, so it adds no child and keeps its
    // place; the new Badge goes to the end.
    ASSERT_EQ(right->ChildCount(), 3);
    EXPECT_EQ(right->Child(0).Name(), "Icon");
    EXPECT_FLOAT_EQ(right->Child(0).LocalPosition().x, 5);
    EXPECT_FALSE(right->Child(1).ActiveSelf());
    EXPECT_EQ(right->Child(2).Name(), "Badge");
    // The included file is untouched by the override.
    EXPECT_FLOAT_EQ(left->Find("Icon")->LocalPosition().x, 1);

    const Link* link = pair->GetComponent<Link>();
    ASSERT_NE(link, nullptr);
    // The target lies in the right-hand button, although both buttons contain an Icon.
    EXPECT_EQ(link->target.Get(), right->Find("Icon"));
    EXPECT_EQ(link->root.Get(), pair);
}

TEST_F(TemplatesFixture, ScenesIncludeTemplatesAndReferencesResolveInEachCopy) {
    engine.SetSceneBuilder([this](Scene& scene) { return templates.BuildScene(scene); });
    Scene* home = engine.LoadScene("Home");
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->RootCount(), 2);
    SceneObject& menu = home->Root(0);
    EXPECT_EQ(menu.Name(), "Menu");
    EXPECT_FLOAT_EQ(menu.LocalPosition().y, 3);
    SceneObject* second = templates.Instantiate("widgets/Pair");
    ASSERT_NE(second, nullptr);
    // Both copies come from the same file, yet each link must point into its own tree. A target
    // resolved once and shared would fail one of these two checks.
    EXPECT_EQ(menu.GetComponent<Link>()->target.Get(), menu.Find("Right/Icon"));
    EXPECT_EQ(second->GetComponent<Link>()->target.Get(), second->Find("Right/Icon"));
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Comes after the check of the error list, so anything logged for the missing scene does not
    // count against the loads above.
    EXPECT_EQ(engine.LoadScene("Nowhere"), nullptr);
}

TEST_F(TemplatesFixture, FoldersListTheirOwnTemplatesAndPathsStayInside) {
    // The listing does not descend: deep/Inner is absent here and turns up in ListAll. Names keep
    // their folder and drop the extension.
    EXPECT_EQ(templates.ListFolder("widgets"), (std::vector<std::string>{"widgets/Button", "widgets/Pair"}));
    const auto all = templates.ListAll();
    EXPECT_NE(std::find(all.begin(), all.end(), "widgets/deep/Inner"), all.end());
    EXPECT_TRUE(templates.Exists("widgets/deep/Inner"));
    EXPECT_FALSE(templates.Exists("widgets"));
    // The first path leads back to an existing file and is still refused, so leaving the folder at
    // all is enough. The last steps into a, back out, and then one level too far.
    for (const char* outside : {"../templates/widgets/Button.json", "/etc/passwd", "a/../../b"})
        EXPECT_FALSE(resources.ContentPath(outside)) << outside;
    EXPECT_EQ(templates.Instantiate("../templates/widgets/Button"), nullptr);
}

TEST_F(TemplatesFixture, MissingAndSelfIncludingTemplatesAreErrorsNamingTheFile) {
    EXPECT_EQ(templates.Instantiate("widgets/Nothing"), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("templates/widgets/Nothing.json"), std::string::npos) << errors.back();
    // Emptied so that the front entry below belongs to the looping template.
    errors.clear();
    // The include cycle has to be noticed while loading; following it would not end.
    EXPECT_EQ(templates.Instantiate("broken/Loop"), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("templates/broken/Loop.json"), std::string::npos) << errors.front();
}

}  // namespace
