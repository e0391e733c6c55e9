// The player picks two things that belong together.

#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// The second choice must be the partner of the first; a wrong pair starts the level afresh.
class CheckLevelIQHinhVuong : public Component {
public:
    // The two sides are equal: either may be chosen first.
    struct pairInt {
        int num1 = 0;
        int num2 = 0;

        static void Describe(Schema<pairInt>& s) {
            s.Required("num1", &pairInt::num1);
            s.Required("num2", &pairInt::num2);
        }
    };

    List<pairInt> listMatch;
    Ref<N12> levelS;

    static void Describe(Schema<CheckLevelIQHinhVuong>& s) {
        s.Required("listMatch", &CheckLevelIQHinhVuong::listMatch);
        s.Optional("levelS", &CheckLevelIQHinhVuong::levelS);
    }

    void SetSelectedId(int id) {
        // The first choice is only stored; the verdict falls on the second.
        if (!selectedId_) {
            selectedId_ = id;
        } else if (id == PartnerOf(*selectedId_)) {
            if (levelS) levelS->Win();
        } else {
            if (levelS) levelS->Lose();
            RetryUnlessDone();
        }
    }

private:
    // Looks from both sides and stops at the first pair that holds the id. An id listed in two
    // pairs is therefore matched only with its partner in the earlier one.
    std::optional<int> PartnerOf(int id) const {
        for (const pairInt& pair : listMatch) {
            if (pair.num1 == id) return pair.num2;
            if (pair.num2 == id) return pair.num1;
        }
        return {};
    }

    std::optional<int> selectedId_;
};
BW_COMPONENT(CheckLevelIQHinhVuong);

/// A tap chooses it and takes it away.
class ItemContainId : public TapItem {
public:
    Ref<CheckLevelIQHinhVuong> levelS;
    int id = 0;

    ItemContainId() : TapItem(Ripple::None) {}

    static void Describe(Schema<ItemContainId>& s) {
        s.Inherit<TapItem>();
        s.Optional("levelS", &ItemContainId::levelS);
        s.Required("id", &ItemContainId::id);
        s.Method("SendRequest", &ItemContainId::SendRequest);
    }

    int GetId() const { return id; }
    void SendRequest() {
        // Without a level the tap chooses nothing, yet OnTap still hides the item.
        if (levelS) levelS->SetSelectedId(GetId());
    }

private:
    void OnTap() override {
        SendRequest();
        Owner().SetActive(false);
    }
};
BW_COMPONENT(ItemContainId);

}  // namespace bw
