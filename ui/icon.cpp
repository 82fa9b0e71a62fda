/*
 * Loads icons from the exe without LR_SHARED, so each IconResource owns its handle and destroys
 * it.
 */
#include "ui/icon.h"

#include "core/display_scale.h"
#include "ui/display_dpi.h"

namespace {

HICON LoadIconImage(int id, int size, UINT flags)
{
    return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id),
                                           IMAGE_ICON, size, size, flags));
}

}  // namespace

int ButtonIconSize() { return ScaleLength(16, WindowDpi(nullptr)); }

// With LR_DEFAULTSIZE a size of 0 means the system's icon size; without it, the resource's own.
IconResource::IconResource(int id) : m_icon(LoadIconImage(id, 0, LR_DEFAULTSIZE)) {}

IconResource::IconResource(int id, int size) : m_icon(LoadIconImage(id, size, LR_CREATEDIBSECTION))
{
}

IconResource::~IconResource()
{
    if (m_icon) ::DestroyIcon(m_icon);
}
