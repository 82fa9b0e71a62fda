// A menu loaded from the program's resources, destroyed when this goes.
#pragma once
#include <windows.h>

class MenuResource {
public:
    explicit MenuResource(int id)
        : m_menu(::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)))
    {
    }
    ~MenuResource()
    {
        if (m_menu) ::DestroyMenu(m_menu);
    }
    MenuResource(const MenuResource&) = delete;
    MenuResource& operator=(const MenuResource&) = delete;

    HMENU Get() const { return m_menu; }
    HMENU Popup(int position) const { return ::GetSubMenu(m_menu, position); }

private:
    HMENU m_menu;
};
