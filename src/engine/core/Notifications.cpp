/*
 * Keeps lists of observers by name and calls them when that name is posted. The lists hold weak
 * references, so an entry lasts only while a shared owner outside them keeps it.
 */
#include "engine/core/Notifications.h"

namespace engine {

Subscription NotificationCentre::observe(std::string_view name, Observer observer) {
    auto& entries = entries_[std::string(name)];
    std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Entry>(Entry{std::move(observer)});
    entries.push_back(entry);
    return Subscription(entry);
}

void NotificationCentre::post(std::string_view name, const Payload& payload) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return;
    // Walks a copy, because an observer may add to this list or erase it during the call.
    for (const auto& weak : std::vector(found->second)) {
        if (const auto entry = weak.lock(); entry && !entry->removed) entry->observer(payload);
    }
}

void NotificationCentre::removeAll(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return;
    for (const auto& weak : found->second) {
        if (const auto entry = weak.lock()) entry->removed = true;
    }
    entries_.erase(found);
}

// Both are never destroyed, so that nodes released at exit can still use them.
NotificationCentre& notifications() {
    static auto& instance = *new NotificationCentre;
    return instance;
}

NotificationCentre& customEvents() {
    static auto& instance = *new NotificationCentre;
    return instance;
}

}  // namespace engine
