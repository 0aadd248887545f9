// Feeds arbitrary bytes, as another process may send them, through the reader of the hand-off
// message: nothing is read beyond the bytes sent, a text read is what a sender of that text sends,
// and no file on a share or device is taken, whatever exists.
#include "app/hand_off.h"
#include "common/paths.h"
#include "storage/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmado;
    using storage::fuzz::Require;
    const std::optional<std::wstring> text = app::ReadHandOffText(data, size);
    if (!text) {
        return 0;
    }
    Require(text->find(L'\0') == std::wstring::npos && text->size() * 2 + 2 <= size);
    const std::vector<std::uint8_t> payload = app::HandOffPayload(*text);
    Require(app::ReadHandOffText(payload.data(), payload.size()) == text);

    const app::HandOffCommand command =
        app::ClassifyHandOff(*text, [](const std::wstring&) { return true; });
    if (command == app::HandOffCommand::RuleFile || command == app::HandOffCommand::Profile) {
        Require(!common::IsNetworkOrDevicePath(*text));
    }
    // Without the file only the two commands are taken.
    const bool named = command == app::HandOffCommand::TrayIconVisible ||
                       command == app::HandOffCommand::MouseHookDisable;
    Require(named || app::ClassifyHandOff(*text, [](const std::wstring&) { return false; }) ==
                         app::HandOffCommand::Ignore);
    return 0;
}
