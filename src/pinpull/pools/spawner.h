#pragma once

#include "engine/content/prefab.h"
#include "engine/gameplay.h"

namespace bw {

/// A pool of the things that levels use in numbers. Instances are children of the pool's object, which lies
/// at the origin, and are never destroyed: hiding one gives it back.
class Spawner : public Component {
public:
    static constexpr int kAnyType = -1;

    List<Prefab> templates;   ///< The type is the index.
    List<int> defaultCounts;  ///< How many of each type are made ahead of need, a few a second.

    static void Describe(Schema<Spawner>& s);
    void OnLoad() override;
    void Start() override;

    /// A hidden instance for the caller to place and show. Its pose, layer, children and declared fields are
    /// the template's again, so whatever varies between uses belongs in `OnEnable`.
    Ref<Object> Get(int type);
    /// The instance at that place, as it is; a new one at the end when the list is shorter.
    Ref<Object> GetAt(int index, int type);
    /// Gives an instance of that type the state that `Get` promises.
    void Renew(Object& instance, int type);
    /// Hides every instance.
    virtual void ClearAll();

protected:
    /// Begins to make the default counts.
    virtual void Init();
    virtual const Prefab& TemplateOf(int type) const { return templates[type]; }

private:
    struct Stock {
        Ref<Object> original;
        List<Ref<Object>> instances;
    };

    Stock& StockOf(int type);
    Ref<Object> Grow(Stock& stock);
    Sequence DoInit();

    List<Stock> stack_;
};

}  // namespace bw
