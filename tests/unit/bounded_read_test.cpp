#include "core/bounded_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/settings_keys.h"

namespace {

// A file of `size` bytes of 'x' (UINT64_MAX: an endless device), read `chunk` bytes at a time;
// counts what it gave, and fails after `failAfter` bytes.
struct FakeFile {
    uint64_t size;
    size_t chunk = 4096;
    uint64_t failAfter = UINT64_MAX;
    uint64_t given = 0;

    ChunkSource Source()
    {
        return [this](char* buffer, size_t capacity) -> std::optional<size_t> {
            if (given >= failAfter) return std::nullopt;
            const uint64_t left = size - given;
            const size_t count = static_cast<size_t>(std::min<uint64_t>(
                left, std::min<uint64_t>(std::min(capacity, chunk), failAfter - given)));
            std::memset(buffer, 'x', count);
            given += count;
            return count;
        };
    }
};

struct ReadCase {
    const char* name;
    FakeFile file;
    size_t limit;
    BoundedRead result;
    size_t kept;
};

const ReadCase kReads[] = {
    {"Empty", {0}, 100, BoundedRead::Whole, 0},
    {"Small", {10}, 100, BoundedRead::Whole, 10},
    {"ExactlyTheBound", {100, 7}, 100, BoundedRead::Whole, 100},
    {"OneByteOver", {101, 7}, 100, BoundedRead::TooLarge, 98},
    {"EndlessDevice", {UINT64_MAX, 7}, 100, BoundedRead::TooLarge, 98},
    {"FailsHalfWay", {1000, 7, 50}, 100, BoundedRead::Failed, 50},
    {"FailsAtOnce", {1000, 7, 0}, 100, BoundedRead::Failed, 0},
};

TEST(BoundedRead, KeepsAWholeFileUpToTheBoundAndGivesUpPastIt)
{
    for (ReadCase c : kReads) {
        std::string bytes;
        EXPECT_EQ(ReadUpTo(c.file.Source(), c.limit, &bytes), c.result) << c.name;
        EXPECT_EQ(bytes.size(), c.kept) << c.name;
        EXPECT_LE(c.file.given, c.limit + c.file.chunk) << c.name << ": asked for no more";
    }
}

// A 300 MB file (or a link to /dev/zero) is given up after the bound, not read whole, while the
// largest real settings file (every key a 5,000-character line) is read whole.
TEST(BoundedRead, ASettingsFileIsReadWholeAndAHugeFileIsNot)
{
    for (const uint64_t size : {uint64_t{300} << 20, UINT64_MAX}) {
        FakeFile huge{size};
        std::string bytes;
        EXPECT_EQ(ReadUpTo(huge.Source(), kLargestSettingsFile, &bytes), BoundedRead::TooLarge);
        EXPECT_LE(huge.given, kLargestSettingsFile + huge.chunk);
        EXPECT_LE(bytes.size(), kLargestSettingsFile);
    }
    FakeFile largestReal{kKeyCount * (10000 + 32)};
    std::string bytes;
    EXPECT_EQ(ReadUpTo(largestReal.Source(), kLargestSettingsFile, &bytes), BoundedRead::Whole);
    EXPECT_EQ(bytes.size(), largestReal.size);
}

}  // namespace
