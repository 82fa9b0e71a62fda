/*
 * Checks the names of the temporary files made while saving: built from the target's name and a
 * number, covered by a wildcard pattern, and parsed back to that number.
 */
#include "core/save_temporary.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveTemporary, TheNameSaysWhoseSaveItIs)
{
    EXPECT_EQ(SaveTemporaryName("Text.ini", 1234), "Text.ini.Taviro-save-1234.tmp");
    EXPECT_EQ(SaveTemporaryPattern("Text.ini"), "Text.ini.Taviro-save-*.tmp");
    // The largest 32-bit number must survive the way there and back.
    EXPECT_EQ(SaveTemporaryOwner("Text.ini", SaveTemporaryName("Text.ini", 4294967295u)),
              4294967295u);
}

// Only a name exactly as a save makes it is taken for a leftover.
TEST(SaveTemporary, OnlyItsOwnNamesAreLeftovers)
{
    // 012 is refused since a number is written without leading zeros, and 4294967296 because it no
    // longer fits 32 bits. Letter case counts as well.
    const std::pair<const char*, std::optional<uint32_t>> cases[] = {
        {"Text.ini.Taviro-save-1234.tmp", 1234},
        {"Text.ini.Taviro-save-0.tmp", 0},
        {"Text.ini", std::nullopt},
        {"Tav1A2B.tmp", std::nullopt},
        {"Text.ini.Taviro-save-.tmp", std::nullopt},
        {"Text.ini.Taviro-save-12a.tmp", std::nullopt},
        {"Text.ini.Taviro-save--12.tmp", std::nullopt},
        {"Text.ini.Taviro-save-012.tmp", std::nullopt},
        {"Text.ini.Taviro-save-4294967296.tmp", std::nullopt},
        {"Text.ini.Taviro-save-1234.tmp.bak", std::nullopt},
        {"Other.ini.Taviro-save-1234.tmp", std::nullopt},
        {"text.ini.taviro-save-1234.tmp", std::nullopt},
    };
    for (const auto& [name, owner] : cases)
        EXPECT_EQ(SaveTemporaryOwner("Text.ini", name), owner) << name;
}

}  // namespace
