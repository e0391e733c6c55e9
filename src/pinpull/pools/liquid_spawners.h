#pragma once

#include <algorithm>

#include "pinpull/pools/spawner.h"

namespace bw {

/// A pool of drops with one type for each emitter of a level. The last template serves all further emitters.
class DropSpawner : public Spawner {
    const Prefab& TemplateOf(int type) const override {
        return templates[std::min(type, templates.Count() - 1)];
    }
};

class WaterSpawner : public DropSpawner {
public:
    static inline Ref<WaterSpawner> Instance;
    void OnCreate() override { Instance = this; }
};

class MagmaSpawner : public DropSpawner {
public:
    static inline Ref<MagmaSpawner> Instance;
    void OnCreate() override { Instance = this; }
};

}  // namespace bw
