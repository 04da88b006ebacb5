// How the board calls upwards. Each seam is a small interface whose own functions do the harmless thing;
// the game flow derives from it and installs its version once, at start-up.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

namespace brightmere {

template <class Interface>
class Seam {
public:
    Seam() = default;
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;
    virtual ~Seam() = default;

    static Interface& Current() { return *Installed(); }

    static void Install(std::unique_ptr<Interface> implementation) {
        assert(implementation);
        Installed() = std::move(implementation);
    }

private:
    static std::unique_ptr<Interface>& Installed() {
        static auto installed = std::make_unique<Interface>();
        return installed;
    }
};

}  // namespace brightmere
