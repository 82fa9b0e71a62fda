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
    return TRUE;
}

}  // namespace

std::vector<ScreenRect> WorkAreas()
{
    std::vector<ScreenRect> areas;
    ::EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// The monitor's report and the system-wide setting may each lag behind a change for a moment
// (under Wine the setting still holds the old screen right after a display change); where they
// differ, only the part both hold is surely free.
PixelRect PrimaryWorkArea()
{
    RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoA(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        work = info.rcWork;
    RECT setting{};
    RECT both{};
    if (::SystemParametersInfoA(SPI_GETWORKAREA, 0, &setting, 0) &&
        ::IntersectRect(&both, &work, &setting))
        work = both;
    return {work.left, work.top, work.right, work.bottom};
}
