#include "common/file_trust.h"

namespace velmado::common {

bool MayActFor(bool selfElevated, bool fileTrusted, TrustTarget target) {
    return !selfElevated || fileTrusted || target == TrustTarget::OrdinaryWindow;
}

std::wstring UntrustedFileNote(const std::wstring& path) {
    return path +
           L": 管理者権限で保存されたファイルではないため、位置と大きさにだけ使います（管理者権限の"
           L"ウィンドウへのキー送信と「閉じる」、プログラムの起動は行いません）。信頼させるには、"
           L"管理者権限の Velmado で一度保存してください（設定ファイルはルール編集画面から）";
}

} // namespace velmado::common
