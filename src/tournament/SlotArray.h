#pragma once
#include "common/PelloraError.h"
#include <array>

// A fixed array addressed 1..N, as every table of the tournament model is. An index outside
// 1..N raises instead of reaching memory beside the array: counts and positions come from
// schedule and results files, and a bad one must not corrupt the table. The array stays
// trivially copyable so that match cells can live in raw, lazily touched memory.
template <typename T, int N> class TSlotArray
{
public:
    static constexpr int Count = N;

    static constexpr TSlotArray Filled(const T& value)
    {
        TSlotArray result;
        result.fItems.fill(value);
        return result;
    }

    static constexpr bool InRange(int index) { return index >= 1 && index <= N; }

    T& operator[](int index) { return fItems[Checked(index)]; }
    const T& operator[](int index) const { return fItems[Checked(index)]; }

    void Fill(const T& value) { fItems.fill(value); }
    T* begin() { return fItems.data(); }
    T* end() { return fItems.data() + N; }
    const T* begin() const { return fItems.data(); }
    const T* end() const { return fItems.data() + N; }

    bool operator==(const TSlotArray&) const = default;

private:
    static constexpr std::size_t Checked(int index)
    {
        if (!InRange(index))
            throw EPelloraError("Error accessing tournament table. Index out of bounds.");
        return std::size_t(index - 1);
    }

    std::array<T, N> fItems{};
};
