#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"
#include "engine/scene/update_list.h"
#include "engine/sequence/scheduler.h"

namespace bw {

class Content;

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// One run of the game: its objects, systems, clocks and random streams. A process has one world at a time,
/// which the engine's free functions act on; game code has no need of this header.
class World {
public:
    World(Content& content, uint64_t seed, LogSink log = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        return static_cast<T&>(AdoptSystem(typeid(T), new T(std::forward<Args>(args)...)));
    }

    /// Replaces the scene at once. For start-up and tests; game code uses `Scenes`.
    void LoadScene(std::string_view name);

    /// Advances by a sixtieth of a second.
    void Tick();

    /// Calls `call(component)`, guarded, for every live component: how the system's notices get round.
    void Broadcast(const std::function<void(Component&)>& call);

    int FaultCount() const { return faultCount_; }
    const std::string& LastFault() const { return lastFault_; }
    void CountFault(std::string description);

    /// A digest of the tree, every pose, the clock and the random stream, to compare two runs.
    uint64_t StateHash() const;

    // The rest serves the engine's own free functions and classes.

    struct Clock {
        int64_t ticks = 0;
        double now = 0;
        double unsimulated = 0;  ///< Game time that physics has yet to step through.
        float delta = 0;
        float scale = 1;
    };

    Object& Root() const { return *root_; }
    void Enlist(Component& component);
    void Delist(Component& component);
    void Doom(Object& object, float delay);
    void Doom(Component& component);
    void Keep(Object& object);
    /// Frees at once a tree that has never been shown.
    void Discard(Object& object);
    void PrepareScene(std::string_view name);
    void RequestSceneSwap() { swapRequested_ = true; }
    const std::string& SceneName() const { return sceneName_; }

    Content& content;
    LogSink log;
    RandomStream random;
    RandomStream cosmeticRandom;
    Clock clock;
    Scheduler scheduler;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems;

private:
    struct TimedDoom {
        Ref<Object> object;
        double due;
    };

    void RunSystems(void (System::*phase)());
    void RunStarts();
    void RunPhysics();
    void RunDestruction();
    void SwapScene();
    void Retire(Component& component);

    std::unique_ptr<Object> root_;
    UpdateList updates_{Hook::Update};
    UpdateList lateUpdates_{Hook::LateUpdate};
    UpdateList fixedUpdates_{Hook::FixedUpdate};
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDoom> timedDooms_;
    std::string sceneName_;
    Ref<Object> preparedScene_;
    bool swapRequested_ = false;
    int faultCount_ = 0;
    std::string lastFault_;
};

}  // namespace bw
