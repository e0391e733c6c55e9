/*
 * Puts a tiny level and a scripted service hub into the real game, so that its rules can be tested
 * quickly. The shared content is built once, with the same level text for every number in every
 * mode, and each fixture plays on it. A tap on one of the level's three boxes reaches
 * FixtureEnding, which ends the map through Finish or Lose, and the map tells the GameController.
 */
#include "support/frame_fixture.h"

#include "driver/target.h"
#include "engine/render/text_drawable.h"

namespace bw {
namespace {

class FixtureHero : public LevelActor {};

/// Reports at once, as a brain teaser's map does, and has a hero, as a pin-pull map does.
class FixtureMap : public LevelMap {
public:
    void SetUp(int number) override {
        Clean();
        isFinished = false;
        LevelMap::SetUp(number);
        Attach();
        // The hero is looked up last, once the base class has set the level up; both fields point
        // to the same figure.
        torvik = zoomInCharacter = content->GetComponentInChildren<FixtureHero>();
    }
    void Finish() override {
        // The flag is shared with Lose, so the level reports one ending however often the boxes
        // are tapped, until SetUp clears it.
        if (!std::exchange(isFinished, true)) GameController::Instance->FinishLevel();
    }
    void Lose() override {
        if (!std::exchange(isFinished, true)) GameController::Instance->GameOver();
    }
    GoalFlags Goals() const override { return {.isGoblin = true, .isChest = true}; }
};

/// Ends the level in the way that its name says.
class FixtureEnding : public Component {
public:
    void OnPointerPress(const Pointer&) override {
        if (Owner().name == "Win") return CurrentMap()->Finish();
        // Set before Lose, which reports to the controller at once. Any name but "Win" and "Die"
        // counts as a plain failure.
        CurrentMap()->torvik->isDead = Owner().name == "Die";
        CurrentMap()->Lose();
    }
};

BW_COMPONENT(FixtureHero);
BW_COMPONENT(FixtureMap);
BW_COMPONENT(FixtureEnding);

// The boxes are 1.5 apart and 1 wide, so a tap hits one at most. Their names are what
// FixtureEnding compares.
constexpr const char* kLevel = R"(
FixtureMap: {}
children:
  - name: Layout
    children:
      - {name: Dynamic, children: [{name: Figure, at: [1, -2], FixtureHero: {}}]}
      - {name: Win, at: [-1.5, 0], BoxCollider: {size: 1}, FixtureEnding: {}}
      - {name: Die, at: [0, 0], BoxCollider: {size: 1}, FixtureEnding: {}}
      - {name: Fail, at: [1.5, 0], BoxCollider: {size: 1}, FixtureEnding: {}}
)";

// One total for each mode, in the order of GameMode. The level files and the LevelManager both
// take their numbers from here and so agree.
constexpr int kTotals[kModeCount] = {275, 60, 60, 50, 50, 30};

}  // namespace

BW_COMPONENT(ScriptedHub);

void ScriptedHub::OnCreate() {
    KeepAcrossScenes(Owner());
}

void ScriptedHub::ShowRewardedAd(std::function<void(bool)> callback) {
    ++videos;
    pending_ = std::move(callback);
}

void ScriptedHub::EndVideo(bool rewarded) {
    ASSERT_TRUE(pending_) << "no video was asked for";
    // A rewarded video uses the callback up; an unrewarded one leaves it, so the test may end the
    // same video again. It is taken out before the call because the callback may ask for the next
    // video, which must not be wiped.
    const std::function<void(bool)> callback = rewarded ? std::exchange(pending_, nullptr) : pending_;
    callback(rewarded);
}

Content& FrameFixture::SharedContent() {
    static Content content = [] {
        Content made(platform::ContentFolders());
        made.AddFile("scenes/loading.yaml", "children: [{ScriptedHub: {}}, {use: frame/loading_screen}]");
        for (int mode = 0; mode < kModeCount; ++mode) {
            for (int level = 1; level <= kTotals[mode]; ++level)
                made.AddFile(LevelPath(static_cast<GameMode>(mode), level), kLevel);
        }
        return made;
    }();
    return content;
}

FrameFixture::FrameFixture() {
    // However many levels are shipped, the rules are tested against the full game.
    playtest.afterTick = [this] {
        // Runs after every tick but acts once for each new LevelManager, so the totals are set
        // again when the game makes another.
        if (!LevelManager::Instance || LevelManager::Instance == configured_) return;
        configured_ = LevelManager::Instance;
        configured_->totalLevels.assign(std::begin(kTotals), std::end(kTotals));
    };
}

void FrameFixture::Win(const std::string& level) {
    Play("level " + level + "\n tap Win\n wait 2");
}

void FrameFixture::ClearCampaignUpTo(int level) {
    // Clearing 3 levels saves 4 as the unlocked one and a record for each of 1 to 3.
    Play(fmt::format("pref int TotalUnlockedLevel_Block {}", level + 1));
    for (int n = 1; n <= level; ++n) Play(fmt::format("pref string Stats_{}_Block 31", n));
}

std::string FrameFixture::Where() {
    // Home with a level still running is a state of its own, so a test that expects plain "home"
    // fails with a telling text.
    if (FindShown("Home/PlayNow")) return Flow().IsInLevel() ? "a level under home" : "home";
    return LevelName({Flow().currentMode, Flow().currentLevel});
}

std::string FrameFixture::TextOf(const std::string& name) {
    // The text must be on screen, as the result of the search is used unchecked.
    return FindShown(name)->GetComponent<TextDrawable>()->text;
}

}  // namespace bw
