#pragma once

#include <cassert>
#include <memory>
#include <vector>

namespace globequiz {

// The state of the subsystems above the shell, one struct each, alive from launch to exit.
// The engine's composition root adds each subsystem's struct once; a script then reaches
// only the structs whose headers it includes, by type, so the shell knows none of them.
class StateParts {
  public:
    StateParts() = default;
    StateParts(const StateParts&) = delete;
    StateParts& operator=(const StateParts&) = delete;

    // Adds a fresh T. Once per type.
    template <typename T>
    void add() {
        assert(!find(key<T>()) && "each part is added once");
        parts_.push_back(Part{key<T>(), std::make_shared<T>(),
                              [](void* part) { *static_cast<T*>(part) = T{}; }});
    }

    template <typename T>
    T& get() {
        void* part = find(key<T>());
        assert(part && "the composition root adds every part a script uses");
        return *static_cast<T*>(part);
    }
    template <typename T>
    const T& get() const {
        return const_cast<StateParts*>(this)->get<T>();
    }

    // Every part back to its fresh value, as at launch.
    void reset() {
        for (Part& part : parts_)
            part.reset(part.state.get());
    }

  private:
    using Key = const void*;
    // One address per type, the same in every translation unit.
    template <typename T>
    static Key key() {
        static const char k = 0;
        return &k;
    }
    void* find(Key k) const {
        for (const Part& part : parts_) {
            if (part.key == k)
                return part.state.get();
        }
        return nullptr;
    }

    struct Part {
        Key key;
        std::shared_ptr<void> state;
        void (*reset)(void*);
    };
    std::vector<Part> parts_;
};

}  // namespace globequiz
