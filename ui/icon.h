// An icon loaded from the program's own resources, destroyed when this goes.
#pragma once
#include <windows.h>

// The size of a small icon on a button: 16 pixels at 100 %, and the picture
// made for the display scale above it.
int ButtonIconSize();

class IconResource {
public:
    IconResource() = default;
    // At the system's icon size, as the window and the notification area use it.
    explicit IconResource(int id);
    // At a given size, as a button shows it.
    IconResource(int id, int size);
    ~IconResource();
    IconResource(const IconResource&) = delete;
    IconResource& operator=(const IconResource&) = delete;
    HICON Get() const { return m_icon; }

private:
    HICON m_icon = nullptr;
};
