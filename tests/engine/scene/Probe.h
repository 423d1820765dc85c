/*
 * Gives the scene and routine tests a shared diary, components that write their life cycle into
 * it, and a fixture with its own content folder. A test lets something happen, takes the diary and
 * compares the entries in order. Taking empties it, so each check covers only what came after the
 * last one.
 */
#pragma once

#include "engine/content/Types.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tapgrove {

/// What the probes and routines of a test did, in order.
struct Diary {
    static void Note(std::string entry) { AppLocal<Diary>().entries.push_back(std::move(entry)); }
    static std::vector<std::string> Take() { return std::exchange(AppLocal<Diary>().entries, {}); }

    std::vector<std::string> entries;
};

/// Notes each of its steps but the per-frame ones, under its object's name.
class Probe : public Component {
public:
    enum class Mood { Calm, Cross };

    // Makes the fields settable from JSON under these names. Between them they cover a number with
    // a range, an enum, single and listed references, a template and a flag.
    static void Describe(Fields<Probe>& fields)
    {
        fields.Add("number", &Probe::number).Range(0, 9);
        fields.Add("mood", &Probe::mood);
        fields.Add("other", &Probe::other);
        fields.Add("others", &Probe::others);
        fields.Add("source", &Probe::source);
        fields.Add("hidesItself", &Probe::hidesItself);
    }

    void OnCreate() override
    {
        Note("create");
        if (hidesItself)
            Owner().SetActive(false);
    }

    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    // Tells an object that goes with its scene from one that was destroyed by itself.
    void OnDestroy() override { Note(Scene::IsUnloading() ? "unload" : "destroy"); }

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> others;
    Template<Probe> source;
    bool hidesItself = false;

private:
    void Note(const std::string& step) const { Diary::Note(Owner().Name() + " " + step); }
};

class EarlyProbe : public Probe {
public:
    // Hides the inherited order, so these steps run before those of a plain Probe, whichever was
    // created first.
    static constexpr int ExecutionOrder = -1;
};

/// An engine whose content is what the test writes.
class OwnContentTest : public EngineTest {
protected:
    OwnContentTest()
    {
        // The restart comes after the files and the new folder are in place, and the component
        // types are then added to the engine that will read the content.
        content.Write("project.json", R"({"scenes": ["First", "Second"], "tags": ["Tree"]})");
        content.Write("text/locales.json", shippedLocales);
        content.Write("text/en/texts.json", "{}");
        content.Write("text/zh-Hans/texts.json", "{}");
        options.contentFolder = content.Path();
        Restart();
        Types::AddComponents<Probe, EarlyProbe>();
    }

    // Read before the constructor's body runs, while Content::PathOf still leads to the shipped
    // content.
    std::string shippedLocales = Files::Read(Content::PathOf("text/locales.json"));
    TemporaryFolder content;
};

} // namespace tapgrove
