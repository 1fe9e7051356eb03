// Announcements by name, delivered at once on the game thread in the order their observers were added.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {

// What an announcement carries, if anything.
class Payload {
public:
    Payload() = default;
    template <class T>
    Payload(T value) : value_(std::move(value)) {}

    // The value when it has exactly the type T, else T's default.
    template <class T>
    T as() const {
        const T* value = std::any_cast<T>(&value_);
        return value ? *value : T{};
    }

private:
    std::any value_;
};

class NotificationCentre {
public:
    using Observer = std::function<void(const Payload&)>;

    // Nodes use Node::observe and Node::listen instead.
    Subscription observe(std::string_view name, Observer observer);
    // Observers added meanwhile miss this announcement, and so do those removed meanwhile.
    void post(std::string_view name, const Payload& payload = {});
    // Ends every observer of the name, whoever added it.
    void removeAll(std::string_view name);

private:
    struct Entry {
        Observer observer;
        bool removed = false;
    };
    std::map<std::string, std::vector<Weak<Entry>>, std::less<>> entries_;
};

// Notices about game state.
NotificationCentre& notifications();
// Events between screens. The same name may be used in both without one reaching the other.
NotificationCentre& customEvents();

}  // namespace engine
