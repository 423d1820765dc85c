/*
 * Spawns objects from JSON templates and checks both the merged result and the errors for faulty
 * input. Templates are written to the fixture's content folder first, since they are looked up
 * there by name. The first test reads the finished objects back, while the second loads one faulty
 * template after another and compares the messages.
 */
#include "engine/scene/Probe.h"

namespace tapgrove {
namespace {

using testing::HasSubstr;
using ContentTest = OwnContentTest;

TEST_F(ContentTest, TemplatesNestAndAnInstanceOverridesThem)
{
    content.Write("templates/Leaf.json",
                  R"({"name": "Leaf", "components": {"Probe": {"number": 1, "mood": "Cross"}}})");
    content.Write("templates/Twig.json", R"({"name": "Twig", // A comment.
        "components": {"Probe": {"other": "Leaf"}}, "children": [{"template": "Leaf"}]})");
    // Plain keeps the templates' values. Changed reaches into the nested Leaf and replaces its
    // number alone, so the mood stays Cross. Bare removes the inherited Probe with null, and its
    // Bud joins the inherited Leaf instead of replacing it, which makes two children.
    SceneObject& tree = Content::Spawn(R"({"name": "Tree", "children": [
        {"template": "Twig", "name": "Plain"},
        {"template": "Twig", "name": "Changed", "overrides": {"Leaf": {"components": {"Probe": {"number": 2}}}}},
        {"template": "Twig", "name": "Bare", "components": {"Probe": null}, "children": [{"name": "Bud"}]}]})");

    // Goes through the twig's own reference, so it also proves that "Leaf" was resolved to a Probe
    // within that instance.
    const auto leafOf = [&](const char* twig) -> const Probe& { return *tree.FindChild(twig)->Get<Probe>()->other; };
    EXPECT_EQ(leafOf("Plain").number, 1);
    EXPECT_EQ(leafOf("Changed").number, 2);
    EXPECT_EQ(leafOf("Changed").mood, Probe::Mood::Cross);
    EXPECT_FALSE(tree.FindChild("Bare")->Get<Probe>());
    EXPECT_EQ(tree.FindChild("Bare")->Children().size(), 2u);
}

TEST_F(ContentTest, AFaultNamesTheFileTheObjectAndTheField)
{
    struct Case {
        const char* members;
        const char* error;
    };
    // Each error is only a part of the message. The cases cover unknown names, wrong types and
    // ranges, references that match nothing or two objects, a template that contains itself, and
    // broken JSON.
    const Case cases[] = {
        {R"("components": {"Probe": {"numbr": 1}})", "object A, field components.Probe.numbr: unknown field"},
        {R"("components": {"Prob": {}})", "object A, field components.Prob: unknown component type"},
        {R"("components": {"Probe": {"number": "1"}})", "number: expected a whole number"},
        {R"("components": {"Probe": {"number": 10}})", "number: must be at most 9"},
        {R"("components": {"Probe": {"mood": "Glad"}})", "mood: \"Glad\" is not one of Calm, Cross"},
        {R"("components": {"Probe": {"other": "B"}}, "children": [{"name": "B"}])", "other: no Probe is named \"B\""},
        {R"("components": {"Probe": {"others": ["B"]}}, "children": [{"name": "B"}, {"name": "B"}])",
         "others[0]: \"B\" could mean"},
        {R"("components": {"Probe": {"source": "Lost"}})", "templates/Lost.json: the file cannot be read"},
        {R"("tag": "Bush")", "field tag: \"Bush\" is not one of Tree"},
        {R"("postion": [0, 0])", "field postion: unknown field"},
        {R"("children": [{"template": "Faulty"}])", "templates/Faulty.json contains itself"},
        {R"("overrides": {"B": {}})", "there is no \"B\" to override"},
        {R"("size": )", "parse error"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file, so a load must not reuse an earlier result. The
        // last case stays behind as the faulty template that CheckAll counts.
        content.Write("templates/Faulty.json", std::string(R"({"name": "A", )") + c.members + "}");
        EXPECT_THAT(
            [] { Content::LoadTemplate("Faulty"); },
            testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("templates/Faulty.json"), HasSubstr(c.error))));
    }
    // Both scenes are missing, and the template is faulty.
    EXPECT_EQ(Content::CheckAll().size(), 3u);
}

} // namespace
} // namespace tapgrove
