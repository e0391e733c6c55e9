// The player finds what differs between two pictures.

#include <algorithm>

#include "frame/popups/no_internet_panel.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/host/game_manager.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {
namespace {

bool IsCovered() {
    return IsMessageShown() || (UINoInternetPanel::instance && UINoInternetPanel::instance->IsShown());
}

}  // namespace

/// One difference in one picture. Its first child is the ring that marks it.
class DifferentButton : public Component {
public:
    bool isSelected = false;
    Ref<DifferentButton> other;  ///< The same spot in the other picture.

    static void Describe(Schema<DifferentButton>& s) { s.Optional("other", &DifferentButton::other); }
    void Start() override { Owner().Child(0)->SetActive(false); }
    void OnPointerPress(const Pointer&) override;

    void OnSelect() {
        isSelected = true;
        Owner().Child(0)->SetActive(true);
    }
};
BW_COMPONENT(DifferentButton);

/// Wins when all the differences below it have been found.
class DifferentManager : public MiniPuzzle {
public:
    static inline Ref<DifferentManager> Instance;

    void Start() override {
        Instance = this;
        buttons_ = Owner().GetComponentsInChildren<DifferentButton>();
    }

    void Check() {
        if (!std::ranges::all_of(buttons_, [](const auto& button) { return button->isSelected; })) return;
        FinishMark::Instance->SetUp();
        Solve();
    }

private:
    List<Ref<DifferentButton>> buttons_;
};
BW_COMPONENT(DifferentManager);

void DifferentButton::OnPointerPress(const Pointer&) {
    if (IsCovered()) return;
    PlayPuzzleSound(SFX::correct, 1);
    OnSelect();
    if (other) other->OnSelect();
    DifferentManager::Instance->Check();
}

/// The rest of a picture: a press there gets the stamp of failure, and costs nothing.
class DifferencePicture : public Component {
public:
    void OnPointerPress(const Pointer& pointer) override {
        if (!IsCovered()) WrongMask::Instance->SetUp(pointer.world);
    }
};
BW_COMPONENT(DifferencePicture);

}  // namespace bw
