#pragma once
#include "common/PelloraError.h"
#include "tournament/SlotArray.h"
#include <QtGlobal>
#include <algorithm>

// The shape every participant list of a schedule shares: N records made once, addressed 1..N,
// of which slots 1..GetTotal() are in use in list order. Records above the total are spare and
// are reused by the next addition; nothing is created or freed after construction.
template <typename TRecord, int N> class TTourneySlots
{
public:
    static constexpr int Capacity = N;

    qint32 GetTotal() const { return fTotal; }
    void SetTotal(qint32 total)
    {
        if (total > N)
            throw EPelloraError(fFullMessage);
        if (total < 0)
            throw EPelloraError("Error accessing tournament table. Index out of bounds.");
        fTotal = total;
    }
    bool IsFull() const { return fTotal >= N; }

    // The next free slot, opened at the end of the list and returned as it stands (a reused
    // record keeps its old values until the caller sets them). A full list refuses it.
    TRecord& Add()
    {
        if (IsFull())
            throw EPelloraError(fFullMessage);
        return fSlots[++fTotal];
    }

    // Closes the gap of slot index, keeping the order of the others; the removed record moves
    // to the old last slot, outside the list, where the next Add reuses it.
    void Delete(int index)
    {
        if (index < 1 || index > fTotal)
            throw EPelloraError("Error accessing tournament table. Index out of bounds.");
        std::rotate(fSlots.begin() + (index - 1), fSlots.begin() + index, fSlots.begin() + fTotal);
        --fTotal;
    }

    // Empties the list and returns every slot to the cleared state.
    void Clear(const TRecord& cleared = TRecord())
    {
        fSlots.Fill(cleared);
        fTotal = 0;
    }

protected:
    explicit TTourneySlots(const char* fullMessage) : fFullMessage(fullMessage) {}

    const TRecord& Slot(int index) const { return fSlots[index]; }
    TRecord& Slot(int index) { return fSlots[index]; }

    // The first slot in use, in list order, whose record satisfies match; -1 when none does.
    template <typename TMatch> int FindFirst(TMatch match) const
    {
        for (int i = 1; i <= fTotal; ++i)
            if (match(fSlots[i]))
                return i;
        return -1;
    }

private:
    TSlotArray<TRecord, N> fSlots;
    qint32 fTotal = 0;
    const char* fFullMessage;
};
