// Spare nodes of one kind, kept off the map so that a fight need not make new ones for every hit.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pelmora {

template <class T>
class Pool {
public:
    // A spare, or else a new one.
    engine::Ref<T> take() {
        if (spares_.empty()) return engine::make<T>();
        auto spare = std::move(spares_.back());
        spares_.pop_back();
        return spare;
    }

    // Takes the node off the map and keeps it.
    void keep(engine::Ref<T> node) {
        node->removeFromParent();
        spares_.push_back(std::move(node));
    }

    std::size_t size() const { return spares_.size(); }
    void clear() { spares_.clear(); }

private:
    std::vector<engine::Ref<T>> spares_;
};

}  // namespace pelmora
