/*
 * Moves a run between the live managers and the save file. SaveGame captures the records, replaces
 * the file and then notes the scene and time in the preferences. Loading takes two stages:
 * TryQueueLoad parses, checks and tames the file and parks it in LoadQueue, and when the awaited
 * scene has loaded, a helper object waits a frame and calls ApplyLoadedGame. The caller loads the
 * scene itself, between the two stages. The pending flag spans both, and a weapon record can wait
 * longer still, until a weapon manager asks for it.
 */
#include "game/match/save/SaveGameManager.h"

#include "engine/core/AppLocal.h"
#include "engine/platform/Application.h"
#include "engine/platform/Dates.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/match/save/SaveChecks.h"
#include "game/match/save/SaveFormat.h"
#include "game/match/waves/WaveManager.h"
#include "game/match/world/EnvironmentRandomSpawner.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/weapons/WeaponManager.h"

namespace tapgrove {
namespace {

constexpr std::string_view LastScenePrefKey = "Save_LastScene";
constexpr std::string_view LastTimePrefKey = "Save_LastTime";

std::string SavePath()
{
    return Files::Join(Application::DataFolder(), "save.json");
}

/// Applies a saved game a frame after its scene has loaded, when everything in that scene has started.
class SaveCarrier : public Component {
public:
    // Takes the data by value, so that the routine owns it after the queue has been emptied.
    Routine Deliver(GameSaveData data)
    {
        co_await NextFrame();
        Owner().Destroy();
        SaveGameManager::ApplyLoadedGame(data);
    }
};

/// A saved game on its way from the file to its scene.
struct LoadQueue : Object {
    // Listening starts when the queue is created, so it must exist before the scene that it waits
    // for has loaded.
    LoadQueue() { Scene::Loaded().Add(this, &LoadQueue::HandleSceneLoaded); }

    void HandleSceneLoaded(const std::string& loadedScene)
    {
        // An empty scene name accepts whichever scene loads next; otherwise the data waits through
        // other scenes until the named one comes.
        if (!data || (!sceneName.empty() && sceneName != loadedScene))
            return;
        SceneObject& object = SceneObject::Create("SaveGameApplyHelper");
        // The helper has to outlive a further scene change during the frame that it waits.
        object.KeepAcrossScenes();
        SaveCarrier& carrier = object.Add<SaveCarrier>();
        // The exchange empties the queue, so a later load of the same scene does not deliver the
        // save twice.
        carrier.StartRoutine(carrier.Deliver(*std::exchange(data, {})));
        sceneName.clear();
    }

    std::optional<GameSaveData> data;
    std::string sceneName;
    // Not the same as having data: it stays true for the frame in which the helper already holds
    // the data.
    bool pending = false;
    std::optional<WeaponData> weapon;
};

} // namespace

// Asks each manager for its part. One that does not exist leaves its record absent, which is
// written to the file as defaults.
GameSaveData SaveGameManager::Capture()
{
    GameSaveData data{.timestampUtc = Dates::UtcNow(), .lastScene = Scene::Name()};

    const HumanManager* run = HumanManager::Instance();
    if (run)
        data.human = HumanData{run->CurrentRound(), run->RoundsCompleted()};
    // While a load is pending, the humans in the scene are not yet the saved ones, so none are
    // recorded.
    if (run && !IsLoadPending())
        data.humans = run->CaptureHumanStates();
    // The run's own wave manager comes first, and the scene is searched only without one. Both
    // wavesSpawned and currentWaveNumber get the number of waves spawned.
    if (const WaveManager* waves = run && run->GetWaveManager() ? run->GetWaveManager() : Scene::Find<WaveManager>())
        data.wave =
            WaveData{waves->WavesSpawned(), waves->TotalWaves(), waves->IsBossWaveActive(), waves->WavesSpawned()};

    if (const WeaponManager* weapons = WeaponManager::Instance()) {
        const WeaponDefinition* weapon = WeaponManager::CurrentWeapon();
        data.weapon = WeaponData{weapon ? weapon->WeaponId() : "", weapons->GetUnlockedWeaponIdsSnapshot()};
    }
    if (const ShopManager* wallet = ShopManager::Instance())
        data.shop = ShopData{wallet->Coins()};
    if (const ClickManager* clicks = ClickManager::Instance())
        data.click = ClickData{clicks->Remaining(), clicks->NightRestoreAmount(), clicks->InitialClicks(),
                               clicks->BaseInitialClicks(), clicks->AdditionalClickCap()};
    if (const SkillManager* skills = SkillManager::Instance())
        data.skills = skills->CaptureSaveData();
    if (const EnhancementManager* enhancements = EnhancementManager::Instance())
        data.enhancements = enhancements->CaptureSaveData();
    if (const auto* world = Scene::Find<EnvironmentRandomSpawner>())
        data.environment = world->CaptureState();
    return data;
}

void SaveGameManager::SaveGame()
{
    // A finished run has nothing to come back to; Continue keeps its last wave.
    if (const HumanManager* run = HumanManager::Instance(); run && run->IsResultShown())
        return;
    Log::Guarded([] {
        const GameSaveData data = Capture();
        // The file comes before the preferences, so a failed write leaves them pointing at the
        // previous save.
        Files::Replace(SavePath(), SaveFormat::Write(data));
        if (data.lastScene.empty())
            return;
        Prefs::SetString(LastScenePrefKey, data.lastScene);
        Prefs::SetString(LastTimePrefKey, Dates::Iso8601(data.timestampUtc));
        Prefs::Save();
    });
}

bool SaveGameManager::HasSave()
{
    // Asks the preference, not the file, so it can be true when TryQueueLoad finds no file.
    return Prefs::Has(LastScenePrefKey);
}

std::string SaveGameManager::GetLastSavedScene()
{
    return Prefs::GetString(LastScenePrefKey);
}

bool SaveGameManager::TryQueueLoad()
{
    if (!Files::Exists(SavePath()))
        return false;
    try {
        // Nothing is queued until parsing and checking have succeeded; an exception on the way
        // leaves the queue as it was.
        GameSaveData data = SaveFormat::Parse(Files::Read(SavePath()));
        const std::string scene = data.lastScene.empty() ? GetLastSavedScene() : data.lastScene;
        SaveChecks::RequirePlayable(data, scene);
        // Continue goes by the preference, which lags behind when the app was killed between the two writes.
        if (!data.lastScene.empty())
            Prefs::SetString(LastScenePrefKey, scene);
        SaveChecks::TameAbsurdValues(data);
        // Another version is only reported. Loading goes on, with defaults for the keys that the
        // file lacks.
        if (data.saveVersion != SaveVersion)
            Log::Warning("Save version mismatch. Expected {}, got {}.", SaveVersion, data.saveVersion);

        LoadQueue& queue = AppLocal<LoadQueue>();
        queue.data = std::move(data);
        queue.sceneName = scene;
        queue.pending = true;
        return true;
    } catch (const std::exception& error) {
        Log::Error("The saved game cannot be continued: {}.", error.what());
        return false;
    }
}

void SaveGameManager::SetQueuedSceneName(std::string_view name)
{
    if (!name.empty())
        AppLocal<LoadQueue>().sceneName = name;
}

// The scene name may stay, since HandleSceneLoaded does nothing without data and the next
// TryQueueLoad overwrites the name.
void SaveGameManager::CancelQueuedLoad()
{
    LoadQueue& queue = AppLocal<LoadQueue>();
    queue.data.reset();
    queue.pending = false;
}

bool SaveGameManager::IsLoadPending()
{
    return AppLocal<LoadQueue>().pending;
}

// Applies a record only if both it and its manager exist, so a partial save changes just the parts
// it holds. The run comes last, after weapon, coins, skills, enhancements, clicks and world.
void SaveGameManager::ApplyLoadedGame(const GameSaveData& data)
{
    AppLocal<LoadQueue>().pending = false;
    // The record is parked first and taken straight back if a weapon manager exists. Otherwise it
    // waits for a later call to ApplyPendingWeaponData.
    AppLocal<LoadQueue>().weapon = data.weapon;
    if (const Ref<WeaponManager> weapons = WeaponManager::Instance())
        ApplyPendingWeaponData(*weapons);

    if (const Ref<ShopManager> wallet = ShopManager::Instance(); wallet && data.shop)
        wallet->ApplySaveData(data.shop->coins);
    if (const Ref<SkillManager> skills = SkillManager::Instance(); skills && data.skills)
        skills->RestoreSaveData(*data.skills);
    if (const Ref<EnhancementManager> enhancements = EnhancementManager::Instance(); enhancements && data.enhancements)
        enhancements->RestoreSaveData(*data.enhancements);
    if (const Ref<ClickManager> clicks = ClickManager::Instance(); clicks && data.click)
        clicks->ApplySaveData(*data.click);
    if (auto* world = Scene::Find<EnvironmentRandomSpawner>(); world && data.environment)
        world->RestoreFromState(*data.environment);
    if (auto* backpack = Scene::Find<SkillInventoryPanel>(); backpack && data.skills)
        backpack->RestoreFromSave(*data.skills);

    if (!data.human)
        return;
    const Ref<HumanManager> run = HumanManager::Instance();
    if (!run)
        return Log::Warning("HumanManager instance not found when applying save data.");
    run->ApplySaveData(*data.human, data.wave, data.humans);
    if (data.wave)
        Log::Info("data.wave is {}", data.wave->currentWaveNumber);
}

void SaveGameManager::ApplyPendingWeaponData(WeaponManager& manager)
{
    // Taking the record out of the queue means that it is applied once at most; further calls do
    // nothing.
    if (const std::optional<WeaponData> record = std::exchange(AppLocal<LoadQueue>().weapon, {}))
        manager.ApplySaveData(*record);
}

} // namespace tapgrove
