// A test program: the program's own writers of Config.ini, Window.ibk and Hide.log saving two
// states by turns until it is killed, for the test that kills a saving process at random moments.
// Started with a folder (without a final "\", which would escape the closing quote) and the name
// of an event: it saves the states over the folder's files without end, setting the event once
// the loop has begun.
#include <windows.h>

#include <string>

#include "common/win/handles.h"
#include "tests/saver/save_states.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    if (__argc < 3) {
        return 2;
    }
    const std::wstring folder = std::wstring(__wargv[1]) + L"\\";
    const velmado::win::UniqueHandle begun(OpenEventW(EVENT_MODIFY_STATE, FALSE, __wargv[2]));
    if (!begun || !SetEvent(begun.get())) {
        return 1;
    }
    for (bool second = false;; second = !second) {
        velmado::test::SaveState(folder, second);
    }
}
