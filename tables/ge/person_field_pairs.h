// The fields a person register row shares with a customer and with a prospect. Internal to the
// person controller.
#pragma once

#include <cstdint>
#include <span>

namespace brennic {

enum class PairDirection : uint8_t { Both, ToPersonOnly, ToModuleOnly };

struct PersonFieldPair {
  const char16_t* person;
  const char16_t* module;
  PairDirection direction;
};

std::span<const PersonFieldPair> CustomerFieldPairs();
std::span<const PersonFieldPair> CustomerAddressPairs();
std::span<const PersonFieldPair> ProspectFieldPairs();

}  // namespace brennic
