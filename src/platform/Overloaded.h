#pragma once

namespace platform {

/// One visitor of a variant from several lambdas: `std::visit(Overloaded{[](int) {}, [](auto&) {}}, value)`.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace platform
