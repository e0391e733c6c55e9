#pragma once

#include "iqkit/input/tap_item.h"

namespace bw {

/// Whether a level can hold the item without its host. An item that may lack it logs that on each tap and
/// leaves out its own part of the tap.
enum class HostNeed { Required, Optional };

/// A TapItem that reports to a controller of a given class.
template <class Host, HostNeed kNeed = HostNeed::Required>
class HostedTapItem : public TapItem {
public:
    Ref<Host> levelS;

    static void Describe(Schema<HostedTapItem>& s) {
        s.template Inherit<TapItem>();
        if constexpr (kNeed == HostNeed::Required) {
            s.Required("levelS", &HostedTapItem::levelS);
        } else {
            s.Optional("levelS", &HostedTapItem::levelS);
        }
    }

protected:
    using TapItem::TapItem;
};

}  // namespace bw
