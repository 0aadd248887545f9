// Velmado: the resident window manager's process entry.
#include <windows.h>

#include "app/run.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return velmado::app::Run();
}
