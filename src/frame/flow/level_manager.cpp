/*
 * Turns a mode and a level number into a content path, builds that level hidden under the manager,
 * and later swaps it in as the one being played. Load fills the single slot preloaded_; Preload
 * enters it with errors reported, PreloadAhead silently. SetUp empties the slot into
 * selectedLevelMap, and a replay of the current level skips the build and only starts a new
 * attempt.
 */
#include "frame/flow/level_manager.h"

#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/render/pictures_ahead.h"

namespace bw {

BW_COMPONENT(LevelManager);

std::string LevelPath(GameMode mode, int level) {
    return fmt::format("levels/{}/Level {}.yaml", EnumName(mode), level);
}

void MakeLevelAhead(const LevelMap& map) {
    Object& root = map.Owner();
    MakePicturesAhead(&root);
    const Ref<Object> layout = map.tempMap ? map.tempMap : root.ChildCount() > 0 ? root.Child(0) : nullptr;
    if (layout && !layout->IsActive()) MakePicturesAhead(layout);
}

void LevelManager::Describe(Schema<LevelManager>& s) {
    s.Optional("totalLevels", &LevelManager::totalLevels).MaxCount(kModeCount);
}

void LevelManager::OnCreate() {
    if (!Instance) Instance = this;
}

int LevelManager::GetTotalLevel(GameMode mode) const {
    // With the default five entries, IQ at index 5 is past the end and gives 0.
    return totalLevels.HasIndex(ModeIndex(mode)) ? totalLevels[ModeIndex(mode)] : 0;
}

bool LevelManager::IsCurrent(int level, GameMode mode) const {
    return selectedLevelMap && currentMode == mode && currentLevel == level;
}

bool LevelManager::Preload(int level, GameMode mode) {
    return Load(level, mode, true);
}

Ref<LevelMap> LevelManager::PreloadAhead(int level, GameMode mode) {
    // The current level is ruled out first: Load returns true for it without touching preloaded_,
    // which may then hold another level or null.
    if (IsCurrent(level, mode) || !GameContent().Exists(LevelPath(mode, level))) return nullptr;
    return Load(level, mode, false) ? preloaded_ : nullptr;
}

bool LevelManager::Load(int level, GameMode mode, bool report) {
    const std::string path = LevelPath(mode, level);
    if (IsCurrent(level, mode) || (preloaded_ && preloadedPath_ == path)) return true;
    if (preloaded_) Destroy(&preloaded_->Owner());
    preloaded_ = nullptr;
    GameContent().Forget(preloadedPath_);  // Or a long sitting would keep every level that it has seen.
    building_ = mode;
    // The destructor clears building_ on every way out, so the mode does not outlast a build that
    // fails.
    const struct Built {
        ~Built() { building_.reset(); }
    } built;
    try {
        const Ref<Object> root = InstantiateHidden(path, &Owner());
        preloaded_ = root->GetComponent<LevelMap>();
        if (!preloaded_) {
            Destroy(root.Get());
            throw ContentError(path + ":1: the root of a level needs a level map");
        }
    } catch (const ContentError& error) {
        if (!report) return false;
        loadError_ = error.what();
        LogError("{}", loadError_);
        return false;
    }
    // Set only on success. After a failure the old path stays, but preloaded_ is null, so the
    // early return cannot match it.
    preloadedPath_ = path;
    return true;
}

bool LevelManager::SetUp(int level, GameMode mode) {
    Log("LEVEL MANAGER: {} {}", level, ModeIndex(mode));
    if (!Preload(level, mode)) return false;
    if (!IsCurrent(level, mode)) {
        if (selectedLevelMap) {
            selectedLevelMap->Deactive();
            Destroy(&selectedLevelMap->Owner());
        }
        // Emptying the slot keeps the next Load from destroying the map that is now being played.
        selectedLevelMap = std::exchange(preloaded_, nullptr);
        currentLevel = level;
        currentMode = mode;
        selectedLevelMap->Init();
        selectedLevelMap->Active();
    }
    selectedLevelMap->SetUp(level);
    selectedLevelMap->Show();
    return true;
}

}  // namespace bw
