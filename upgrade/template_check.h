// Before the table synchronisation of a company: every template it needs is there. The sync
// walks the templates, so a missing template would otherwise pass without a word and leave the
// company's file out of line (or never made) while the steps run on and store their versions.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

// Called after the company's repairs, before its steps. Throws Exception naming the first missing
// template (and that the repairs ran but no step did): the template folder itself missing or
// without table files, or a table file of the company folder (one the dictionary knows, matching
// "*" + fileMask) whose template is not in the folder. Letter case is ignored.
void CheckSyncTemplates(const String& templateFolder, const String& companyFolder,
                        const String& fileMask);

// Called after the company's synchronisation, which makes every table that has a template:
// throws Exception naming the first of fileNames that the company folder still lacks (and so
// the template folder as well). Letter case is ignored.
void CheckCompanyTables(const String& templateFolder, const String& companyFolder,
                        const std::vector<String>& fileNames);

// Called before the company's repairs, ahead of the synchronisation that would make a missing
// table from its template: throws Exception naming the first of fileNames missing from the
// company folder and from the template folder (and that nothing was run). Letter case is ignored.
void CheckRepairTables(const String& templateFolder, const String& companyFolder,
                       const std::vector<String>& fileNames);

}  // namespace brennic
