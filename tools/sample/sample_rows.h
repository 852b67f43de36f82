// The rows the sample installation writes, table by table.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

struct SampleTableDef;

// The rows of one company table as the plan has them (empty when the company has none of it);
// the plan's extra rows of the table come last.
RecordImages CompanyTableRows(const String& tableName, const CompanyPlan& company);
// The rows of an installation or common table (the plan's control values in CTRLVALU), and of
// the update templates.
RecordImages InstallationTableRows(const String& tableName, const InstallationPlan& plan = {});
RecordImages UpdateTemplateRows(const String& tableName);
// The system pay codes of the country's template of general pay codes, with their types.
RecordImages PayCodeTemplateRows();
// PERSISTENT: a system pay code of the template and one the template lacks.
inline constexpr const char16_t* kSampleTemplatePayCode = u"101";
inline constexpr int32_t kSampleTemplatePayCodeType = 1;
inline constexpr const char16_t* kSampleMissingSystemPayCode = u"199";

// count rows of table that its unique indexes tell apart: row i (from 1) holds "N<i>" in each
// text field of a unique index and i in each number field.
RecordImages NumberedRows(const SampleTableDef& table, int count);

}  // namespace brennic::sample
