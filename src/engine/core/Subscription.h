// Keeps a timer, observer, listener or request alive. Dropping the handle ends it, even from inside its callback.
#pragma once

#include <memory>

namespace engine {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    // The service that makes the handle keeps only a weak reference to `entry`.
    explicit Subscription(std::shared_ptr<void> entry) : entry_(std::move(entry)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { entry_.reset(); }
    explicit operator bool() const { return entry_ != nullptr; }

private:
    std::shared_ptr<void> entry_;
};

}  // namespace engine
