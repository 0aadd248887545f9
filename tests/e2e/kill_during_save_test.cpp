// A process killed while it saves Config.ini, Window.ibk and Hide.log through the program's
// writers leaves each file with its old or its new content: never torn, never missing.
#include "tests/e2e/harness.h"

#include <array>
#include <cstdio>
#include <optional>
#include <random>

#include "storage/win/file_io.h"
#include "tests/saver/save_states.h"

namespace velmado::e2e {
namespace {

class KillDuringSaveTest : public E2ETest {};

constexpr std::array kFiles{L"Config.ini", L"Window.ibk", L"Hide.log"};
constexpr int kRuns = 200;

std::optional<std::string> Read(const std::wstring& path) {
    storage::FileBytes read = storage::ReadFileBytes(path);
    if (read.status.result == storage::FileResult::Missing) {
        return std::nullopt;
    }
    EXPECT_TRUE(read.status) << Utf8(read.status.error);
    return std::move(read.bytes);
}

std::string Show(const std::optional<std::string>& bytes) {
    return bytes ? std::to_string(bytes->size()) + " bytes" : "missing";
}

// Temporary files of killed saves stay behind; they never take a file's name.
int DeleteTemporaryFiles(const std::wstring& folder) {
    int found = 0;
    WIN32_FIND_DATAW data;
    const win::UniqueFind find(FindFirstFileW((folder + L"*.tmp").c_str(), &data));
    if (find) {
        do {
            DeleteFileW((folder + data.cFileName).c_str());
            ++found;
        } while (FindNextFileW(find.get(), &data));
    }
    return found;
}

TEST_F(KillDuringSaveTest, EveryFileKeepsItsOldOrItsNewContent) {
    // Both states as the writers make them, to compare with. A save changes the file as it finds
    // it: the smaller rule list written over the larger one leaves the larger one's other rule
    // sections. The files being saved start in the larger state, as they are between rounds.
    const std::wstring scratch = ScratchFolder();
    std::array<std::array<std::string, kFiles.size()>, 2> states;
    for (const bool second : {true, false, true}) {
        test::SaveState(scratch, second);
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            const std::optional<std::string> bytes = Read(scratch + kFiles[i]);
            ASSERT_TRUE(bytes) << Utf8(kFiles[i]);
            if (second && !states[1][i].empty()) {
                ASSERT_EQ(*bytes, states[1][i]) << Utf8(kFiles[i]) << " after a round";
            }
            states[second][i] = *bytes;
        }
    }

    const std::wstring folder = scratch + L"saving\\";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    test::SaveState(folder, true);
    const std::wstring program = BinFolder() + L"save_loop.exe";
    const std::wstring eventName = L"velmado_save_loop_" + std::to_wstring(GetCurrentProcessId());
    const win::UniqueHandle begun(CreateEventW(nullptr, FALSE, FALSE, eventName.c_str()));
    ASSERT_TRUE(begun);
    const std::wstring argument = L"\"" + folder.substr(0, folder.size() - 1) + L"\" " + eventName;
    std::random_device seeder;
    const unsigned seed = seeder();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // About one round of the three saves under Wine.
    std::uniform_int_distribution<int> killAfterMs(0, 40);
    int temporaryFiles = 0;
    for (int run = 0; run < kRuns && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::array<std::optional<std::string>, kFiles.size()> before;
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            before[i] = Read(folder + kFiles[i]);
        }
        Process saver = Process::Start(program, argument);
        ASSERT_EQ(WaitForSingleObject(begun.get(), 10000), WAIT_OBJECT_0);
        Sleep(static_cast<DWORD>(killAfterMs(random))); // the kill's moment, at random
        saver.Kill();
        ASSERT_TRUE(saver.WaitExit());

        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            const std::optional<std::string> now = Read(folder + kFiles[i]);
            EXPECT_TRUE(now == before[i] || now == states[0][i] || now == states[1][i])
                << Utf8(kFiles[i]) << ": " << Show(now) << ", before " << Show(before[i]);
        }
        temporaryFiles += DeleteTemporaryFiles(folder);
    }
    for (const wchar_t* name : kFiles) {
        EXPECT_TRUE(Read(folder + name).has_value()) << Utf8(name) << " was never saved";
    }
    // A temporary file left behind is a kill inside a save; without any, the moments missed.
    EXPECT_GT(temporaryFiles, 0);
    std::printf("kill during save: %d runs, %d killed inside a save\n", kRuns, temporaryFiles);
}

} // namespace
} // namespace velmado::e2e
