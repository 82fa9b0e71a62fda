// How a window finds the object that handles its messages: one window property, set when the
// object takes the window and removed before the window goes (as every property must be). A
// property serves every kind of window alike: a dialog, a window of our own class, a control
// of the system's whose procedure we take over.
#pragma once
#include <windows.h>

void BindWindowObject(HWND window, void* object);
void UnbindWindowObject(HWND window);
void* BoundWindowObject(HWND window);

template <class T>
T* WindowObject(HWND window)
{
    return static_cast<T*>(BoundWindowObject(window));
}
