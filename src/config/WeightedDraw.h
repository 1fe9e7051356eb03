// The draw that chests and the gold rain share. A number on the border of two entries belongs to neither, so an entry
// needs a weight of at least 2 to come up at all.
#pragma once

#include <algorithm>
#include <vector>

#include "config/values/Arithmetic.h"

namespace pelmora {

// A source of integers from `low` to `high` inclusive.
using RandomInRange = int (*)(int low, int high);

// Appends drawn entries to `drawn` until `wanted` of them pass `counts`. Appends nothing when no such entry can come
// up. A negative weight counts as 0.
template <class Entry, class Test>
void drawUntil(int wanted, const std::vector<Entry>& entries, RandomInRange random, Test counts,
               std::vector<Entry>& drawn) {
    std::vector<int> borders{0};
    bool possible = false;
    for (const Entry& entry : entries) {
        const int start = borders.back();
        borders.push_back(cappedSum(start, std::max(entry.weight, 0)));
        possible = possible || (borders.back() - start >= 2 && counts(entry));
    }
    while (possible && wanted > 0) {
        const int number = random(0, borders.back());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (number <= borders[i] || number >= borders[i + 1]) continue;
            drawn.push_back(entries[i]);
            if (counts(entries[i])) --wanted;
        }
    }
}

}  // namespace pelmora
