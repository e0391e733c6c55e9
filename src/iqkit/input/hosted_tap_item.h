#pragma once

#include "iqkit/input/tap_item.h"

namespace bw {

/// A TapItem that reports to a controller of a given class.
template <class Host>
class HostedTapItem : public TapItem {
public:
    Ref<Host> levelS;

    static void Describe(Schema<HostedTapItem>& s) {
        s.template Inherit<TapItem>();
        s.Required("levelS", &HostedTapItem::levelS);
    }

protected:
    using TapItem::TapItem;
};

}  // namespace bw
