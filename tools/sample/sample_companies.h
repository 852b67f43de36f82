// The company folders of a sample installation, as its plan describes them.
#pragma once

#include <vector>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// Whether the plan writes the table (a plan without a list of tables writes every one).
bool PlanHasTable(const InstallationPlan& plan, const String& tableName);
// Throws Exception when the company's extra rows or settings are meant for a file the plan does
// not write: they would be lost without a word.
void CheckCompanyPlan(const CompanyPlan& company, const InstallationPlan& plan);
// Empty files folder + name ("X.^^^").
void WriteLeftovers(const String& folder, const std::vector<String>& names);
// dataFolder/Company/<id>/ with the company's files, leftovers and recovery folder.
void WriteCompany(const String& dataFolder, const CompanyPlan& company,
                  const InstallationPlan& plan);

}  // namespace brennic::sample
