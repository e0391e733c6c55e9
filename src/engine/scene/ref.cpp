#include "engine/scene/ref.h"

#include <deque>
#include <vector>

namespace bw {
namespace {

/// The generation counters of all entities. They are reused but never freed, so a stale Ref can always look.
struct Generations {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

Generations& Pool() {
    static auto* pool = new Generations;  // Outlives every static that holds a Ref.
    return *pool;
}

}  // namespace

Entity::Entity() {
    Generations& pool = Pool();
    if (pool.unused.empty()) pool.unused.push_back(&pool.all.emplace_back());
    generation_ = pool.unused.back();
    pool.unused.pop_back();
}

Entity::~Entity() {
    ++*generation_;
    Pool().unused.push_back(generation_);
}

}  // namespace bw
