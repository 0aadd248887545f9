#pragma once
// The system's side of file trust: this instance's and another window's elevation, the high
// mandatory label that the files an elevated instance writes carry, and where a program lies.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace velmado::win {

// The facts the trust decision needs, behind an interface that tests replace.
class TrustQueries {
public:
    virtual ~TrustQueries() = default;
    // This instance runs elevated while user account control is on.
    virtual bool SelfElevated() const = 0;
    // The window's process runs at high integrity or above; true when that cannot be read.
    virtual bool WindowElevated(HWND window) const = 0;
    // The file carries a high (or higher) mandatory label that forbids writing up.
    virtual bool FileTrusted(const std::wstring& path) const = 0;
};
const TrustQueries& SystemTrust();

// Whether what `file` asks for may act on `window`, or start a program when `window` is null.
// Only what the answer needs is asked: a non-elevated instance asks nothing more.
bool FileMayActOn(const TrustQueries& trust, const std::wstring& file, HWND window);

struct LocalFreeDeleter {
    void operator()(void* memory) const { LocalFree(memory); }
};

// Attributes that give a new file the high label with no write up; null when not `labelled`.
class HighLabelAttributes {
public:
    explicit HighLabelAttributes(bool labelled);
    SECURITY_ATTRIBUTES* get() { return descriptor_ ? &attributes_ : nullptr; }

private:
    std::unique_ptr<void, LocalFreeDeleter> descriptor_;
    SECURITY_ATTRIBUTES attributes_{};
};

// A file's mandatory label: the integrity level's relative identifier and the policy bits.
struct IntegrityLabel {
    DWORD level = 0;
    DWORD policy = 0;
};
// Nothing when the file has no label or its label cannot be read.
std::optional<IntegrityLabel> FileIntegrityLabel(const std::wstring& path);

// The program lies on a local drive: not on a network share, a mapped network drive, a device
// path or a path relative to the current folder.
bool OnLocalDrive(const std::wstring& path);

} // namespace velmado::win
