// How shared objects are held. A `Ref` owns, a `Weak` may outlive its object, and a plain pointer only borrows.
#pragma once

#include <memory>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

// Read it with `lock()`, which gives null once the object has gone.
template <class T>
using Weak = std::weak_ptr<T>;

}  // namespace engine
