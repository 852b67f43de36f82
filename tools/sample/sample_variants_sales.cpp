// The sample variants of the sales and user-mail steps.
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/sample_variants.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {

CompanyPlan CompanyWithPostedPrescriptionHeads(const String& id, int32_t subVersion) {
  CompanyPlan company;
  company.id = id;
  company.subVersion = subVersion;
  const SampleTableDef& heads = SampleTable(u"SOPHPRS");
  company.rows.push_back(
      {u"SOPHPRS",
       {SampleRecord(heads).Integer(u"InvoiceNumber", 7).Float(u"NetAmount", 100).Bytes(),
        SampleRecord(heads).Integer(u"InvoiceNumber", 8).Float(u"NetAmount", 40).Bytes()}});
  return company;
}

CompanyPlan CompanyWithPrescriptionStepRows(const String& id, int32_t subVersion) {
  CompanyPlan company;
  company.id = id;
  company.subVersion = subVersion;
  for (const char16_t* table : kPrescriptionStepTables) {
    RecordImages rows;
    AppendPrescriptionStepRows(table, rows);
    company.rows.push_back({table, std::move(rows)});
  }
  return company;
}

InstallationPlan InstallationOfReleaseBefore440() {
  InstallationPlan plan;
  plan.tables = {u"CTRLVALU"};
  plan.systemValues = {{.key = u"VQ-VERSION", .intValue = u"439"}};
  return plan;
}

}  // namespace brennic::sample
