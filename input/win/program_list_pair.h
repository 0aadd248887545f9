#pragma once
// A page's pair of program lists in the settings dialog: the candidates the mouse hook offered
// beside the programs excluded. A double-click takes a candidate over to the exclusions, a
// double-click on an exclusion deletes it; choosing a candidate shows it among the exclusions.
#include <windows.h>

#include <string>
#include <vector>

namespace velmado::input {

class ProgramListPair {
public:
    struct Captions {
        const wchar_t* candidates;
        const wchar_t* exclusions;
    };
    // The group boxes with their lists, candidates first, with the ids given to the lists.
    void Create(HWND form, int candidateId, int exclusionId, const Captions& captions, HFONT font);

    bool Owns(int id) const;
    // A list's notification (WM_COMMAND).
    void Command(int id, int code);
    // The candidate list has lost the focus for good: its choice goes.
    void LeaveCandidates();

    const std::vector<std::wstring>& Exclusions() const { return exclusions_; }
    void SetExclusions(std::vector<std::wstring> entries);
    const std::vector<std::wstring>& Candidates() const { return candidates_; }
    void SetCandidates(std::vector<std::wstring> entries);
    // A candidate goes on top unless it is there already.
    void Offer(const std::wstring& entry);
    // The entries move to the top in turn, the last one ending on top.
    void OfferForms(const std::vector<std::wstring>& entries);
    // An exclusion added on top unless it is there already.
    void Exclude(const std::wstring& entry);
    void ClearExclusions();

    // Side by side in the area; each group box holds its list.
    void Place(const RECT& area, int gap, int header, int inset);
    std::vector<HWND> Controls() const;
    HWND CandidateList() const { return candidateList_; }
    HWND ExclusionList() const { return exclusionList_; }

private:
    void Refill(HWND list, const std::vector<std::wstring>& entries);

    HWND candidateGroup_ = nullptr;
    HWND candidateList_ = nullptr;
    HWND exclusionGroup_ = nullptr;
    HWND exclusionList_ = nullptr;
    std::vector<std::wstring> candidates_;
    std::vector<std::wstring> exclusions_;
};

} // namespace velmado::input
