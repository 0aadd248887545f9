#include "monitors/arrangement.h"

#include <algorithm>

namespace velmado::monitors {

int MonitorIndexOf(const Arrangement& arrangement, const common::Rect& rect) {
    int best = -1;
    long long bestArea = 0;
    for (std::size_t i = 0; i < arrangement.size(); ++i) {
        const common::Rect& m = arrangement[i];
        const long long width = std::min(m.right, rect.right) - std::max(m.left, rect.left);
        const long long height = std::min(m.bottom, rect.bottom) - std::max(m.top, rect.top);
        if (width > 0 && height > 0 && width * height > bestArea) {
            bestArea = width * height;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace velmado::monitors
