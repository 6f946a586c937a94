#include "dictionary/FlatCounts.h"

#include <bit>
#include <utility>

namespace dictionary {

std::size_t FlatCounts::HomeOf(std::uint64_t key) const
{
    // Fibonacci hashing: the high bits of the product spread neighbouring keys.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

std::size_t FlatCounts::SlotOf(std::uint64_t key) const
{
    std::size_t at = HomeOf(key);
    const std::size_t mask = slots_.size() - 1;
    while (slots_[at].key != key && slots_[at].key != kNoKey) at = (at + 1) & mask;
    return at;
}

void FlatCounts::Add(std::uint64_t key, std::uint64_t count)
{
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.key == kNoKey) {
        slot.key = key;
        ++used_;
    }
    slot.count += count;
}

std::uint64_t FlatCounts::Find(std::uint64_t key) const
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

void FlatCounts::Clear()
{
    slots_.clear();
    slots_.shrink_to_fit();
    used_ = 0;
    shift_ = 64;
}

void FlatCounts::Grow()
{
    const std::size_t size = slots_.empty() ? 1024 : slots_.size() * 2;
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    shift_ = 64 - std::countr_zero(size);
    for (const Slot& slot : old) {
        if (slot.key != kNoKey) slots_[SlotOf(slot.key)] = slot;
    }
}

}  // namespace dictionary
