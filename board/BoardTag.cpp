// SPDX-License-Identifier: GPL-3.0-or-later
// The board's Tag packs two counters, limit x 100 + selected count, and these are the rules that move them.
#include "BoardTag.h"

#include <cstddef>

BoardTag::ClickResult BoardTag::Click(int tag, bool selected)
{
    const int limit = Limit(tag);
    int count = Count(tag);
    if (selected) {
        selected = false;
        --count;
    } else if (count < limit) {
        selected = true;
        ++count;
    }
    return {selected, Pack(limit, count)};
}

BoardTag::TrimResult BoardTag::TrimToLimit(int tag, int limit, const BoardMarks &marks)
{
    const int kept = WithLimit(tag, limit);
    int running = 0;
    for (int k = 1; k < int(marks.size()); ++k) {
        if (!marks[std::size_t(k)])
            continue;
        if (++running > limit)
            return {limit * 101, k};
    }
    // Nothing over the limit: the count stays whatever it was, even where it disagrees with the marks.
    return {kept, 0};
}
