/*
 * Linear probing finds a key's slot: the search starts where the hash scales to and steps on,
 * wrapping round, to the key or a free slot. Adding makes room first, so a free slot ends every
 * search, and no key is removed singly, which would cut such runs.
 */
#include "dictionary/FlatCounts.h"

#include <algorithm>
#include <utility>

namespace dictionary {

void FlatCounts::Slot::SetKey(std::uint64_t key)
{
    keyLow = static_cast<std::uint32_t>(key);
    keyHigh = static_cast<std::uint32_t>(key >> 32);
}

std::size_t FlatCounts::HomeOf(std::uint64_t key) const
{
    // Fibonacci hashing spreads neighbouring keys over the high bits; scaling
    // those, not masking, lets the table have any size.
    const std::uint64_t spread = (key * 0x9E3779B97F4A7C15ull) >> 32;
    // Half of the 32-bit range lands mid-table: 2^31 in 1024 slots gives 512.
    return static_cast<std::size_t>((spread * slots_.size()) >> 32);
}

std::size_t FlatCounts::SlotOf(std::uint64_t key) const
{
    std::size_t at = HomeOf(key);
    while (slots_[at].Key() != key && slots_[at].Key() != kNoKey) {
        if (++at == slots_.size()) at = 0;
    }
    return at;
}

void FlatCounts::Add(std::uint64_t key, std::uint64_t count)
{
    // With 1024 slots, 768 keys fit; the next Add doubles the table.
    if ((used_ + 1) * 4 > slots_.size() * 3) Rehash(slots_.empty() ? 1024 : slots_.size() * 2);
    Slot& slot = slots_[SlotOf(key)];
    if (slot.Key() == kNoKey) {
        slot.SetKey(key);
        ++used_;
    }
    slot.count = static_cast<std::uint32_t>(std::min<std::uint64_t>(slot.count + count, kMaxCount));
}

std::uint32_t FlatCounts::Find(std::uint64_t key) const
{
    if (slots_.empty() || key == kNoKey) return 0;
    return slots_[SlotOf(key)].count;
}

void FlatCounts::Prefetch(std::uint64_t key) const
{
#if defined(__GNUC__)
    if (!slots_.empty()) __builtin_prefetch(&slots_[HomeOf(key)]);
#else
    (void)key;
#endif
}

void FlatCounts::ShrinkToFit()
{
    // A third more and one keeps a free slot: 6 keys get 9.
    if (used_ == 0) Clear();
    else Rehash(used_ + used_ / 3 + 1);
}

void FlatCounts::Clear()
{
    slots_.clear();
    slots_.shrink_to_fit();
    used_ = 0;
}

void FlatCounts::Rehash(std::size_t size)
{
    // Homes depend on the size, so each key is placed anew, probing the new array.
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (const Slot& slot : old) {
        if (slot.Key() != kNoKey) slots_[SlotOf(slot.Key())] = slot;
    }
}

}  // namespace dictionary
