/*
 * Opens a company over a fixed list of tables and keeps a head, line, item and customer object
 * that tests fill by field name and pass to the sales-line calculation. The constructor stores the
 * tax codes, creates the objects' fields, resets them and pins the clock last. Reset renews only
 * the objects between cases, while stored rows and control numbers stay. Results are read back
 * from the line through Get and ExpectLine.
 */
#include "companydb/trade/sales_lines_fixture.h"

#include <memory>
#include <string>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"

namespace brennic::test {

// The 0.5 is half a day, so the clock stands at noon on the date that Reset gives the head and the
// line.
SalesLinesTest::SalesLinesTest()
    : PlannedCompanyTest({u"GECTRLU",  u"SOHEAD",   u"SOLINE",   u"INITEMS",  u"INGROUPS",
                          u"INCUPRIC", u"INBARCOD", u"INUCLINK", u"INUNITS",  u"ARCUST",
                          u"ARPAYERG", u"INSPECPR", u"INPRDISC", u"INQUDISC", u"INPAYERS",
                          u"GETAX",    u"GETAXOLD", u"GECURHE",  u"GECURLI",  u"CURHEADS",
                          u"CURLINES", u"INTRANS",  u"INSERIAL", u"INSERLTR", u"INITMWH",
                          u"INWHOUSE", u"USERS",    u"INGROUPS", u"GEDEFREC", u"GEDIM1",
                          u"SOCPREG",  u"INCPWH",   u"GESPERSN", u"SOHMISC", u"GETASKS",
                          u"PJTRANS",  u"PJPJLINE", u"PJJLINE",  u"PJJOB",   u"PJJBAL",
                          u"PJTAXCOD", u"SOLINEX",  u"GEMEMO",   u"GELINKS", u"GEEMPL",
                          u"GENUMBER"}),
      clock(DateRecToDateTime(PackDateRec(2024, 2, 14)) + 0.5) {
  VatCode(u"S24", 24);
  VatCode(u"Z0", 0);
  VatCode(u"H100", 100);
  // The fields must exist before Reset, which looks them up by name to fill them.
  for (TFieldsBaseObject* object :
       std::initializer_list<TFieldsBaseObject*>{&head, &line, &item, &customer}) {
    object->CreateFields(database.get());
  }
  Reset();
  // Last, so that a failing set-up leaves no clock pinned to a freed object.
  SetClock(&clock);
}

// The clock is a member and is freed right after this body, so it must be unpinned here.
SalesLinesTest::~SalesLinesTest() { SetClock(nullptr); }

void SalesLinesTest::Reset() {
  for (TFieldsBaseObject* object :
       std::initializer_list<TFieldsBaseObject*>{&head, &line, &item, &customer}) {
    object->ClearFields();
  }
  Fill(head, {{u"TaxEnabled", Variant::Boolean(true)},
              {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 2, 14))}});
  Fill(line, {{u"ItemCode", Variant::Str(u"I1")},
              {u"TaxCode", Variant::Str(u"S24")},
              {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 2, 14))},
              {u"Exchange", Variant::Double(1)},
              {u"Quantity", Variant::Double(1)}});
  Fill(item, {{u"ItemCode", Variant::Str(u"I1")}, {u"SalesTaxCode", Variant::Str(u"S24")}});
}

// The result identifies the new row; callers use it as the RecordId to find the row again.
int32_t SalesLinesTest::AddRow(int32_t tableId, FieldValues values) {
  std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
  return InsertRowInto(*table, values);
}

void SalesLinesTest::VatCode(const String& code, double percent) {
  AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(code)},
                             {u"TaxType", Variant::Integer(1)},
                             {u"Percent", Variant::Double(percent)},
                             {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
}

void SalesLinesTest::SetControls(const Controls& controls) {
  for (const auto& [number, value] : controls) database->SetGeCtrlNumber(number, value);
}

// Changes only the named fields and leaves the others as they were. A field named twice keeps the
// later value.
void SalesLinesTest::Fill(TFieldsBaseObject& object, const std::vector<FieldValue>& values) {
  for (const FieldValue& v : values) object.FieldByName(v.field, true)->SetAsVariant(v.value);
}

double SalesLinesTest::Get(const char16_t* field) const {
  const TvqField& f = *line.FieldByName(field, true);
  // An empty field that is not a number counts as 0 and is never converted, so tests can expect 0
  // of a field nobody filled.
  return !f.IsNumber() && f.GetAsString().empty() ? 0 : f.GetAsFloat();
}

// A null name gives a null field, which is how Calculate runs without a sender.
TvqField* SalesLinesTest::LineField(const char16_t* field) const {
  return field == nullptr ? nullptr : line.FieldByName(field, true);
}

void SalesLinesTest::Calculate(const char16_t* sender, TCalcLineType kind, bool findNewPrice) {
  database->CalculateSalesLine(head, line, customer, item, LineField(sender), findNewPrice, kind,
                               true, false);
}

void SalesLinesTest::ExpectLine(const std::vector<Expected>& expected, const char* what) const {
  for (const Expected& e : expected) {
    // Copies the name character by character into a narrow string for the message, which suits
    // plain ASCII field names. A mismatch does not stop the loop, so the remaining fields are
    // still checked.
    EXPECT_NEAR(Get(e.field), e.value, 1e-9)
        << what << ": " << std::string(e.field, e.field + std::char_traits<char16_t>::length(e.field));
  }
}

}  // namespace brennic::test
