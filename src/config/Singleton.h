// The lazily created singleton of the tables and the player records, written once.
#pragma once

#include <atomic>
#include <mutex>

namespace pelmora {

// One lock for all of them: their `init`s call one another, and the game thread and the database worker may both
// be creating some at once.
std::recursive_mutex& singletonMutex();

// Creates a T and runs its `init()` on first use. Other threads see the instance only after `init()` has finished,
// while the creating thread may come back for it from inside `init()`.
template <class T>
class Singleton {
public:
    static T* get() {
        if (T* ready = published_.load(std::memory_order_acquire)) return ready;
        const std::lock_guard lock(singletonMutex());
        if (!instance_) {
            instance_ = new T;
            instance_->init();
            published_.store(instance_, std::memory_order_release);
        }
        return instance_;
    }

    static void release() {
        T* old = nullptr;
        {
            const std::lock_guard lock(singletonMutex());
            published_.store(nullptr, std::memory_order_release);
            std::swap(old, instance_);
        }
        delete old;
    }

private:
    static inline T* instance_ = nullptr;
    static inline std::atomic<T*> published_{nullptr};
};

// Several at once, in the order given.
template <class... T>
struct SingletonList {
    static void create() { (Singleton<T>::get(), ...); }
    static void release() { (Singleton<T>::release(), ...); }
};

// The two pairs of accessor names in use. A class inherits the pair it is known by.
template <class T>
struct SharedInstance {
    static T* sharedInstance() { return Singleton<T>::get(); }
    static void purgeInstance() { Singleton<T>::release(); }
};

template <class T>
struct GetInstance {
    static T* getInstance() { return Singleton<T>::get(); }
    static void deleteInstance() { Singleton<T>::release(); }
};

}  // namespace pelmora
