// The sales-line calculation on raw head and line records: the same line as the object form,
// with the customer and item read from their tables, and the self-paid share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/sales_lines_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/field_values.h"

namespace brennic {
namespace {

using test_support::S;

// Runs the calculation on head and line records held as plain bytes and compares the outcome with
// the object form. RecordOf copies each field of an object to its offset in a buffer, RecordForm
// passes such buffers to CalculateSalesLine, which writes its results into the line's buffer, and
// LoadRecord reads a buffer back into an object. This form is given no customer or item, so the
// fixture's constructor must store their rows first.
std::vector<uint8_t> RecordOf(const TFieldsBaseObject& object) {
  size_t size = 0;
  for (int i = 0; i < object.Count(); ++i) {
    const TvqField& field = *object.Fields(i);
    // The size is the furthest end of any field, so fields need not be in offset order.
    size = std::max(size, static_cast<size_t>(field.RecOffset() + field.GetDataSize()));
  }
  std::vector<uint8_t> rec(size);
  for (int i = 0; i < object.Count(); ++i) {
    object.Fields(i)->GetInternalBufferValue(rec.data() + object.Fields(i)->RecOffset());
  }
  return rec;
}

// Does no length check: the record must reach the end of the object's last field, and CreateFields
// must have run.
void LoadRecord(TFieldsBaseObject& object, const std::vector<uint8_t>& rec) {
  for (int i = 0; i < object.Count(); ++i) {
    object.Fields(i)->SetInternalBufferValue(rec.data() + object.Fields(i)->RecOffset());
  }
}

class SalesLineRecords : public test::SalesLinesTest {
 protected:
  SalesLineRecords() {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", S(u"I1")}, {u"SalesTaxCode", S(u"S24")}});
    AddRow(IDTABLEARCUSTOMERS, {{u"Number", S(u"C1")}});
    Fill(head, {{u"Customer", S(u"C1")}});
  }
  // The line record after the record form with UnitPrice as the sender.
  std::vector<uint8_t> RecordForm() {
    std::vector<uint8_t> rec = RecordOf(line);
    database->CalculateSalesLine(RecordOf(head), rec, line.UnitPrice()->RecOffset(), false);
    return rec;
  }
};

TEST_F(SalesLineRecords, TheRecordFormGivesTheObjectFormsFields) {
  Fill(line, {{u"UnitPrice", D(99.9)}, {u"Quantity", D(3)}, {u"DiscountPercent", D(5)}});
  // Taken before the object form runs, because that call changes the line in place and the record
  // would otherwise start from calculated values.
  const std::vector<uint8_t> rec = RecordForm();
  database->CalculateSalesLine(head, line, customer, item, line.UnitPrice(), false,
                               TCalcLineType::_cltBasic, false, false);
  SOLineObject fromRecord;
  fromRecord.CreateFields(database.get());
  LoadRecord(fromRecord, rec);
  for (int i = 0; i < line.Count(); ++i) {
    // Only the record form is expected to fill this field; with no payer it is the whole amount
    // with VAT, as checked below.
    if (line.Fields(i) == line.SelfAmountShare()) continue;
    EXPECT_EQ(fromRecord.Fields(i)->GetAsString(), line.Fields(i)->GetAsString())
        << i;
  }
  EXPECT_EQ(fromRecord.SelfAmountShare()->GetAsFloat(), line.NetAmountWithTax()->GetAsFloat());
}

TEST_F(SalesLineRecords, TheSelfShareTakesOffThePayersPercentOrAmount) {
  struct ShareCase {
    const char* name;
    double unitPrice;
    double payer;
    bool isAmount;
    double expected;
  };
  const ShareCase cases[] = {
      {"a percent", 100, 20, false, 124 * 0.8},
      {"a negative percent counts by its size", 100, -20, false, 124 * 0.8},
      {"an amount", 100, 30, true, 94},
      {"no payer", 100, 0, false, 124},
      {"a half unit is lowered", 1, 62.5, false, 0.465 - 0.00001},
  };
  // At price 100 the line is 124 with VAT: 20 % off leaves 99.2, an amount of 30 leaves 94. At
  // price 1, 62.5 % off 1.24 leaves 0.465, lowered to 0.46499.
  for (const ShareCase& c : cases) {
    Fill(line, {{u"UnitPrice", D(c.unitPrice)},
                {u"PayerPercentAmount", D(c.payer)},
                {u"PayerShareAmountUsed", Variant::Boolean(c.isAmount)}});
    const std::vector<uint8_t> rec = RecordForm();
    SOLineObject result;
    result.CreateFields(database.get());
    LoadRecord(result, rec);
    EXPECT_NEAR(result.SelfAmountShare()->GetAsFloat(), c.expected, 1e-9) << c.name;
  }
}

TEST_F(SalesLineRecords, AShortRecordIsRefusedUnchanged) {
  std::vector<uint8_t> rec = RecordOf(line);
  rec.resize(rec.size() / 2);
  const std::vector<uint8_t> before = rec;
  EXPECT_ANY_THROW(database->CalculateSalesLine(RecordOf(head), rec, 0, false));
  // The refusal must come before the first write, leaving no half-calculated record.
  EXPECT_EQ(rec, before);
}

}  // namespace
}  // namespace brennic
