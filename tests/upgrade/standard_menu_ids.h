// The ids of the standard menu in its build order, each once: the two folders' tabs, their
// modules and the modules' nodes (what the upgrade stores as "vqMain").
#pragma once

#include <cstdint>
#include <vector>

namespace brennic::test {

std::vector<int32_t> StandardMenuIds();

}  // namespace brennic::test
