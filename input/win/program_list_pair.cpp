#include "input/win/program_list_pair.h"

#include <commctrl.h>

#include "common/entry_list.h"
#include "ui/win/controls.h"

namespace velmado::input {

void ProgramListPair::Create(HWND form, int candidateId, int exclusionId, const Captions& captions,
                             HFONT font) {
    const auto group = [&](const wchar_t* caption) {
        return ui::CreateControl(form, WC_BUTTONW, caption, BS_GROUPBOX | WS_GROUP, -1, font);
    };
    const auto list = [&](int id) {
        return ui::CreateControl(form, WC_LISTBOXW, L"",
                                 LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL |
                                     WS_TABSTOP | WS_GROUP,
                                 id, font, WS_EX_CLIENTEDGE);
    };
    // Each list right after its group box, whose access key then leads to it.
    candidateGroup_ = group(captions.candidates);
    candidateList_ = list(candidateId);
    exclusionGroup_ = group(captions.exclusions);
    exclusionList_ = list(exclusionId);
}

bool ProgramListPair::Owns(int id) const {
    return id == GetDlgCtrlID(candidateList_) || id == GetDlgCtrlID(exclusionList_);
}

void ProgramListPair::Command(int id, int code) {
    if (id == GetDlgCtrlID(candidateList_)) {
        const int chosen = ui::ListItemIndex(candidateList_);
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= candidates_.size()) {
            return;
        }
        const std::wstring& entry = candidates_[static_cast<std::size_t>(chosen)];
        if (code == LBN_SELCHANGE) {
            if (const int excluded = common::EntryIndex(exclusions_, entry); excluded >= 0) {
                ui::SetListItemIndex(exclusionList_, excluded);
            }
        } else if (code == LBN_DBLCLK) {
            Exclude(entry);
        }
        return;
    }
    if (id == GetDlgCtrlID(exclusionList_) && code == LBN_DBLCLK) {
        const int chosen = ui::ListItemIndex(exclusionList_);
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < exclusions_.size()) {
            exclusions_.erase(exclusions_.begin() + chosen);
            Refill(exclusionList_, exclusions_);
        }
    }
}

void ProgramListPair::LeaveCandidates() {
    if (GetFocus() != candidateList_) {
        ui::SetListItemIndex(candidateList_, -1);
    }
}

void ProgramListPair::SetExclusions(std::vector<std::wstring> entries) {
    exclusions_ = std::move(entries);
    Refill(exclusionList_, exclusions_);
}

void ProgramListPair::SetCandidates(std::vector<std::wstring> entries) {
    candidates_ = std::move(entries);
    Refill(candidateList_, candidates_);
}

void ProgramListPair::Offer(const std::wstring& entry) {
    if (common::AddAtTop(candidates_, entry)) {
        Refill(candidateList_, candidates_);
    }
}

void ProgramListPair::OfferForms(const std::vector<std::wstring>& entries) {
    common::MoveToTop(candidates_, entries);
    Refill(candidateList_, candidates_);
}

void ProgramListPair::Exclude(const std::wstring& entry) {
    if (common::AddAtTop(exclusions_, entry)) {
        Refill(exclusionList_, exclusions_);
    }
}

void ProgramListPair::ClearExclusions() {
    exclusions_.clear();
    Refill(exclusionList_, exclusions_);
}

void ProgramListPair::Refill(HWND list, const std::vector<std::wstring>& entries) {
    ui::SetListItems(list, entries);
    ui::FitListBoxExtent(list);
}

void ProgramListPair::Place(const RECT& area, int gap, int header, int inset) {
    const int width = (area.right - area.left - gap) / 2;
    const auto place = [&](HWND group, HWND list, int left) {
        ui::PlaceControl(group, left, area.top, width, area.bottom - area.top);
        ui::PlaceControl(list, left + inset, area.top + header, width - 2 * inset,
                         area.bottom - area.top - header - inset);
    };
    place(candidateGroup_, candidateList_, area.left);
    place(exclusionGroup_, exclusionList_, area.right - width);
}

std::vector<HWND> ProgramListPair::Controls() const {
    return {candidateGroup_, candidateList_, exclusionGroup_, exclusionList_};
}

} // namespace velmado::input
