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
    // A count stops growing there: 32 bits keep a slot at 12 bytes, and
    // neither corpus counts nor the model's float bits come near it.
    static constexpr std::uint32_t kMaxCount = ~std::uint32_t{0};

    void Add(std::uint64_t key, std::uint64_t count);
    // 0 for a key never added.
    std::uint32_t Find(std::uint64_t key) const;
    // Starts reading the key's slot, for a Find soon after: several look-ups
    // then wait for memory together, not one after another.
    void Prefetch(std::uint64_t key) const;
    // Once every key is in: the table keeps only the room its keys need,
    // where growing by doubling may leave it nearly two-thirds empty.
    void ShrinkToFit();
    std::size_t Size() const { return used_; }
    void Clear();

private:
    // The key in two halves keeps the slot 4-byte aligned, 12 bytes, not 16.
    struct Slot {
        std::uint32_t keyLow = ~std::uint32_t{0};
        std::uint32_t keyHigh = ~std::uint32_t{0};
        std::uint32_t count = 0;

        std::uint64_t Key() const { return std::uint64_t{keyHigh} << 32 | keyLow; }
        void SetKey(std::uint64_t key);
    };

    // Where the key's probe starts.
    std::size_t HomeOf(std::uint64_t key) const;
    std::size_t SlotOf(std::uint64_t key) const;
    void Rehash(std::size_t size);

    std::vector<Slot> slots_;  // at most 3/4 full
    std::size_t used_ = 0;
};

}  // namespace dictionary
