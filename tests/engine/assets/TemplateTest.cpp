/*
 * Writes JSON templates to a temporary resource root, instantiates them and checks the object
 * trees that come out. A file is loaded once as a template that never wakes, and each instance is
 * a copy of it whose components do wake. A small behaviour records its Awake and Start calls in a
 * shared trace and can instantiate a further template from its Awake. Bad input is judged by the
 * messages it logs and by what is still built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
// One list shared by all Spawner objects, since a function-local static lives for the whole
// process. SetUp has to clear it, or lines from an earlier test would remain.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Instantiates another template from its Awake, as a screen that builds its own parts does.
class Spawner : public Behaviour {
    ENGINE_COMPONENT(Spawner)
public:
    // Path of the template to build in Awake. Empty builds none, which ends the chain.
    std::string spawn;
    int level = 0;
    Ref<GameObject> spawned;
    Ref<Text> label;
    // The JSON below sets these fields. The field spawned is not among them; Awake fills it in.
    FIELDS(spawn, level, label)

protected:
    void Awake() override {
        // Written before the nested Instantiate, so the outer object's line comes first in the
        // trace. Field values and references are already in place at this point, so the label's
        // text can be read.
        Trace().push_back("Awake " + gameObject()->GetName() + " " + std::to_string(level) +
                          " label=" + (label ? label->text : std::string("none")));
        if (!spawn.empty()) spawned = Template::Instantiate(spawn, transform());
    }
    void Start() override { Trace().push_back("Start " + gameObject()->GetName()); }
};

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Spawner>();
        root = std::filesystem::temp_directory_path() / ("vandrel-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Templates");
        Resources::SetRoot(root);
        // The root folder is named by process id alone, so the tests use the same paths one after
        // another. Without this, a cached template could be served instead of the file just
        // written.
        Template::ClearCache();
        Trace().clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Template::ClearCache();
        Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root / "Templates" / (name + ".json")) << json;
    }
    std::filesystem::path root;
};
}  // namespace

TEST_F(TemplateTest, AwakeOfACopyMayInstantiateAnother) {
    Write("Item", R"({"name": "Item", "components": [{"component": "Spawner", "level": 2}]})");
    Write("Screen", R"({"name": "Screen",
        "components": [{"component": "Spawner", "spawn": "Templates/Item", "level": 1, "label": "title"}],
        "children": [{"name": "title", "components": [{"component": "RectTransform"}, {"component": "Text", "text": "hello"}]}]})");
    GameObject* screen = Template::Instantiate("Templates/Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetName(), "Screen(Clone)");
    auto* spawner = screen->GetComponent<Spawner>();
    ASSERT_TRUE(spawner->spawned);
    EXPECT_EQ(spawner->spawned->GetName(), "Item(Clone)");
    EXPECT_EQ(spawner->spawned->GetParent(), screen);
    // The reference points into the copy, not into the loaded template.
    ASSERT_TRUE(spawner->label);
    EXPECT_EQ(spawner->label->gameObject()->GetParent(), screen);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Awake Screen(Clone) 1 label=hello",
                                                 "Awake Item(Clone) 2 label=none"}));
    Frames(1);
    // Two Awake lines from above plus two Start lines: Start waits for the first frame, Awake does
    // not.
    EXPECT_EQ(Trace().size(), 4u);
    // The loaded template itself never woke.
    EXPECT_FALSE(Template::Load("Templates/Screen")->GetComponent<Spawner>()->spawned);
}

TEST_F(TemplateTest, HierarchyNamesActivityAndPlacement) {
    Write("Dialog", R"({"name": "Dialog", "layer": 5, "position": [1, 2, 3], "scale": [2, 2, 1],
        "children": [
          {"name": "dummy", "active": false, "children": [
            {"name": "btn_ok", "components": [
              {"component": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]},
              {"component": "Image", "color": "#ff000080"},
              {"component": "Button", "targetGraphic": "dummy/btn_ok"}]}]},
          {"name": "window_black_out"}]})");
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* d = Template::Instantiate("Templates/Dialog", parent->transform());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), 5);
    EXPECT_EQ(d->transform()->localPosition(), Vector3(1, 2, 3));  // local placement kept
    // The parent sits at x = 100, so the local 1 becomes 101.
    EXPECT_EQ(d->transform()->position(), Vector3(101, 2, 3));
    Transform* ok = d->transform()->Find("dummy/btn_ok");
    ASSERT_NE(ok, nullptr);
    // Find needs the path from this transform, while FindDeep takes a bare name and searches
    // further down.
    EXPECT_EQ(d->transform()->FindDeep("btn_ok"), ok);  // inactive objects included
    EXPECT_EQ(d->transform()->FindDeep("nothing"), nullptr);
    EXPECT_FALSE(ok->gameObject()->activeInHierarchy());
    EXPECT_NE(dynamic_cast<RectTransform*>(ok), nullptr);
    auto* image = ok->gameObject()->GetComponent<Image>();
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6f);
    // The path "dummy/btn_ok" starts at the template's root, not at the Button that holds it, and
    // is resolved to the component of the fitting type, the Image.
    EXPECT_EQ(ok->gameObject()->GetComponent<Button>()->targetGraphic.Get(), image);

    // To stay at x = 1 under a parent at 100, the copy's local x has to be -99.
    GameObject* world = Template::Instantiate("Templates/Dialog", parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));  // world placement kept
}

TEST_F(TemplateTest, NestedTemplatesTakeOverrides) {
    Write("Button",
          R"({"name": "Button", "components": [{"component": "RectTransform", "sizeDelta": [200, 80]},
        {"component": "Image"}, {"component": "Button"}],
        "children": [{"name": "label", "components": [{"component": "Text", "text": "OK"}]}]})");
    Write("Pair", R"({"name": "Pair", "children": [
        {"template": "Templates/Button", "name": "btn_yes"},
        {"template": "Templates/Button", "name": "btn_no", "active": false,
         "components": [{"component": "RectTransform", "sizeDelta": [120, 80]}]}]})");
    GameObject* pair = Template::Instantiate("Templates/Pair");
    ASSERT_NE(pair, nullptr);
    auto* yes = dynamic_cast<RectTransform*>(pair->transform()->Find("btn_yes"));
    auto* no = dynamic_cast<RectTransform*>(pair->transform()->Find("btn_no"));
    ASSERT_TRUE(yes && no);
    // The override of btn_no works on its own copy, so btn_yes keeps the size from the Button
    // template.
    EXPECT_EQ(yes->sizeDelta, Vector2(200, 80));
    EXPECT_EQ(no->sizeDelta, Vector2(120, 80));
    EXPECT_FALSE(no->gameObject()->activeSelf());
    // An override changes what the nested template already brought and does not build it again:
    // there is still one Button, and the label child is kept.
    EXPECT_EQ(no->gameObject()->GetComponents<Button>().size(), 1u);
    EXPECT_NE(pair->transform()->Find("btn_no/label"), nullptr);
}

TEST_F(TemplateTest, BadTemplatesAreReported) {
    LogCapture log;
    Write("Broken", "{ not json");
    Write("Loop", R"({"name": "Loop", "children": [{"template": "Templates/Loop"}]})");
    Write(
        "Odd",
        R"({"name": "Odd", "components": [{"component": "NoSuchType"}, {"component": "Text", "fontSize": "big",
        "nosuch": 1}, {"component": "Button", "targetGraphic": "missing"}]})");
    EXPECT_EQ(Template::Instantiate("Templates/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("no template Templates/Missing"));
    EXPECT_EQ(Template::Instantiate("Templates/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_EQ(Template::Instantiate("../outside"), nullptr);
    EXPECT_TRUE(log.Contains("refused path"));
    // A template that contains itself stops at the nesting limit.
    EXPECT_NE(Template::Instantiate("Templates/Loop"), nullptr);
    // The levels above the limit are still built and returned, hence the non-null result.
    EXPECT_TRUE(log.Contains("nested too deep"));
    GameObject* odd = Template::Instantiate("Templates/Odd");
    // Faults inside components do not cost the whole object: the unknown type is reported and the
    // rest is built.
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(log.Contains("unknown component type NoSuchType"));
    EXPECT_TRUE(log.Contains("Text.fontSize: value of the wrong kind"));
    EXPECT_TRUE(log.Contains("no field \"nosuch\""));
    EXPECT_TRUE(log.Contains("nothing of the right kind at \"missing\""));
    // The value of the wrong kind was ignored and the default stayed.
    EXPECT_EQ(odd->GetComponent<Text>()->fontSize, 14);
}

TEST_F(TemplateTest, CopiesOfLiveObjectsPointIntoThemselves) {
    GameObject* proto = GameObject::Create("row");
    auto* label = GameObject::Create("label", proto->transform())->AddComponent<Text>();
    auto* spawner = proto->AddComponent<Spawner>();
    spawner->label = label;
    // The label lies inside the copied subtree, so the copy's reference is moved to its own child.
    GameObject* copy = GameObject::Instantiate(*proto);
    auto* copied = copy->GetComponent<Spawner>();
    ASSERT_TRUE(copied->label);
    EXPECT_EQ(copied->label->gameObject()->GetParent(), copy);
    // A reference outside the copied subtree stays as it was.
    auto* outside = GameObject::Create("outside")->AddComponent<Text>();
    spawner->label = outside;
    EXPECT_EQ(GameObject::Instantiate(*proto)->GetComponent<Spawner>()->label.Get(), outside);
}
