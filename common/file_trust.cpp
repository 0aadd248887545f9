#include "common/file_trust.h"

namespace velmado::common {

bool MayActFor(bool selfElevated, bool fileTrusted, TrustTarget target) {
    return !selfElevated || fileTrusted || target == TrustTarget::OrdinaryWindow;
}

std::wstring UntrustedFileNote(const std::wstring& path) {
    return path +
           L": 管理者権限で保存されていないため、位置と大きさだけを使います（キー送信・閉じる・"
           L"プログラムの起動は行いません）。管理者権限のルール編集画面で一度保存すると信頼されま"
           L"す";
}

} // namespace velmado::common
