/*
 * Walks the filter by whole GBK characters and overwrites separators in place, keeping its length.
 */
#include "core/file_filter.h"

#include "core/gbk_text.h"

std::string FileDialogFilter(const std::string& barSeparated)
{
    std::string filter = barSeparated;
    for (std::size_t pos = 0; pos < filter.size(); pos += GbkCharLength(filter, pos)) {
        if (filter[pos] == '|') filter[pos] = '\0';
    }
    return filter;
}
