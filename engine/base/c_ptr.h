// Ownership of what a C library hands out: `CPtr<SDL_Window, SDL_DestroyWindow>`.
#pragma once

#include <memory>

namespace brightmere {

template <auto Release>
struct CallRelease {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using CPtr = std::unique_ptr<T, CallRelease<Release>>;

}  // namespace brightmere
