// The e-invoice line mappings and line breakdowns: a mapping's checks, one table of cases with
// the field each refusal is reported on, its vendor name, and the database's getters.
#include <gtest/gtest.h>

#include <string>

#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "tables/ap/payment_journal_tables.h"
#include "tables/ap/vendor_table.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Every test starts with one stored vendor, V1, named "Birgir eitt". V9, account 9999, department
// D9 and cost type 9 are never stored, so the cases can use them as unknown values.
class APLineMappings : public PlannedTablesTest {
 protected:
  APLineMappings()
      : PlannedTablesTest({u"APILMAP", u"APILBR",   u"APIPHEAD", u"APVEND", u"GEDEFREC",
                           u"CURHEADS", u"GECTRLN", u"GECTRLS",  u"GEMEMO", u"SOHMISC", u"GETASKS",
                           u"APVBAL",   u"USERS",   u"GEDIM1",   u"GLACCNTS", u"POJTYPES",
                           u"GECURHE"}) {
    // The hook adds the message number to the end of each formatted text, as in "... #3041598", so
    // a test can recognise a refusal without depending on its wording. The destructor resets the
    // hook, because the lambda would otherwise stay installed after the fixture is gone.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    database->SetGeCtrlNumber(kGeDim1, 1);
    auto vendors = Open<TTableAPVendor>();
    vendors->Insert();
    vendors->Obj()->Number()->SetAsString(u"V1");
    vendors->Obj()->Name()->SetAsString(u"Birgir eitt");
    vendors->Post();
  }
  ~APLineMappings() override { MessageFormatHook = nullptr; }
};

TEST_F(APLineMappings, AMappingIsRefusedOnTheFirstFailingFieldOfItsChecks) {
  auto mappings = Open<TTableAPInvoiceLineMapping>();
  // The empty handler shows nothing; the test reads the refusal from OnThrowValidateMessage
  // instead.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  String text, focus;
  // The handler records the refusal and returns. "(none)" marks a refusal raised without a field,
  // which keeps it apart from the empty focus that each case starts with.
  mappings->OnThrowValidateMessage = [&](TvqTable&, const String& raised, TvqField* field) {
    text = raised;
    focus = field != nullptr ? field->FieldName() : u"(none)";
  };
  const struct {
    const char* what;
    TypedFieldValues values;
    const char16_t* refusal;  // empty: accepted
    const char16_t* field;
  } cases[] = {
      {"complete", {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"}},
       u"", u""},
      {"no vendor", {{u"VendorItemCode", u"A"}, {u"DestinationType", u"1"}}, u"#3041598",
       u"VendorNumber"},
      {"unknown vendor",
       {{u"VendorNumber", u"V9"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"}},
       u"#3041599", u"VendorNumber"},
      {"no destination", {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}}, u"#3042448",
       u"DestinationType"},
      {"no item code", {{u"VendorNumber", u"V1"}, {u"DestinationType", u"1"}}, u"#3041600",
       u"VendorItemCode"},
      {"unknown account",
       {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"},
        {u"MapToAccount", u"9999"}},
       u"#3037021", u"MapToAccount"},
      {"unknown department",
       {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"},
        {u"MapToDim1", u"D9"}},
       u"#3037062", u"MapToDim1"},
      {"unknown cost type",
       {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"},
        {u"MapToPOjType", u"9"}},
       u"#3042449", u"MapToPOjType"},
      {"a line reference beside a breakdown",
       {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"},
        {u"InvoiceLineBreakdown", u"True"}, {u"InvoiceLineReferenceFrom", u"R"}},
       u"#3050287", u"InvoiceLineReferenceFrom"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both strings are shared by all the cases, so a refusal left over from one case would make a
    // later accepted case fail.
    text.clear();
    focus.clear();
    mappings->Insert();
    Fill(*mappings, c.values);
    // Validate() runs the checks on the unposted row, and Cancel() then drops it, so no case
    // leaves a mapping behind for the next one.
    mappings->Validate(nullptr);
    // An empty literal holds only its terminating zero, so its first character tells an accepted
    // case from a refused one.
    if (*c.refusal == 0) {
      EXPECT_EQ(text, u"");
    } else {
      EXPECT_NE(text.find(c.refusal), String::npos) << ToUtf8(text);
      // The search starts again one character after the first "#30" and must find nothing, so the
      // text carries a single message number. This works because every number in the table begins
      // with 30.
      EXPECT_EQ(text.find(u"#30", text.find(u"#30") + 1), String::npos) << ToUtf8(text);
      EXPECT_EQ(focus, c.field);
    }
    mappings->Cancel();
  }
}

TEST_F(APLineMappings, AMappingShowsItsVendorsNameAndTheGettersAnswerTheirClasses) {
  auto mappings = Open<TTableAPInvoiceLineMapping>();
  mappings->Insert();
  Fill(*mappings, {{u"VendorNumber", u"V1"}, {u"VendorItemCode", u"A"}, {u"DestinationType", u"1"}});
  mappings->Post();
  // The column is switched on before First() loads the stored row; the name read afterwards is the
  // one the fixture gave V1.
  mappings->VendorName()->SetActive(true);
  mappings->First();
  EXPECT_EQ(mappings->VendorName()->GetAsString(), u"Birgir eitt");
  // A dynamic_cast of a pointer gives null when the object is of another class, so these checks
  // fail if a getter answers with anything but the class named here or one derived from it.
  EXPECT_NE(dynamic_cast<TTableAPInvoiceLineBreakdown*>(
                &tables::APInvoiceLineBreakdownTable(*database)),
            nullptr);
  EXPECT_NE(dynamic_cast<TTableAPInvoicePaymentHead*>(&tables::APInvoicePaymentHeadTable(*database)),
            nullptr);
}

}  // namespace
}  // namespace brennic::test
