#pragma once
// One visitor from several lambdas, for std::visit over a variant.

namespace velmado::common {

template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };

// Clang 14 has no deduction from aggregate initialisation yet.
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace velmado::common
