#pragma once

#include <optional>

#include "frame/flow/level_map.h"
#include "frame/game_mode.h"

namespace bw {

/// The content file of a level: "levels/Block/Level 12.yaml".
std::string LevelPath(GameMode mode, int level);

/// Asks for the pictures of a level built out of sight as it will show once set up: what it shows now, and
/// its layout, the first child, which the set-up copies and shows even where the file has it hidden, as a
/// teaser's.
void MakeLevelAhead(const LevelMap& map);

/// Owns the one loaded level, as its child, and keeps it for a replay.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    Ref<LevelMap> selectedLevelMap;
    int currentLevel = 0;
    std::optional<GameMode> currentMode;
    /// How many levels each mode has, in the order of GameMode. A mode without an entry has none.
    List<int> totalLevels{275, 70, 70, 60, 60};

    static void Describe(Schema<LevelManager>& s);
    void OnCreate() override;

    int GetTotalLevel(GameMode mode) const;

    /// Builds the level out of sight, ready for `SetUp`. False, with the reason in the log and in
    /// `LoadError`, when its file is missing or broken.
    bool Preload(int level, GameMode mode);
    const std::string& LoadError() const { return loadError_; }
    /// The same for a level that the player may go on to, so that its pictures can be made ahead: a
    /// missing or broken one is left for `Preload` to report, when it is asked for. The level, or null.
    Ref<LevelMap> PreloadAhead(int level, GameMode mode);
    /// The level built out of sight, if any.
    Ref<LevelMap> Preloaded() const { return preloaded_; }
    /// While a level is being built, its mode: what it is built in is dressed for that mode, so that a level
    /// built out of sight is made ahead in the look that it will show.
    static std::optional<GameMode> ModeBeingBuilt() { return building_; }

    /// Makes the level the current one and starts an attempt. When it cannot be loaded nothing changes.
    bool SetUp(int level, GameMode mode);

private:
    bool IsCurrent(int level, GameMode mode) const;
    /// False, with the reason in `LoadError` when `report` is set, if the level cannot be built.
    bool Load(int level, GameMode mode, bool report);

    static inline std::optional<GameMode> building_;
    Ref<LevelMap> preloaded_;
    std::string preloadedPath_;
    std::string loadError_;
};

}  // namespace bw
