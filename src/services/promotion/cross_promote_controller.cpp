/*
 * Start loads the list of promoted apps, begins downloading their pictures and checks the
 * connection. SetUp offers one of those apps when the game seems offline and no interstitial is
 * loaded, going by the show and click counts in Prefs. The downloads and the connection check both
 * write `isConnected`, so it holds the result of whichever finished last.
 */
#include "services/promotion/cross_promote_controller.h"

#include "engine/device/prefs.h"
#include "engine/render/picture_file.h"
#include "services/ads/master_ads_controller.h"
#include "services/master_control.h"
#include "services/promotion/ad_inter_panel.h"
#include "services/support/data_files.h"
#include "services/support/service_settings.h"
#include "services/support/web.h"

namespace bw {
namespace {

constexpr int kShowsUntilClicked = 5;
constexpr int kShowsOnceClicked = 2;
constexpr size_t kMaxProbeBytes = 4 * 1024 * 1024;

}  // namespace

BW_COMPONENT(CrossPromoteController);

void CrossPromoteController::Describe(Schema<CrossPromoteController>& s) {
    s.Optional("defaultData", &CrossPromoteController::defaultData);
    s.Optional("defaultAdAssets", &CrossPromoteController::defaultAdAssets);
    s.Required("demoButton", &CrossPromoteController::demoButton);
    s.Method("SetUp", &CrossPromoteController::SetUp);
}

void CrossPromoteController::Start() {
    Instance = this;
    demoButton->SetActive(true);
    Init();
    StartSequence(DoCheckInternet());
}

void CrossPromoteController::Init() {
    // Init may be called again without reloading the list or starting a second download.
    if (std::exchange(isInit_, true)) return;
    const std::string saved = Prefs::GetString("GameID");
    std::optional<GameList> list = GameList::Parse(saved);
    // Having nothing saved is normal and passes without a warning.
    if (!list && !saved.empty()) LogWarning("Ignoring the unreadable list of promoted apps");
    // The saved list wins over the built-in one; if neither can be parsed, the list is empty and
    // nothing is offered.
    if (!list) list = GameList::Parse(defaultData);
    game = list.value_or(GameList());
    StartSequence(DoDownload());
}

void CrossPromoteController::SetUp() {
    if (isConnected || MasterControl::Instance->adsController->currentLoadedInterstitialCtr) return;
    if (!AdInterPanel::Instance) return;
    // The first pass fails when every app has used up its showings, is installed or has no
    // picture. Clearing the counts cures only the first of these, so the second pass may also show
    // nothing, and there is no third.
    if (!OfferFirstEligible()) {
        for (const GameData& app : game.list) {
            Prefs::SetInt(app.ClickCountKey(), 0);
            Prefs::SetInt(app.ShowCountKey(), 0);
        }
        OfferFirstEligible();
    }
    // Runs after the offer, so its result serves the next call and not this one.
    StartSequence(DoCheckInternet());
}

bool CrossPromoteController::OfferFirstEligible() {
    for (const GameData& app : game.list) {
        // An app without a click is shown at counts 0 to 4, five times in all. A click lowers the
        // limit to two, so an app clicked on its third showing is passed over from then on.
        const int allowance =
            Prefs::GetInt(app.ClickCountKey()) == 0 ? kShowsUntilClicked : kShowsOnceClicked;
        if (Prefs::GetInt(app.ShowCountKey()) >= allowance) continue;
        if (MasterControl::Instance->CheckAppInstallation(app.package)) continue;
        // The panel counts the showing itself, and refuses an app without a picture, in which case
        // the search moves on. List order decides among the eligible.
        if (AdInterPanel::Instance->SetUp(app)) return true;
    }
    return false;
}

Sequence CrossPromoteController::DoCheckInternet() {
    const List<std::string>& addresses = ServiceSettings::Get().probeAddresses;
    // With no address to ask, nothing proves a connection.
    if (addresses.empty()) {
        isConnected = false;
        co_return;
    }
    // Only the first address is asked, and the size limit keeps the answer from growing without
    // bound.
    const WebRequest request{.address = addresses.front(), .maxBytes = kMaxProbeBytes};
    WebResult result;
    co_await FetchFromWeb(request, result);
    isConnected = result.Succeeded();
}

Sequence CrossPromoteController::DoDownload() {
    for (int i = 0; i < game.list.Count(); ++i) {
        // This reference is held across the wait below, so the list must not be replaced or
        // resized while the downloads run.
        const GameData& app = game.list[i];
        Log("{}: {} {}", i, app.package, app.url);
        // An app without a picture address can still be offered with its built-in sprite.
        if (app.url.empty()) continue;
        // The same limit applies when the panel reads the file back, so a picture that was
        // accepted here is not too large there.
        const WebRequest request{.address = app.url, .maxBytes = AdInterPanel::kMaxPictureBytes};
        WebResult result;
        co_await FetchFromWeb(request, result);
        isConnected = result.Succeeded();
        if (!isConnected) {
            LogWarning("No picture for {}: {}", app.package, result.error);
            // One failure ends the whole run and leaves the later apps untried. Files written
            // earlier stay in place.
            co_return;
        }
        // A sign-in page in place of the picture must not replace a good one.
        if (IsAcceptablePicture(result.body)) {
            WriteDataFile(app.PictureFile(), result.body);
        } else {
            LogWarning("No picture for {}: the answer is not a PNG or JPEG of a sensible size", app.package);
        }
    }
}

}  // namespace bw
