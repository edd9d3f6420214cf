/*
 * Drives a text field through the engine's input queue and checks its text, both labels, the caret
 * and the notices it gives. Send, Type and Press only queue events, which act when Step moves the
 * virtual clock and runs a frame; direct calls such as SetText, Focus and EndEdit show their
 * result without one. The notices of every field built by MakeField land in the fixture's two
 * shared lists in the order given. The last test builds its field from a JSON template instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"

using namespace engine;

namespace {

PointerEvent g_press;  // what a press tells the field; its content does not matter here

// Stands in for the UI toolkit: hands each press of the frame to one field, in the input phase.
struct PressTarget : EngineService {
    // SetUp fills this in before the first frame, because Input reads through it without a null
    // check.
    InputQueue* input = nullptr;
    // While this is empty a press reaches no field, which is how the tests play a press somewhere
    // else on the screen.
    Ref<TextField> target;
    void Input() override {
        for (const InputEvent& e : input->Events())
            if (e.kind == InputKind::PointerDown && target) target->OnPointerDown(g_press);
    }
};

struct TextFieldFixture : ::testing::Test {
    std::vector<std::string> changes, ends;  // outlive the engine, whose end takes the fields down
    // Members are built in the order written: the engine takes the clock, and the two services are
    // then added to the engine.
    VirtualClock clock;
    Engine engine{clock};
    InputQueue& input = engine.AddService<InputQueue>();
    PressTarget& presses = engine.AddService<PressTarget>();
    void SetUp() override { presses.input = &input; }

    struct Parts {
        TextField* field;
        Label* text;
        Label* placeholder;
    };
    // Puts both labels on child objects and hands them to the field before a test uses it. With
    // two fields, the shared lists do not tell which of them gave a notice.
    Parts MakeField(const std::string& name = "Field") {
        SceneObject& object = SceneObject::Create(name);
        Label& text = SceneObject::Create("Text", &object).AddComponent<Label>();
        Label& placeholder = SceneObject::Create("Placeholder", &object).AddComponent<Label>();
        placeholder.SetText("Your name");
        TextField& field = object.AddComponent<TextField>();
        field.SetLabels(&text, &placeholder);
        field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        return {&field, &text, &placeholder};
    }
    // The clock moves before the frame runs, so the frame sees the new time. The blink test passes
    // longer steps than the usual sixtieth of a second.
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
    void Send(InputKind kind, std::string text = {}, Key key = Key::None) {
        InputEvent e;
        e.kind = kind;
        e.text = std::move(text);
        e.key = key;
        input.Push(e);
    }
    void Type(const std::string& text) { Send(InputKind::Text, text); }
    void Press(Key key) { Send(InputKind::KeyDown, {}, key); }
};

}  // namespace

TEST_F(TextFieldFixture, EditsByCharacterAtTheCaret) {
    auto [field, text, placeholder] = MakeField();
    EXPECT_TRUE(placeholder->Enabled());
    Type("ignored: not focused");
    Step();
    EXPECT_EQ(field->Text(), "");

    field->Focus();
    Type("héllo");
    Step();
    EXPECT_EQ(field->Text(), "héllo");
    EXPECT_FALSE(placeholder->Enabled());
    // The caret goes from 5 to 3, between the two l's, so Backspace takes the first of them and
    // leaves the caret at 2.
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);  // the l just before the caret
    Step();
    EXPECT_EQ(field->Text(), "hélo");
    // Five events in one frame are applied in the order sent, and each of the three that alter the
    // text gives its own notice: élo, 漢élo, 漢élo!.
    Press(Key::Home);
    Press(Key::Delete);
    Type("漢");
    Press(Key::End);
    Type("!");
    Step();
    EXPECT_EQ(field->Text(), "漢élo!");
    Press(Key::Home);
    Press(Key::Right);
    Press(Key::Backspace);  // a three-byte character goes as one
    Press(Key::Backspace);  // nothing before the caret: no change
    Step();
    EXPECT_EQ(field->Text(), "élo!");
    EXPECT_EQ(field->CaretIndex(), 0);
    EXPECT_EQ(text->Text(), "élo!");
    // One entry for each edit that altered the text. Neither the typing before the focus nor the
    // Backspace at the start of the text adds one.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "hélo", "élo", "漢élo", "漢élo!", "élo!"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(TextFieldFixture, KeepsToItsLimitAndTakesCleanedPastes) {
    auto [field, text, placeholder] = MakeField();
    field->SetCharacterLimit(5);
    field->Focus();
    Type("ééé");  // the limit counts characters, not bytes
    // The line break is dropped without using up a place, so the two places left of five go to a
    // and b.
    Send(InputKind::Paste, "a\nb\tcdef");
    Step();
    EXPECT_EQ(field->Text(), "éééab");
    Send(InputKind::Paste, "more");
    Step();
    EXPECT_EQ(field->Text(), "éééab");
    EXPECT_EQ(changes.size(), 2u);  // a paste that adds nothing changes nothing
    // Text set from code is cut to the limit as well, and gives the third notice.
    field->SetText("far too long");
    EXPECT_EQ(field->Text(), "far t");
    field->SetText("far t");  // the same text again is no change
    EXPECT_EQ(changes.size(), 3u);
    // Tags typed by the player show as typed.
    field->SetCharacterLimit(0);
    // A limit of 0 means no limit, so all 21 characters stay.
    field->SetText("<color=#f00>x</color>");
    EXPECT_FALSE(text->RichText());
    EXPECT_EQ(text->Text(), "<color=#f00>x</color>");
}

TEST_F(TextFieldFixture, PasswordsShowDotsAndNeverReachTheLog) {
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it has to be removed before the test returns.
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto [field, text, placeholder] = MakeField();
    field->SetContentType(TextContentType::Password);
    field->Focus();
    Type("s3cr\xc3\xa9t");
    Send(InputKind::Composition, "ka");
    Step();
    // The field still hands out the real characters, without the two being composed; only the
    // label gets dots.
    EXPECT_EQ(field->Text(), "s3cr\xc3\xa9t");
    std::string dots;
    for (int i = 0; i < 8; ++i) dots += "\u2022";  // six characters and two being composed
    EXPECT_EQ(text->Text(), dots);
    Send(InputKind::Composition, "");
    // Enter ends the edit while the listener is still on, so lines logged at that point are
    // searched too.
    Press(Key::Enter);
    Step();
    Log::RemoveListener(listener);
    for (const std::string& line : lines) EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
    // Show and hide: the same text, drawn again.
    field->SetContentType(TextContentType::Standard);
    EXPECT_EQ(text->Text(), "s3cr\xc3\xa9t");
}

TEST_F(TextFieldFixture, InputMethodTextIsUnderlinedUntilCommitted) {
    auto [field, text, placeholder] = MakeField();
    field->SetCharacterLimit(4);
    field->SetText("ab");
    field->Focus();
    // This puts the caret at 1, between a and b, so the composed text has to show up in the middle
    // of the label.
    Press(Key::Left);
    Send(InputKind::Composition, "かんじ");  // longer than the room left: not counted yet
    Step();
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(text->Text(), "aかんじb");
    // The underline covers places 1, 2 and 3; its end, 4, is one past the last composed character.
    EXPECT_EQ(text->UnderlineBegin(), 1);
    EXPECT_EQ(text->UnderlineEnd(), 4);
    // The field leaves its own text alone while a composition is open; otherwise this key would
    // take the a before the caret.
    Press(Key::Backspace);  // the input method's own editing
    Step();
    EXPECT_EQ(field->Text(), "ab");
    Send(InputKind::Composition, "");
    Type("漢字x");  // committed: now it counts, and is cut to the limit
    Step();
    // Beside a and b the limit of 4 leaves room for two characters, so x is dropped.
    EXPECT_EQ(field->Text(), "a漢字b");
    // Equal ends mean that nothing is underlined.
    EXPECT_EQ(text->UnderlineBegin(), text->UnderlineEnd());
    // Composing gives no notice; only SetText and the committed text do.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a漢字b"}));
    // Composition left open when the edit ends is dropped.
    Send(InputKind::Composition, "ね");
    Send(InputKind::Back);
    Step();
    EXPECT_EQ(text->Text(), "a漢字b");
    EXPECT_EQ(ends, (std::vector<std::string>{"a漢字b"}));
}

TEST_F(TextFieldFixture, OneFieldHasTheFocusAndPressesElsewhereEndIt) {
    auto a = MakeField("A");
    auto b = MakeField("B");
    a.field->OnPointerDown(g_press);
    EXPECT_EQ(TextField::Focused(), a.field);
    b.field->OnPointerDown(g_press);
    EXPECT_FALSE(a.field->IsFocused());
    EXPECT_EQ(TextField::Focused(), b.field);
    // Moving the focus to b ended the edit in a, which gave the first end notice.
    EXPECT_EQ(ends.size(), 1u);

    // A press that the UI toolkit hands to the field keeps it; any other press ends the edit.
    presses.target = b.field;
    Send(InputKind::PointerDown);
    Step();
    EXPECT_TRUE(b.field->IsFocused());
    // The queued event is the same as before, but now no field claims it, so b gives the second
    // end notice.
    presses.target.Reset();
    Send(InputKind::PointerDown);
    Step();
    EXPECT_FALSE(b.field->IsFocused());
    EXPECT_EQ(TextField::Focused(), nullptr);

    // Enter ends the first round and Back the second, bringing the end notices to four. The key
    // sent along with Back plays no part, as Back alone also ends an edit.
    for (InputKind end : {InputKind::KeyDown, InputKind::Back}) {
        a.field->Focus();
        Send(end, {}, Key::Enter);
        Step();
        EXPECT_FALSE(a.field->IsFocused());
    }
    EXPECT_EQ(ends.size(), 4u);
    // Hiding or destroying the focused field lets the focus go.
    a.field->Focus();
    // Hiding drops the focus at once, while destroying is checked after a frame has run.
    a.field->Owner().SetActive(false);
    EXPECT_EQ(TextField::Focused(), nullptr);
    b.field->Focus();
    b.field->Owner().Destroy();
    Step();
    EXPECT_EQ(TextField::Focused(), nullptr);
    // The object is made active again before Focus, so the refusal comes from the field not being
    // interactable and not from its being hidden.
    a.field->SetInteractable(false);
    a.field->Owner().SetActive(true);
    a.field->Focus();
    EXPECT_FALSE(a.field->IsFocused());
}

TEST_F(TextFieldFixture, TheCaretBlinksOnRealTimeEvenWhilePaused) {
    auto [field, text, placeholder] = MakeField();
    field->SetText("abc");
    field->Focus();
    engine.SetTimeScale(0);
    Step(0.1);
    // The label's caret is a character index, 3 being the place after abc; -1 means that none is
    // drawn.
    EXPECT_EQ(text->Caret(), 3);
    // The clock is now 0.6 seconds on while scaled time has stood still, so a blink counted in
    // scaled time would still show the caret.
    Step(0.5);
    EXPECT_EQ(text->Caret(), -1);
    Type("d");  // typing shows the caret at once, after the new character
    Step(0.05);
    EXPECT_EQ(text->Caret(), 4);
    field->EndEdit();
    EXPECT_EQ(text->Caret(), -1);
}

TEST_F(TextFieldFixture, TemplatesSetUpLabelsAndFields) {
    // The template names its component types as strings, so they are registered before it is
    // instantiated.
    RegisterTextComponents();
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("tilvaro-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read. The values of textLabel and placeholder are the names of the child
    // objects that hold the labels.
    std::ofstream(root / "templates" / "NameField.json") << R"({
        "name": "NameField",
        "components": { "TextField": { "textLabel": "Text", "placeholder": "Hint", "text": "Bao <b>",
                                       "characterLimit": 12, "contentType": "Password" } },
        "children": [
            { "name": "Text", "components": { "Label": { "fontSize": 44, "alignment": "Left",
                "verticalAlignment": "Bottom", "language": "Vietnamese", "overflow": "Ellipsis",
                "outlineWidth": 3, "outlineColor": "#2b1d2e", "wrap": false } } },
            { "name": "Hint", "components": { "Label": { "text": "<color=#ffc233>Name</color>" } } }
        ]
    })";
    Resources& resources = engine.AddService<Resources>(root, root);
    Templates& templates = engine.AddService<Templates>(resources);
    SceneObject* made = templates.Instantiate("NameField");
    // Removed before the first assertion that can leave the test, so a failure there does not
    // leave the folder behind.
    std::filesystem::remove_all(root);
    ASSERT_NE(made, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(templates.Errors().empty()) << templates.Errors().front();
    auto* field = made->GetComponent<TextField>();
    auto* text = made->Find("Text")->GetComponent<Label>();
    ASSERT_TRUE(field && text);
    EXPECT_EQ(field->Text(), "Bao <b>");
    EXPECT_EQ(field->CharacterLimit(), 12);
    // Seven dots for the seven characters of the text, as the tag in it counts as plain
    // characters.
    EXPECT_EQ(text->Text(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_FALSE(made->Find("Hint")->GetComponent<Label>()->Enabled());
    // Fields read from the template reach the layout.
    const TextLayout& layout = text->LayoutFor({1000, 200});
    EXPECT_EQ(layout.size, 44);
    EXPECT_FLOAT_EQ(layout.lines[0].left, 0);
    // The baseline is measured down from the top, so bottom alignment puts it in the last 50 of
    // the 200 units.
    EXPECT_GT(layout.lines[0].baseline, 150);
}
