/*
 * XML templates and scenes are written into the test's folder, loaded and instantiated, and then
 * judged by the objects and script fields that result. SampleButton is the shared part, which the
 * tests include with different parameters and overrides; Make writes the outer template around it.
 * Sign records what it could see when it was created, which shows whether fields and handles were
 * filled before that callback. The last test follows whole scenes through loading and unloading,
 * with SceneManager::Update carrying out the asynchronous steps.
 */
#include "platform/core/Error.h"
#include "platform/resources/Palette.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/ScriptFields.h"
#include "support/ProcessTest.h"

namespace Sample {

struct Prize {
    int32_t coins = 0;
    Handle<Transform> spot;

    void Bind(Fields& fields) { BIND(coins, spot); }
};

struct Sign final : Script {
    std::string text, textWhenCreated;
    Color tint;
    Handle<Sign> label;
    std::vector<Prize> prizes;

    void Bind(Fields& fields) override { BIND(text, tint, label, prizes); }
    // Reads through the label where there is one, so the recorded text proves that the handle and
    // the label's own text were both set by then. It stays empty while the script has not been
    // created.
    void OnCreated() override { textWhenCreated = label ? label->text : text; }
};

} // namespace Sample

REGISTER_SCRIPT(Sample::Sign);

namespace {

using Sample::Sign;

class TemplateTest : public ProcessTest {
protected:
    TemplateTest() {
        Resources::AddFolder(folder());
        // The parameters here are defaults that an include may replace: caption="Yes" turns
        // "[{caption}]" into "[Yes]". No attribute sets the label field; it is filled from the
        // object of the same name.
        WriteFile("templates/parts/SampleButton.xml", R"(
            <Object scale="2">
              <Parameters caption="None" face="$Go"/>
              <Sample.Sign text="button" tint="{face}"/>
              <Object name="label"><Sample.Sign text="[{caption}]"/></Object>
              <Object name="Slot"><Object name="Spare"/></Object>
            </Object>)");
    }

    // Overwrites the same file on each call, so one test can try many texts. The root object takes
    // the template's name, which is why paths begin with "Sample".
    SceneObject& Make(std::string_view xml) {
        WriteFile("templates/Sample.xml", xml);
        return Template::Load("Sample")->Instantiate();
    }
};

TEST_F(TemplateTest, EachIncludeGetsItsOwnParametersAndObjects) {
    Make(R"(<Object layer="4">
              <Include template="SampleButton" name="Yes" caption="Yes" position="1 0 0"/>
              <Include template="SampleButton" name="No" caption="No" face="$Warning 0.5" layer="5"/>
            </Object>)");
    const Handle<Sign> yes = Scenes::Find("Sample/Yes")->Get<Sign>(), no = Scenes::Find("Sample/No")->Get<Sign>();

    EXPECT_EQ(yes->textWhenCreated, "[Yes]");
    EXPECT_EQ(no->textWhenCreated, "[No]");
    EXPECT_EQ(yes->tint, Palette::Get("Go"));
    EXPECT_EQ(no->tint, Palette::Get("Warning") * (Color{1, 1, 1, 0.5f}));
    // The part's scale of 2 and the include's position combine: 2 * 1 + 1 = 3 on x, and 2 on the
    // other axes.
    EXPECT_EQ(yes->transform().TransformPoint({1, 1, 1}), Vector3(3, 2, 2));
    // The label sets no layer itself: it inherits 4 from the outer object, or 5 where the include
    // gives its own.
    EXPECT_EQ(yes->label->gameObject().layer(), 4);
    EXPECT_EQ(no->label->gameObject().layer(), 5);
}

TEST_F(TemplateTest, OverridesReachFieldsObjectsAndSlots) {
    const SceneObject& root = Make(R"(
        <Include template="SampleButton">
          <Sample.Sign><prizes><Item coins="3"/><Item coins="7" spot="Slot/Extra"/></prizes></Sample.Sign>
          <Override object="label" active="false"><Sample.Sign text="changed"/></Override>
          <Override object="Slot"><Object name="Extra"/></Override>
          <Remove object="Spare"/>
        </Include>)");
    const Handle<Sign> sign = root.Get<Sign>();

    // An override changes only what it names, so the text from the part remains although the
    // prizes were replaced.
    EXPECT_EQ(sign->text, "button");
    EXPECT_EQ(sign->label->text, "changed");
    // The label was made inactive, so OnCreated has not run, although its fields are already
    // filled.
    EXPECT_EQ(sign->label->textWhenCreated, "");
    ASSERT_EQ(sign->prizes.size(), 2u);
    EXPECT_EQ(sign->prizes[1].coins, 7);
    EXPECT_EQ(sign->prizes[1].spot->gameObject().path(), "Sample/Slot/Extra");
    // Extra is the first child because Spare was removed; otherwise Spare would stand before it.
    EXPECT_EQ(sign->prizes[1].spot->siblingIndex(), 0);
}

TEST_F(TemplateTest, AMistakeNamesItsLineAndLeavesNothingBehind) {
    for (const std::string mistake : {
             "\n<Nonsense/>",
             "\n<Object name=/>",
             "<Sample.Sign text='a'\n colour='#FFF'/>",
             "\n<Sample.Sign label='nobody'/>",
             "<Sample.Sign><prizes>\n<Item coins='many'/></prizes></Sample.Sign>",
             "\n<Object layer='32'/>",
             "\n<Include template='Missing'/>",
             "\n<Include template='Sample'/>",
             "\n<Include template='SampleButton' face='purple'/>",
             "<Include template='SampleButton'>\n<Override object='Missing'/></Include>",
         }) {
        EXPECT_THAT([&] { Make("<Object>\n" + mistake + "\n</Object>"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("Sample.xml:3: ")))
            << mistake;
        // Objects built before the error may still await destruction, so they are flushed before
        // the count.
        Scenes::DestroyPending();
        EXPECT_EQ(Scenes::objectCount(), 0);
    }
}

TEST_F(TemplateTest, AnAdditiveSceneTakesItsObjectsWithIt) {
    WriteFile("scenes/Base.xml", "<Scene><Object name='Board'><Object name='Piece'/></Object></Scene>");
    WriteFile("scenes/World.xml", "<Scene><Object name='Island'/></Scene>");
    SceneManager::LoadScene("Base", LoadSceneMode::Single);
    // Added after Base has loaded, so it acts on World alone and makes that the active scene.
    SceneManager::sceneLoaded().Add(Lifetime::Forever(), [](Scene& scene) { SceneManager::activeScene(scene); });
    SceneManager::sceneUnloaded().Add(Lifetime::Forever(), [](Scene& scene) { Console::Log("{} gone", scene.name()); });

    const auto load = SceneManager::LoadSceneAsync("World", LoadSceneMode::Additive);
    // Nothing is loaded by the call itself; the next Update does the work.
    EXPECT_FALSE(load->isDone() || Scenes::Find("Island"));
    SceneManager::Update();
    EXPECT_TRUE(load->isDone() && Scenes::Find("Island"));

    SceneObject::Create("Effect");
    SceneObject::Create("Canvas").KeepAcrossLoads();
    // Effect belongs to World and goes with it, while Canvas is kept. Piece stays with Base even
    // when it becomes a root while World is active.
    Scenes::Find("Board/Piece")->transform().SetParent(nullptr);
    SceneManager::UnloadSceneAsync("World");
    SceneManager::Update();

    std::vector<std::string> left;
    for (const Transform* root : Scenes::roots())
        left.push_back(root->gameObject().name());
    EXPECT_THAT(left, testing::ElementsAre("Board", "Canvas", "Piece"));
    EXPECT_THAT(logLines, testing::ElementsAre("World gone"));
    EXPECT_EQ(SceneManager::activeScene()->name(), "Base");
}

} // namespace
