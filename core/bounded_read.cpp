/*
 * Pulls chunks into a string, counting each before it is kept.
 */
#include "core/bounded_read.h"

BoundedRead ReadUpTo(const ChunkSource& next, size_t limit, std::string* bytes)
{
    char chunk[4096];
    size_t total = 0;
    for (;;) {
        const std::optional<size_t> read = next(chunk, sizeof chunk);
        if (!read) return BoundedRead::Failed;
        if (*read == 0) return BoundedRead::Whole;
        total += *read;
        // Exactly `limit` bytes pass; earlier chunks stay in `bytes` after TooLarge or Failed.
        if (total > limit) return BoundedRead::TooLarge;
        bytes->append(chunk, *read);
    }
}
