#include "frame/flow/game_loader.h"

#include "engine/content/warm_up.h"
#include "engine/device/prefs.h"
#include "engine/render/text/typeface.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localize/localization.h"

namespace bw {
namespace {

constexpr float kCaptionStep = 0.15f;
constexpr float kFirstPictureSeconds = 0.1f;
constexpr float kFillSeconds = 2;
constexpr float kFillWhenBuilt = 0.45f;
constexpr float kFullSeconds = 0.3f;
// Of each frame while the bar fills, spent reading ahead what levels would otherwise parse as they set up.
constexpr double kWarmUpSeconds = 0.004;

// The saved language's own script, when it has one, is opened while the bar fills, so that the home screen
// does not wait for it. The language itself is switched to by the interface as it starts.
void OpenTypefaceAhead() {
    const LanguageInfo* saved =
        LocalizationConfig::Of(GameContent()).Find(Prefs::GetString("Language", "en"));
    if (saved && saved->DefaultFont != Font::Latin) Typeface::Of(saved->DefaultFont);
}

}  // namespace

BW_COMPONENT(GameLoader);

void GameLoader::Describe(Schema<GameLoader>& s) {
    s.Required("text", &GameLoader::text);
    s.Required("loadingBar", &GameLoader::loadingBar);
}

void GameLoader::Start() {
    StartSequence(DoCaption());
    StartSequence(DoLoad());
}

Sequence GameLoader::DoCaption() {
    static constexpr size_t kDots[] = {0, 1, 2, 3, 2, 1};
    while (true) {
        for (const size_t dots : kDots) {
            text->text = "LOADING" + std::string(dots, '.');
            co_await Seconds(kCaptionStep);
        }
    }
}

Sequence GameLoader::DoLoad() {
    loadingBar->fillAmount = 0;
    co_await Seconds(kFirstPictureSeconds);
    OpenTypefaceAhead();
    Scenes::Prepare("main");
    ContentWarmUp warmUp(GameContent());
    for (float timer = 0; timer < kFillSeconds; timer += Time::Delta()) {
        loadingBar->fillAmount = Lerp(kFillWhenBuilt, 1, timer / kFillSeconds);
        warmUp.Step(kWarmUpSeconds);
        co_await NextFrame();
    }
    loadingBar->fillAmount = 1;
    co_await Seconds(kFullSeconds);
    Scenes::Activate();
    isLoaded = true;
}

}  // namespace bw
