// The vendor's validation: each rule alone on its field with its text, and the collected refusal
// of several on the first failing field.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/vendor_table.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Checks the vendor's validation rules against one stored vendor, V1, and a handful of lookup
// rows. The constructor installs the message hook, then the control settings, then the lookup
// rows, and posts V1 last, so that V1 is validated with everything it refers to in place. Lookup
// tables that get no rows make codes such as G9 or C9 unknown. The first test feeds one broken
// rule at a time and reads the refusal text; the second breaks three rules at once and captures
// the message and the field through callbacks.
class APVendorValidation : public PlannedTablesTest {
 protected:
  APVendorValidation()
      : PlannedTablesTest({u"APVEND",   u"GEDEFREC", u"CURHEADS", u"GECTRLN",  u"GECTRLS",
                           u"GEMEMO",   u"SOHMISC", u"GETASKS",  u"APVBAL",   u"USERS",    u"COUNTRY",
                           u"COUNTYS",  u"APGROUPS", u"APLCODES", u"ARDLVRER", u"ARDTERM",
                           u"ARDMODE",  u"APINTRST", u"ARPTERM",  u"ARPMODE",  u"ARCUST",
                           u"INWHOUSE", u"BANKS",    u"GEEMPL",   u"GEPPERSN", u"GLACCNTS",
                           u"GEDIM1",   u"GEDIM2",   u"GETAX",    u"GETAXOLD", u"GECURHE",
                           u"POSTCODE"}) {
    // The id after each text lets the cases name a rule by number and leave out its wording.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The dimensions are asked once per log-on: switched on before anything asks.
    database->SetGeCtrlNumber(kGeDim1, 1);
    database->SetGeCtrlNumber(kGeDim2, 1);
    // With this setting at 2, Approve 3 is not refused for its count, as the third-approver case
    // shows, while Approve 4 is refused with #3054612.
    database->SetGeCtrlNumber(kCtrlApprovedByCount, 2);
    database->SetGeCtrlString(kEdiEanNumber, u"5690000000001");
    // A new vendor starts with ledger code 0001; without this row the valid case would be refused
    // like code 9999.
    Raw(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", u"0001"}});
    // Both accounts are stored with a number only, so they agree in their VAT settings. That is
    // what the same-VAT cases need to trip over 2000 and 2001.
    Raw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"2000"}});
    Raw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"2001"}});
    // E1 exists but is not marked as an approver, which separates the "not marked" case from the
    // unknown E9.
    Raw(IDTABLEGEEMPLOYEES, {{u"Number", u"E1"}});
    auto vendors = Open<TTableAPVendor>();
    vendors->Insert();
    vendors->Obj()->Number()->SetAsString(u"V1");
    // No country row is stored, so a code left in this field would be refused as QQ is.
    vendors->Obj()->CountryCode()->SetAsString(String());
    vendors->Post();
  }
  // Takes the hook away again, so that it does not reach tests of other fixtures.
  ~APVendorValidation() override { MessageFormatHook = nullptr; }

  // Sets only the named fields; the others keep what Insert gives them.
  void Raw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
};

TEST_F(APVendorValidation, EachRuleRefusesItsFieldAlone) {
  auto vendors = Open<TTableAPVendor>();
  // The refusal is a part of the expected text, and an empty one means that the row must pass. An
  // approver case sets Approve high enough to reach its field, for example 2 for Approverer2.
  // "5690 12345 6789" passes because 4 + 5 + 4 digits make thirteen once the blanks are gone.
  const struct {
    const char* name;
    TypedFieldValues values;
    const char16_t* refusal;
  } cases[] = {
      {"valid", {}, u""},
      {"1 blank number", {{u"Number", u"  "}}, u"#3037000"},
      {"2 taken number", {{u"Number", u"V1"}}, u"#3037001"},
      {"3 country", {{u"CountryCode", u"QQ"}}, u"Landið QQ er ekki til. #3037003"},
      {"4 county", {{u"CountyCode", u"999"}}, u"#3037004"},
      {"5 group", {{u"Group", u"G9"}}, u"#3037005"},
      {"6 e-mail", {{u"Email", u"not an address"}}, u"#3024189"},
      {"7 ledger code", {{u"LedgerCode", u"9999"}}, u"#3037006"},
      {"8 deliverer", {{u"Deliverer", u"D9"}}, u"#3037007"},
      {"9 term of delivery", {{u"TermOfDelivery", u"T9"}}, u"#3037008"},
      {"10 delivery mode", {{u"DeliveryMode", u"M9"}}, u"#3037009"},
      {"11 interest term", {{u"InterestTerm", u"I9"}}, u"#3037010"},
      {"12 payment term", {{u"PaymentTerm", u"P9"}}, u"#3037011"},
      {"13 payment mode", {{u"PaymentMode", u"X9"}}, u"#3037012"},
      {"14 customer", {{u"Customer", u"C9"}}, u"#3037013"},
      {"15 warehouse", {{u"Warehouse", u"W9"}}, u"#3037014"},
      {"16 currency", {{u"CurrencyCode", u"QQQ"}}, u"#3037015"},
      {"17 bank", {{u"BankCode", u"99"}}, u"#3037016"},
      {"18 approver", {{u"Approve", u"1"}, {u"Approverer", u"E9"}},
       u"#3053019 Ath. að merkja þarf viðkomandi starfsmann sem samþykkjanda. #3053018"},
      {"18 employee not marked", {{u"Approve", u"1"}, {u"Approverer", u"E1"}}, u"#3053019"},
      {"19 second approver", {{u"Approve", u"2"}, {u"Approverer2", u"E9"}}, u"#3053020"},
      {"20 third approver", {{u"Approve", u"3"}, {u"Approverer3", u"E9"}}, u"#3053021"},
      {"21 too many approvers", {{u"Approve", u"4"}}, u"#3054612"},
      {"22 purchase person", {{u"PurchasePerson", u"PP9"}}, u"#3037019"},
      {"23 handling bank", {{u"HandleBankCode", u"99"}}, u"#3037017"},
      {"24 linked vendor", {{u"LinkPostVendor", u"V8"}}, u"#3037020"},
      {"25 expense account", {{u"ExpenceAccount", u"9999"}}, u"#3037021"},
      {"26 second expense account", {{u"ExpenceAccountVAT2", u"9999"}}, u"#3037021"},
      {"27 third expense account", {{u"ExpenceAccountVAT3", u"9999"}}, u"#3037021"},
      {"28 same VAT 1 and 2", {{u"ExpenceAccount", u"2000"}, {u"ExpenceAccountVAT2", u"2001"}},
       u"#3051122"},
      {"29 same VAT 1 and 3", {{u"ExpenceAccount", u"2000"}, {u"ExpenceAccountVAT3", u"2001"}},
       u"#3051123"},
      {"30 same VAT 2 and 3", {{u"ExpenceAccountVAT2", u"2000"}, {u"ExpenceAccountVAT3", u"2001"}},
       u"#3051124"},
      {"31 expense department", {{u"ExpenceDim1", u"D9"}}, u"#3046321"},
      {"32 expense project", {{u"ExpenceDim2", u"P9"}}, u"#3046322"},
      {"33 X.400 address", {{u"X400Address", u";"}}, u"#3028482"},
      {"34 EAN number", {{u"EANNumber", u"123"}}, u"#3006157"},
      {"34 EAN number of thirteen characters, one a letter", {{u"EANNumber", u"569012345678X"}},
       u"#3006157"},
      {"34 EAN number of thirteen digits, blanks left out", {{u"EANNumber", u"5690 12345 6789"}},
       u""},
      {"35 department", {{u"Dim1", u"D9"}}, u"#3037062"},
      {"36 project", {{u"Dim2", u"P9"}}, u"#3037063"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vendors->Insert();
    // The valid base goes in first and the case's values over it. The other way round, the base
    // would overwrite the number and country that cases 1 to 3 set.
    Fill(*vendors, {{u"Number", u"V2"}, {u"CountryCode", u""}});
    Fill(*vendors, c.values);
    const String refusal = Refusal(*vendors);
    // Tests the first character for the terminator, which is how an empty expected text is told
    // apart.
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
      // Alone: the text holds one rule's id (the approver note aside).
      String ids = refusal;
      // The note's id follows the approver refusal and would count as a second rule. The id takes
      // 8 characters, "#" and seven digits; the search starts over after each erase because the
      // text has shifted.
      for (size_t at = ids.find(u"#3053018"); at != String::npos; at = ids.find(u"#3053018")) {
        ids.erase(at, 8);
      }
      // Looks for a second "#30" after the first. In "#3037005 #3037013" the first is at 0 and the
      // second at 9, so the check fails; with a single id the search finds nothing.
      EXPECT_EQ(ids.find(u"#30", ids.find(u"#30") + 1), String::npos) << ToUtf8(refusal);
    }
    vendors->Cancel();
  }
}

TEST_F(APVendorValidation, SeveralFailuresAreCollectedOnTheFirstFailingField) {
  auto vendors = Open<TTableAPVendor>();
  // An empty handler stands in for the database's display of the error; the test needs only the
  // text and the field.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  String text, focus;
  // Captures the locals text and focus by reference, so it has to be detached before they go out
  // of scope: vendors is declared earlier and outlives them.
  vendors->OnThrowValidateMessage = [&](TvqTable&, const String& raised, TvqField* field) {
    text = raised;
    focus = field != nullptr ? field->FieldName() : u"(none)";
  };
  vendors->Insert();
  Fill(*vendors, {{u"Number", u"V2"}, {u"CountryCode", u""}, {u"Group", u"G9"},
                  {u"Customer", u"C9"}, {u"Dim1", u"D9"}});
  // Called without a field, it runs the rules of all three bad fields in one pass and gathers
  // their texts in one message.
  vendors->Validate(nullptr);
  for (const char16_t* id : {u"#3037005", u"#3037013", u"#3037062"}) {
    EXPECT_NE(text.find(id), String::npos) << ToUtf8(text);
  }
  // Group fails in rule 5, ahead of the customer in rule 14 and the department in rule 35, so it
  // gets the focus.
  EXPECT_EQ(focus, u"Group");
  vendors->Cancel();
  vendors->OnThrowValidateMessage = nullptr;
  database->OnShowValidateErrorEvent = nullptr;
}

}  // namespace
}  // namespace brennic::test
