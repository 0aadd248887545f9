// A test program: the program's own writers of Config.ini, Window.ibk and Hide.log saving two
// states by turns until it is killed, for the test that kills a saving process at random moments.
// Started with a folder (without a final "\", which would escape the closing quote): it writes
// the file "ready" there and then saves the states over the folder's files without end.
#include <windows.h>

#include <string>

#include "storage/win/file_io.h"
#include "tests/saver/save_states.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (__argc < 2) {
        return 2;
    }
    const std::wstring folder = std::wstring(__wargv[1]) + L"\\";
    if (!velmado::storage::WriteFileAtomic(folder + L"ready", "")) {
        return 1;
    }
    for (bool second = false;; second = !second) {
        velmado::test::SaveState(folder, second);
    }
}
