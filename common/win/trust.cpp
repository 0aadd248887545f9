#include "common/win/trust.h"

#include <aclapi.h>
#include <sddl.h>

#include "common/file_trust.h"
#include "common/paths.h"
#include "common/win/handles.h"
#include "common/win/launch.h"
#include "common/win/processes.h"

namespace velmado::win {

namespace {

class SystemTrustQueries final : public TrustQueries {
public:
    bool SelfElevated() const override {
        HANDLE opened = nullptr;
        if (!UacEnabled() || !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) {
            return false;
        }
        const UniqueHandle token(opened);
        return TokenElevated(token.get());
    }

    bool WindowElevated(HWND window) const override {
        // A process this elevated instance cannot look into is not an ordinary one.
        return WindowIntegrityLevel(window).value_or(SECURITY_MANDATORY_SYSTEM_RID) >=
               SECURITY_MANDATORY_HIGH_RID;
    }

    bool FileTrusted(const std::wstring& path) const override {
        const auto label = FileIntegrityLabel(path);
        return label && label->level >= SECURITY_MANDATORY_HIGH_RID &&
               (label->policy & SYSTEM_MANDATORY_LABEL_NO_WRITE_UP) != 0;
    }
};

} // namespace

const TrustQueries& SystemTrust() {
    static const SystemTrustQueries queries;
    return queries;
}

bool FileMayActOn(const TrustQueries& trust, const std::wstring& file, HWND window) {
    if (!trust.SelfElevated()) {
        return true;
    }
    using common::TrustTarget;
    const TrustTarget target = window == nullptr              ? TrustTarget::ProgramStart
                               : trust.WindowElevated(window) ? TrustTarget::ElevatedWindow
                                                              : TrustTarget::OrdinaryWindow;
    // The file's label is read only where it decides.
    const bool trusted = target != TrustTarget::OrdinaryWindow && trust.FileTrusted(file);
    return common::MayActFor(true, trusted, target);
}

HighLabelAttributes::HighLabelAttributes(bool labelled) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!labelled || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                         L"S:(ML;;NW;;;HI)", SDDL_REVISION_1, &descriptor, nullptr)) {
        return;
    }
    descriptor_.reset(descriptor);
    attributes_.nLength = sizeof(attributes_);
    attributes_.lpSecurityDescriptor = descriptor;
}

std::optional<IntegrityLabel> FileIntegrityLabel(const std::wstring& path) {
    // Through a handle: reading the label by name asks for the right to read the whole system
    // list, which an ordinary user lacks.
    const UniqueFile file(CreateFileW(path.c_str(), READ_CONTROL,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!file || GetSecurityInfo(file.get(), SE_FILE_OBJECT, LABEL_SECURITY_INFORMATION, nullptr,
                                 nullptr, nullptr, &list, &descriptor) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::unique_ptr<void, LocalFreeDeleter> owned(descriptor);
    for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(list, i, &ace) ||
            static_cast<ACE_HEADER*>(ace)->AceType != SYSTEM_MANDATORY_LABEL_ACE_TYPE) {
            continue;
        }
        auto* label = static_cast<SYSTEM_MANDATORY_LABEL_ACE*>(ace);
        const PSID sid = &label->SidStart;
        const UCHAR count = *GetSidSubAuthorityCount(sid);
        if (count > 0) {
            return IntegrityLabel{*GetSidSubAuthority(sid, count - 1u), label->Mask};
        }
    }
    return std::nullopt;
}

bool OnLocalDrive(const std::wstring& path) {
    const common::PathRoot root = common::RootOf(path);
    if (root.place != common::PathPlace::Drive) {
        return false;
    }
    const wchar_t drive[] = {root.drive, L':', L'\\', L'\0'};
    return GetDriveTypeW(drive) != DRIVE_REMOTE;
}

} // namespace velmado::win
