// The pharmacy link's sales of one item as its release stored them: inventory transactions with
// the text "Kvarnix", of a sales invoice (origin 3) and of an inventory journal (origin 5), that
// 252 adds to the sales totals, and a receipt of the same item without the text that it leaves
// out. The rebuild of the sales totals (438) reads another link's text, so after the whole run
// the totals keep none of these rows.
#include <cstdint>

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

void PharmacyLinkTransactions(RecordImages& rows) {
  const struct {
    int32_t origin, headId;
    const char16_t* text;
    const char16_t* customer;
    int month, day;
    double quantity, salesAmount;
  } movements[] = {
      {5, 0, u"", u"", 2, 20, 20, 0},
      // On the stock rows' posted head: the step passes no head, so no invoice counts.
      {3, kPostedHead1010, kSamplePharmacyLinkText, kSamplePharmacyCustomer, 3, 12, -2, 90},
      {5, 0, kSamplePharmacyLinkText, kSamplePharmacyCustomer, 3, 20, -1, 45},
      {5, 0, kSamplePharmacyLinkText, u"", 4, 2, -4, 180},
  };
  for (const auto& m : movements) {
    rows.push_back(SampleRecord(SampleTable(u"INTRANS"))
                       .Integer(u"Origin", m.origin)
                       .Integer(u"HeadId", m.headId)
                       .Text(u"ItemCode", kSamplePharmacyItem)
                       .Text(u"Warehouse", u"AP")
                       .Text(u"Customer", m.customer)
                       .Text(u"Text", m.text)
                       .Date(u"JournalDate", 2019, m.month, m.day)
                       .Float(u"Quantity", m.quantity)
                       .Float(u"CostPrice", 30)
                       .Float(u"CostAmount", 30 * m.quantity)
                       .Float(u"SalesAmount", m.salesAmount)
                       .Bytes());
  }
}

}  // namespace

void AppendPharmacySalesStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"INTRANS") PharmacyLinkTransactions(rows);
}

}  // namespace brennic::sample
