/*
 * Plays the part of an ad network inside the game. Load, Show and banner clicks only change slots
 * or queue reports, and Update later answers them through the callbacks given to Initialize, which
 * must therefore come first. A full-screen showing runs on the video card, whose callback queues
 * the closing events.
 */
#include "services/backends/built_in_ads.h"

#include "services/backends/video_card.h"
#include "services/backends/video_steering.h"
#include "services/support/service_settings.h"

namespace bw {
namespace {

constexpr const char* kName = "Brimwold";
constexpr float kRewardedSeconds = 5;
constexpr float kUnrewardedSeconds = 3;
constexpr float kImpatientSeconds = 1;

}  // namespace

BW_COMPONENT(BuiltInAds);

void BuiltInAds::Describe(Schema<BuiltInAds>& s) {
    s.Required("card", &BuiltInAds::card);
    s.Required("banner", &BuiltInAds::banner);
    s.Method("OnBannerClick", &BuiltInAds::OnBannerClick);
}

void BuiltInAds::Initialize(const std::string&, std::function<void()> onReady,
                            std::function<void(const AdReport&)> onReport) {
    onReady_ = std::move(onReady);
    onReport_ = std::move(onReport);
}

void BuiltInAds::Update() {
    if (onReady_) {
        isInitialized_ = true;
        // The callback is taken out before it runs, so it fires once and may set a new one. Loads
        // it requests are answered by the loop below in this same update.
        std::exchange(onReady_, {})();
    }
    for (auto& [format, slot] : slots_) {
        // Clearing the flag here means that several loads of one format before an update get a
        // single answer.
        if (!std::exchange(slot.isLoading, false)) continue;
        slot.isReady = Offers(format);
        if (slot.isReady) {
            Report(format, AdEvent::Loaded);
        } else {
            Report(format, AdEvent::LoadFailed, "no advertisement available");
        }
    }
    // The queue is emptied before delivery because a handler may call Load or Show. Reports added
    // meanwhile go into the fresh list and wait for the next update, instead of disturbing this
    // loop.
    for (const AdReport& report : std::exchange(reports_, {})) onReport_(report);
}

bool BuiltInAds::Offers(AdFormat format) {
    return format == AdFormat::Rewarded || ServiceSettings::Get().builtInAds;
}

void BuiltInAds::Load(AdFormat format, const std::string& unit) {
    slots_[format].unit = unit;
    slots_[format].isLoading = true;
}

void BuiltInAds::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        if (!IsReady(format) || banner->IsActive()) return;
        banner->SetActive(true);
        ReportShown(format);
        return;
    }
    const bool rewards = format == AdFormat::Rewarded;
    const VideoEnding ending = rewards ? GetSystem<VideoSteering>().ending : VideoEnding::reward;
    // The exchange stands first so that the ad is used up even if the card is busy or the steering
    // asks for a failure; the format then needs a new Load.
    if (!std::exchange(slots_[format].isReady, false) || card->IsPlaying() || ending == VideoEnding::fail) {
        Report(format, AdEvent::DisplayFailed, "the advertisement cannot play");
        return;
    }
    card->Play(rewards ? kRewardedSeconds : kUnrewardedSeconds, rewards,
               [this, format, rewards](bool watched) {
                   // Rewarded is queued ahead of Hidden, so the listener grants the reward before
                   // it handles the closing.
                   if (rewards && watched) Report(format, AdEvent::Rewarded);
                   Report(format, AdEvent::Hidden);
               });
    // A steered close cuts the 5-second rewarded video off after 1 second.
    if (ending == VideoEnding::close) card->CloseAfter(kImpatientSeconds);
    // Displayed is queued only after Play returns, so the card must not run its callback from
    // within Play, or Hidden would come first.
    ReportShown(format);
}

void BuiltInAds::OnBannerClick() {
    Report(AdFormat::Banner, AdEvent::Clicked);
}

void BuiltInAds::Report(AdFormat format, AdEvent event, std::string error) {
    reports_.push_back(
        {event, {format, kName, kName, slots_[format].unit, EnumName(format)}, std::move(error)});
}

void BuiltInAds::ReportShown(AdFormat format) {
    ++slots_[format].showCount;
    Report(format, AdEvent::Displayed);
    Report(format, AdEvent::Paid);
}

std::string BuiltInAds::StateOf(AdFormat format) const {
    if (!Offers(format)) return "switched off";
    return fmt::format("{}, shown {}", IsReady(format) ? "ready" : "not loaded",
                       slots_.contains(format) ? slots_.at(format).showCount : 0);
}

}  // namespace bw
