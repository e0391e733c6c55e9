// The player memorises cards, then turns them up in pairs.

#include <algorithm>

#include "iqkit/host/shared_hosts.h"
#include "iqkit/order/countdown.h"
#include "iqkit/teaser.h"

namespace bw {

class NV_ButtonMatchGame;

/// Covers the cards after a countdown, and judges each two that are turned.
class NV_MatchGameController : public Component {
public:
    List<Ref<NV_ButtonMatchGame>> listButtons;
    Ref<N12> levelS;
    Ref<WorldText> text;
    float timeStart = 3.8f;
    bool canClick = false;  ///< The countdown is over.

    static void Describe(Schema<NV_MatchGameController>& s);
    void Start() override;
    void Update() override;
    void Select(NV_ButtonMatchGame& card);

private:
    void OpenAll();
    void CloseAll();
    void Check();

    Ref<NV_ButtonMatchGame> buttonSelected_;  ///< The first of the current two.
};

/// A card. A tap turns it up for a moment, and a match for good.
class NV_ButtonMatchGame : public TapItem {
public:
    Ref<NV_MatchGameController> controller;
    int value = 0;  ///< Equal values match.
    Ref<Object> cover;
    Event<> onMatch;  ///< The level's own flourish.

    NV_ButtonMatchGame() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV_ButtonMatchGame>& s) {
        s.Inherit<TapItem>();
        s.Required("controller", &NV_ButtonMatchGame::controller);
        s.Required("value", &NV_ButtonMatchGame::value);
        s.Required("cover", &NV_ButtonMatchGame::cover);
        s.Optional("onMatch", &NV_ButtonMatchGame::onMatch);
        s.Method("OpenTrue", &NV_ButtonMatchGame::OpenTrue);
    }

    bool IsMatched() const { return !canClose_; }
    void OpenStart() { cover->SetActive(false); }

    void Open() {
        canClick_ = false;
        cover->SetActive(false);
        Log("{}", cover->IsShown());
        StartSequence(CloseSoon());
    }

    void OpenTrue() {
        canClose_ = false;
        Open();
        onMatch();
    }

    void Close() {
        if (!canClose_) return;
        StopSequences();
        cover->SetActive(true);
        canClick_ = true;
    }

    /// Eases an object's width, as in a flip; afterwards the card takes taps again.
    Sequence ScaleXOverTime(Ref<Object> object, float scaleX, float time) {
        constexpr float kStepSeconds = 0.02f;
        for (float elapsed = 0; elapsed < time; elapsed += kStepSeconds) {
            const float t = elapsed / time;
            const Vec2 scale = object->LocalScale();
            object->SetLocalScale({Lerp(scale.x, scaleX, t * t * (3 - 2 * t)), scale.y});
            co_await NextFrame();
        }
        object->SetLocalScale({scaleX, object->LocalScale().y});
        canClick_ = true;
    }

private:
    static constexpr float kOpenSeconds = 1.4f;

    bool AcceptsPress() const override { return CanPlay() && controller->canClick && canClick_; }
    void OnTap() override {
        Open();
        controller->Select(*this);
        Log("Open {}", Owner().name);
    }

    Sequence CloseSoon() {
        co_await Seconds(kOpenSeconds);
        Close();
    }

    bool canClose_ = true;
    bool canClick_ = true;
};

BW_COMPONENT(NV_MatchGameController);
BW_COMPONENT(NV_ButtonMatchGame);

void NV_MatchGameController::Describe(Schema<NV_MatchGameController>& s) {
    s.Required("listButtons", &NV_MatchGameController::listButtons);
    s.Required("levelS", &NV_MatchGameController::levelS);
    s.Required("text", &NV_MatchGameController::text);
    s.Optional("timeStart", &NV_MatchGameController::timeStart).Min(0);
}

void NV_MatchGameController::Start() {
    OpenAll();
    ShowCountdown(*text, timeStart);
}

void NV_MatchGameController::Update() {
    if (!CanPlay() || canClick) return;
    if (IsCountingDown(timeStart)) {
        timeStart -= Time::Delta();
        ShowCountdown(*text, timeStart);
        return;
    }
    text->Owner().SetActive(false);
    CloseAll();
    canClick = true;
}

void NV_MatchGameController::Select(NV_ButtonMatchGame& card) {
    if (!buttonSelected_) {
        buttonSelected_ = card;
    } else if (buttonSelected_->Owner().name != card.Owner().name) {
        // Cards are told apart by their names: a second card named as the first judges nothing.
        const Ref<NV_ButtonMatchGame> first = std::exchange(buttonSelected_, {});
        for (const auto& other : listButtons) {
            if (other->Owner().name != first->Owner().name && other->Owner().name != card.Owner().name)
                other->Close();
        }
        if (first->value == card.value) {
            first->OpenTrue();
            card.OpenTrue();
        } else {
            first->Close();  // The second stays up for its moment, so that the player can learn from it.
        }
    }
    Check();
}

void NV_MatchGameController::OpenAll() {
    for (const auto& card : listButtons) card->OpenStart();
}

void NV_MatchGameController::CloseAll() {
    for (const auto& card : listButtons) card->Close();
}

void NV_MatchGameController::Check() {
    const auto matched = [](const auto& card) { return card->IsMatched(); };
    if (CanPlay() && std::ranges::all_of(listButtons, matched)) levelS->Win();
}

}  // namespace bw
