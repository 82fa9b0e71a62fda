/*
 * Stores a bare pointer as a window property; binding again replaces it, and an unbound window
 * yields null.
 */
#include "ui/window_object.h"

namespace {

const char kObjectProperty[] = "TaviroObject";

}  // namespace

void BindWindowObject(HWND window, void* object) { ::SetPropA(window, kObjectProperty, object); }

void UnbindWindowObject(HWND window) { ::RemovePropA(window, kObjectProperty); }

void* BoundWindowObject(HWND window) { return ::GetPropA(window, kObjectProperty); }
