/*
 * Builds, finds and parses save temporaries' names from the same two fixed pieces around a process
 * id, so the three stay in step. The search pattern's wildcard also matches names without a proper
 * id, which SaveTemporaryOwner turns down.
 */
#include "core/save_temporary.h"

namespace {

const char kMiddle[] = ".Taviro-save-";
const char kEnd[] = ".tmp";

}  // namespace

std::string SaveTemporaryName(const std::string& fileName, uint32_t processId)
{
    return fileName + kMiddle + std::to_string(processId) + kEnd;
}

std::optional<uint32_t> SaveTemporaryOwner(const std::string& fileName,
                                           const std::string& candidate)
{
    const std::string head = fileName + kMiddle;
    const std::string tail = kEnd;
    // At least one character must remain for the id; this also keeps the length passed to substr
    // from wrapping.
    if (candidate.size() <= head.size() + tail.size()) return std::nullopt;
    if (candidate.compare(0, head.size(), head) != 0) return std::nullopt;
    if (candidate.compare(candidate.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    const std::string digits =
        candidate.substr(head.size(), candidate.size() - head.size() - tail.size());
    // As to_string writes an id: decimal, no sign, no leading zero, within 32 bits.
    if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    // Ten digits fit in 64 bits, so 4294967296 is rejected below instead of wrapping to 0.
    uint64_t id = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        id = id * 10 + static_cast<uint64_t>(digit - '0');
    }
    if (id > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(id);
}

std::string SaveTemporaryPattern(const std::string& fileName)
{
    return fileName + kMiddle + "*" + kEnd;
}
