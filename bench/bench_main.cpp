// Runs every registered comparison: velmado_bench [--quick] [name-filter]
#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/bench.h"

namespace velmado::bench {

std::vector<Comparison>& Registry() {
    static std::vector<Comparison> registry;
    return registry;
}

Register::Register(Comparison comparison) {
    Registry().push_back(std::move(comparison));
}

namespace {

bool quick = false;

// The value below which the share p of the values lie.
double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

} // namespace

bool Quick() {
    return quick;
}

} // namespace velmado::bench

int main(int argc, char** argv) {
    using namespace velmado::bench;
    int rounds = 15;
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            rounds = 5;
            quick = true;
        } else {
            filter = arg;
        }
    }
    for (const Comparison& c : Registry()) {
        if (!filter.empty() && c.name.find(filter) == std::string::npos) {
            continue;
        }
        std::vector<double> ours;
        std::vector<double> baseline;
        const int n = c.rounds > 0 ? c.rounds : rounds;
        for (int round = 0; round < n; ++round) {
            ours.push_back(c.measureOurs());
            if (c.measureBaseline) {
                baseline.push_back(c.measureBaseline());
            }
        }
        if (c.finish) {
            c.finish();
        }
        const double a = Percentile(ours, 0.5);
        if (!c.measureBaseline) {
            std::printf("%-32s %s: median %.1f ms, 95th percentile %.1f ms (%d runs)\n",
                        c.name.c_str(), c.ours.c_str(), a, Percentile(ours, 0.95), n);
            continue;
        }
        const double b = Percentile(baseline, 0.5);
        std::printf("%-32s %s %.1f ms, %s %.1f ms: ratio %.2f (median of %d)\n", c.name.c_str(),
                    c.ours.c_str(), a, c.baseline.c_str(), b, b > 0 ? a / b : 0.0, n);
    }
    return 0;
}
