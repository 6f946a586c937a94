#pragma once

// Counts under 64-bit keys, in one open-addressed array: a look-up reads one
// or two neighbouring slots, where a node-based map chases a pointer for
// each. Restoring looks up several counts for every ambiguous word.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dictionary {

class FlatCounts {
public:
    // Every key but kNoKey may be stored.
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

    void Add(std::uint64_t key, std::uint64_t count);
    // 0 for a key never added.
    std::uint64_t Find(std::uint64_t key) const;
    // Starts reading the key's slot, for a Find soon after: several look-ups
    // then wait for memory together, not one after another.
    void Prefetch(std::uint64_t key) const;
    std::size_t Size() const { return used_; }
    void Clear();

private:
    struct Slot {
        std::uint64_t key = kNoKey;
        std::uint64_t count = 0;
    };

    // Where the key's probe starts.
    std::size_t HomeOf(std::uint64_t key) const;
    std::size_t SlotOf(std::uint64_t key) const;
    void Grow();

    std::vector<Slot> slots_;  // a power of two in size, at most 3/4 full
    std::size_t used_ = 0;
    int shift_ = 64;
};

}  // namespace dictionary
