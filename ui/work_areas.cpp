/*
 * Gathers the monitors' work areas: EnumDisplayMonitors calls CollectWorkArea, which appends to
 * the vector passed through LPARAM.
 */
#include "ui/work_areas.h"

#include <windows.h>

namespace {

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoA(monitor, &info)) {
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<ScreenRect>*>(areas)->push_back(
            {work.left, work.top, work.right, work.bottom});
    }
    // TRUE keeps the enumeration going, so a monitor whose details cannot be read is just left
    // out.
    return TRUE;
}

}  // namespace

std::vector<ScreenRect> WorkAreas()
{
    std::vector<ScreenRect> areas;
    ::EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}
