/*
 * The first hub to be created survives scene changes and passes the game's requests on to the ads
 * controller, the analytics manager and other services. Creation registers it and starts the
 * search for the fastest host; Start then initialises advertising before analytics and runs the
 * first connection check. Further checks follow whenever the game regains focus. A rewarded
 * request leaves its callback here, and OnRewardedAd or OnFail answers it later.
 */
#include "services/master_control.h"

#include "engine/device/device.h"
#include "engine/device/device_system.h"
#include "frame/flow/controller.h"
#include "frame/launch_options.h"
#include "services/ads/master_ads_controller.h"
#include "services/backends/ad_debugger.h"
#include "services/connectivity.h"
#include "services/facebook_manager.h"
#include "services/fire_base_manager.h"
#include "services/promotion/game_list.h"
#include "services/support/service_settings.h"
#include "services/tracking_consent.h"

namespace bw {
namespace {

constexpr float kCheckDelay = 2;

}  // namespace

BW_COMPONENT(MasterControl);

void MasterControl::Describe(Schema<MasterControl>& s) {
    s.Required("adsController", &MasterControl::adsController);
    s.Required("firebaseManager", &MasterControl::firebaseManager);
    s.Optional("isShowDebugAd", &MasterControl::isShowDebugAd);
}

void MasterControl::OnCreate() {
    if (Instance) {
        Owner().SetActive(false);  // Or its children would start, and register in place of the first hub's.
        Destroy(&Owner());
        return;
    }
    // Registered before anything else is set up, so that a hub created later finds it and removes
    // itself.
    Instance = this;
    KeepAcrossScenes(Owner());
    adsController->masterControl = this;
    isShowDebugAd |= GetSystem<LaunchOptions>().developer;
    // The search goes on in the background and writes into the member; checks made meanwhile use
    // the best host found so far.
    StartSequence(Connectivity::FindBestHost(bestHost_));
}

void MasterControl::Start() {
    Init();
    CheckInternet();
}

void MasterControl::Init() {
    // The flag is read and set in one step on the registered hub, so a repeated call starts
    // neither service twice.
    if (std::exchange(Instance->isInit_, true)) return;
    adsController->Init();
    firebaseManager->Init();
}

void MasterControl::OnAppFocus(bool focused) {
    if (!focused) return;
    Log("---------------------- FOCUS: CHECK INTERNET ");
    CheckInternet();
}

bool MasterControl::HasInternet() {
    if (Connectivity::IsReachable()) return true;
    Log("Error. Check internet connection!");
    return false;
}

void MasterControl::CheckInternet(std::function<void(bool)> action, bool useWaitingUI) {
    StartSequence(DoCheckInternet(std::move(action), useWaitingUI));
}

Sequence MasterControl::DoCheckInternet(std::function<void(bool)> action, bool useWaitingUI) {
    // Real time, so the wait does not depend on the game clock.
    co_await RealSeconds(kCheckDelay);
    std::function<void()> showPleaseWait;
    if (useWaitingUI) {
        // Raised for a slow check, and left for `action` to take down.
        showPleaseWait = [] {
            if (Controller::Instance) Controller::Instance->pleaseWaitPanel->SetActive(true);
        };
    }
    bool connected = false;
    // The host is passed by value, so a search that is still running cannot change it halfway
    // through this check.
    co_await Connectivity::Check(bestHost_, connected, std::move(showPleaseWait));
    // Stored before the call, so `action` already sees the new state in `isConnected`.
    isConnected = connected;
    if (action) action(connected);
}

bool MasterControl::CheckAppInstallation(const std::string& bundleId) const {
    // The name is checked first, and the device is not asked about one that fails.
    return IsPackageName(bundleId) && CurrentDevices().host.IsAppInstalled(bundleId);
}

void MasterControl::OpenStorePageOf(const std::string& package) {
    const std::string& store = ServiceSettings::Get().storeAddress;
    if (store.empty() || !IsPackageName(package)) {
        Log("No store page to open");
        return;
    }
    // The package name is appended as it stands, which is why its form is checked above. An
    // address that already has a "?" gets "&id=", another gets "?id=".
    OpenURL(store + (store.find('?') == std::string::npos ? "?id=" : "&id=") + package);
}

void MasterControl::OpenStorePage() {
    OpenStorePageOf(std::string(Device::AppIdentifier()));
}

void MasterControl::OpenURL(const std::string& link) {
    if (!link.empty()) Device::OpenAddress(link);
}

void MasterControl::ShowRewardedAd(std::function<void(bool)> callback) {
    // One request is held at a time: a new one replaces the callback of an unanswered one, and
    // must be stored before the controller is asked, as the answer comes through it.
    rewardCallBack_ = std::move(callback);
    adsController->ShowRewardedVideo();
}

void MasterControl::OnRewardedAd() {
    // Without a pending request there is nobody to reward; this also makes a second report of the
    // same reward harmless to the game.
    if (!rewardCallBack_) return;
    Log("ON REWARD CALLBACK");
    // Emptied before the call, so a callback that asks for another ad keeps its new request.
    std::exchange(rewardCallBack_, {})(true);
}

void MasterControl::OnFail() {
    // A copy, since the callback may replace itself with a new request.
    if (const auto callback = rewardCallBack_) callback(false);
}

void MasterControl::ShowInterstitialAd(Panel* after) {
    adsController->ShowInterstitial(after);
}

void MasterControl::ShowBanner() {
    adsController->ShowBanner();
}

void MasterControl::HideBanner() {
    adsController->HideBanner();
}

void MasterControl::OnLevelStarted(int level, GameMode mode) {
    // The count of started levels is kept by the ads controller, while the event goes to
    // analytics.
    ++adsController->countGame;
    firebaseManager->LogLevel(level, static_cast<int>(mode));
}

void MasterControl::LogEvent(const std::string& name) {
    firebaseManager->LogEvent(name);
}

void MasterControl::ShareLink() {
    FacebookManager::Instance->ShareLink();
}

void MasterControl::ShowTrackingPopUp() {
    AppTrackingListenner::Instance->ShowPopUp();
}

void MasterControl::ShowAdDebugger() {
    AdDebugger::Instance->SetUp();
}

}  // namespace bw
