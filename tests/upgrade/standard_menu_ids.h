// The ids of the standard menu in its build order, each once: the two folders' tabs, their
// modules and the modules' nodes (what the upgrade stores as "vqMain").
#pragma once

#include <cstdint>
#include <vector>

#include "upgrade/upgraded_sample.h"

namespace brennic::test {

std::vector<int32_t> StandardMenuIds();

// The menus a run stores from the sample's menu files, as the rows it adds: the templates of the
// standard menu (vqMain, sequence 0) and of the project journal (vqPj, sequence 1), one actions
// row per id of the standard menu, and the links of each template, which name the record ids
// the templates took.
std::vector<TableExpectation> StoredMenus(const char16_t* standardTemplateId,
                                          const char16_t* projectTemplateId);

}  // namespace brennic::test
