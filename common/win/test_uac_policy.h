#pragma once
// For tests: user account control's policy switched on while it lives, and put back as it was
// after. Wine reports every process elevated, so with the policy on this process, or a Velmado
// started meanwhile, runs as an elevated instance.
#include <windows.h>

#include <optional>

#include "common/win/launch.h"

namespace velmado::win::test {

class UacPolicyOn {
public:
    UacPolicyOn() {
        DWORD value = 0;
        DWORD size = sizeof(value);
        if (RegGetValueW(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &value,
                         &size) == ERROR_SUCCESS) {
            previous_ = value;
        }
        switched_ = Set(1);
        ReadUacState();
    }
    UacPolicyOn(const UacPolicyOn&) = delete;
    UacPolicyOn& operator=(const UacPolicyOn&) = delete;
    ~UacPolicyOn() {
        if (previous_) {
            Set(*previous_);
        } else {
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kKey, kValue);
        }
        ReadUacState();
    }
    bool Switched() const { return switched_; }

private:
    static constexpr wchar_t kKey[] =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
    static constexpr wchar_t kValue[] = L"EnableLUA";

    static bool Set(DWORD value) {
        return RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, kValue, REG_DWORD, &value,
                               sizeof(value)) == ERROR_SUCCESS;
    }

    std::optional<DWORD> previous_;
    bool switched_ = false;
};

} // namespace velmado::win::test
