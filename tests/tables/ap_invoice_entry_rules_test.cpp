// The entry rules of a purchase invoice head: vendor defaults and approval levels, the routing to
// a department's approver, the payment slip, voucher and text, due date and the amount pair.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/pinned_clock.h"
#include "support/scoped_country.h"
#include "tables/ap_invoice_heads_fixture.h"
#include "tables/control_settings.h"

namespace brennic::test {
namespace {

// Drives an unposted purchase invoice head as a user would and checks the fields its change
// reactions fill in. A test sets company controls and a vendor, inserts a head, writes fields,
// compares the results as text and cancels, so the heads stay unstored except where a stored value
// is needed for comparison. Two ways of writing matter throughout: a plain field assignment runs
// the reactions, while AssignValueNoChangeEvent prepares a value without them. The day is pinned,
// which keeps approval and due dates fixed.
constexpr int32_t kCtrlVoucherType = 26;
constexpr int32_t kCtrlBDocSpecialVoucher = 24801, kCtrlBDocVoucherType = 163;
constexpr int32_t kStrInvoiceText = 3, kStrVoucherPrefix = 8, kStrBDocVoucherPrefix = 103;

// The packed form of the pinned day as text, because Check compares text. It must name the same
// day as the clock in the fixture.
const String kToday = IntToStr(static_cast<int32_t>(PackDateRec(2024, 5, 10)));

using Head = TTableAPInvoiceHead;
using Expected = std::vector<std::pair<const char16_t*, String>>;

// Holds the clock at noon on 10 May 2024 and sets the starting approval status to 1. A test that
// needs another starting status overrides it before it opens a head.
class APInvoiceEntryRules : public APInvoiceHeadsTest {
 protected:
  APInvoiceEntryRules() : clock(EncodeDate(2024, 5, 10) + 0.5) {
    database->SetGeCtrlNumber(kCtrlApprovedStatus, 1);
  }
  // Assigns through the field itself, so the head's reactions run as they do for typed input.
  static void Set(Head& heads, const char16_t* field, const String& value) {
    heads.vqFieldByName(field)->SetAsString(value);
  }
  // Fields are compared in the order given, and a mismatch names its field without stopping the
  // rest.
  void Check(Head& heads, const Expected& expected) {
    for (const auto& [field, value] : expected) {
      EXPECT_EQ(Value(*heads.vqFieldByName(field)), value) << ToUtf8(field);
    }
  }
  // A new head of vendor V1 whose reference stands at before: the slip type's reference and
  // bank ledger in the country.
  void CheckPaymentSlip(const char16_t* countryCode, int32_t slip, const char16_t* before,
                        const char16_t* reference, const char16_t* bankLedger) {
    SCOPED_TRACE(ToUtf8(countryCode) + " " + std::to_string(slip));
    // The country holds until the end of this call, so the next case starts from the surrounding
    // setting.
    const test_support::ScopedCountry country(countryCode);
    auto heads = OpenHeads();
    heads->Insert();
    // Vendor and old reference go in without reactions. Choosing the slip type is then the one
    // thing that can replace the reference, and an untouched one still reads as the text in
    // before.
    heads->AssignValueNoChangeEvent(heads->Obj()->Vendor(), Variant::Str(Right12(u"V1")));
    heads->AssignValueNoChangeEvent(heads->Obj()->OCRPaymentReference(), Variant::Str(before));
    heads->Obj()->TypeOfPaymentSlip()->SetAsInteger(slip);
    Check(*heads, {{u"OCRPaymentReference", reference}, {u"OCRBankAccType", bankLedger}});
    heads->Cancel();
  }

  test_support::PinnedClock clock;
};

// Each case: the company's approval levels, the vendor, what the user does, and the fields after.
TEST_F(APInvoiceEntryRules, TheVendorsDefaultsApprovalsAndTheTypedFields) {
  // The expected dates follow from the pinned day: 30 days after 10 May 2024 is 9 June 2024.
  // Fields that a case does not list are not checked.
  const struct {
    const char* name;
    int32_t approvalLevels;
    Row vendor;
    std::function<void(Head&)> act;
    Expected expected;
  } cases[] = {
      {"one level: the vendor's approver, levels 2 and 3 cleared", 1,
       {{u"Approve", I(1)}, {u"Approverer", S(u"E1")}, {u"Approverer2", S(u"E2")}},
       [](Head& h) { Set(h, u"Vendor", u"V1"); },
       {{u"ApprovedBy", u"E1"}, {u"ApprovedStatus1", u"1"}, {u"ToApprovement", kToday},
        {u"ApprovedBy2", u""}, {u"ApprovedStatus2", u"0"}, {u"ApprovedStatus3", u"0"}}},
      {"two levels: approver 2 missing leaves status 0", 2,
       {{u"Approve", I(2)}, {u"Approverer", S(u"E1")}},
       [](Head& h) { Set(h, u"Vendor", u"V1"); },
       {{u"ApprovedBy", u"E1"}, {u"ApprovedBy2", u""}, {u"ApprovedStatus2", u"0"},
        {u"ToApprovement2", u"0"}}},
      {"three levels: each approver starts with level 1's status", 3,
       {{u"Approve", I(3)}, {u"Approverer", S(u"E1")}, {u"Approverer2", S(u"E2")},
        {u"Approverer3", S(u"E3")}},
       [](Head& h) { Set(h, u"Vendor", u"V1"); },
       {{u"ApprovedBy2", u"E2"}, {u"ApprovedStatus2", u"1"}, {u"ToApprovement2", kToday},
        {u"ApprovedBy3", u"E3"}, {u"ApprovedStatus3", u"1"}, {u"ToApprovement3", kToday}}},
      {"no approval clears all three levels", 3, {{u"Approve", I(0)}},
       [](Head& h) { Set(h, u"Vendor", u"V1"); },
       {{u"ApprovedStatus1", u"0"}, {u"ApprovedStatus2", u"0"}, {u"ToApprovement", u"0"}}},
      {"payment mode ib in lower case: slip 1 and ledger 66, term of 30 days", 1,
       {{u"PaymentMode", S(u"ib")}, {u"PaymentTerm", S(u"T30")}, {u"Dim1", S(u"D3")}},
       [](Head& h) { Set(h, u"Vendor", u"V1"); },
       {{u"TypeOfPaymentSlip", u"1"}, {u"OCRBankAccType", u"66"}, {u"VendorName", u"Birgir hf."},
        {u"OCRPaymentReference", u"5501012220"}, {u"Dim1", u"D3"}, {u"CurrencyCode", u"ISK"},
        {u"Exchange", u"1"},
        {u"DueDate", IntToStr(static_cast<int32_t>(PackDateRec(2024, 6, 9)))}}},
      {"a term of months runs from the month's end; a foreign vendor keeps its currency", 1,
       {{u"PaymentMode", S(u"XX")}, {u"PaymentTerm", S(u"M2")}, {u"UseCurrency", Variant::Boolean(true)},
        {u"CurrencyCode", S(u"EUR")}, {u"BankAccGroup", S(u"26")}},
       [](Head& h) { Set(h, u"Vendor", u"V1"); },
       {{u"TypeOfPaymentSlip", u"4"}, {u"OCRBankAccType", u"26"}, {u"CurrencyCode", u"EUR"},
        {u"DueDate", IntToStr(static_cast<int32_t>(PackDateRec(2024, 7, 5)))}}},
      {"voucher kind 2: the prefix and the typed number replace a voucher; text by template", 1,
       {},
       [](Head& h) {
         // The order matters. B-1 is typed first and is then replaced when the invoice number
         // arrives: prefix IR- and number R-9 give IR-R-9. The vendor is set before that because
         // the text template also takes its name.
         Set(h, u"Vendor", u"V1");
         Set(h, u"Voucher", u"B-1");
         Set(h, u"InvoiceNumber", u"R-9");
       },
       {{u"Voucher", u"IR-R-9"}, {u"Text", u"Reikn. R-9 frá Birgir hf."}}},
      {"a head from an e-document takes the e-document prefix", 1, {},
       [](Head& h) {
         // The origin is set before the number, since the prefix is chosen when the voucher is
         // built: RB- here, against IR- for a head with no origin.
         h.Obj()->InvoiceOrigin()->SetAsInteger(1);
         Set(h, u"Vendor", u"V1");
         Set(h, u"InvoiceNumber", u"R-9");
       },
       {{u"Voucher", u"RB-R-9"}}},
      {"a zero rate typed becomes 1 and the local amount follows", 1, {},
       [](Head& h) {
         Set(h, u"Vendor", u"V1");
         // With the rate back at 1 the local amount is 100 x 1 = 100. Rate 2 is set in between so
         // that the zero really is a change.
         h.Obj()->CurAmount()->SetAsFloat(100);
         h.Obj()->Exchange()->SetAsFloat(2);
         h.Obj()->Exchange()->SetAsFloat(0);
       },
       {{u"Exchange", u"1"}, {u"Amount", u"100"}}},
      {"a local amount gives the currency amount at the rate", 1, {},
       [](Head& h) {
         Set(h, u"Vendor", u"V1");
         // 1001 / 4 is 250.25 and the expected currency amount is 250, without decimals. The rate
         // has to be there before the local amount is written.
         h.Obj()->Exchange()->SetAsFloat(4);
         h.Obj()->Amount()->SetAsFloat(1001);
       },
       {{u"CurAmount", u"250"}}},
  };
  // Both voucher controls are set to kind 2 with different prefixes, so the result tells which of
  // them a head used. These settings hold for the whole table of cases.
  database->SetGeCtrlNumber(kCtrlVoucherType, 2);
  database->SetGeCtrlString(kStrVoucherPrefix, u"IR-");
  database->SetGeCtrlNumber(kCtrlBDocSpecialVoucher, 1);
  database->SetGeCtrlNumber(kCtrlBDocVoucherType, 2);
  database->SetGeCtrlString(kStrBDocVoucherPrefix, u"RB-");
  // <R> is replaced by the invoice number and <N> by the vendor's name.
  database->SetGeCtrlString(kStrInvoiceText, u"Reikn. <R> frá <N>");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A vendor of its own for each case under the same number: the last one stays.
    auto vendors = database->Factory(IDTABLEAPVENDORS, u"COMPANY");
    vendors->SetIndexNumber(1);
    // The key has to have the same right-justified form as the stored number, hence Right12.
    if (vendors->Findkey({Variant::Str(Right12(u"V1"))})) vendors->Delete();
    AddVendor(u"V1", c.vendor);
    // The control holds the levels beyond the first: 0 for one level, 2 for three.
    database->SetGeCtrlNumber(kCtrlApprovedByCount, c.approvalLevels - 1);
    auto heads = OpenHeads();
    heads->Insert();
    c.act(*heads);
    Check(*heads, c.expected);
    heads->Cancel();
  }
}

// The department's approver replaces the one the previous department gave; the vendor's own
// approver comes back and that level restarts.
TEST_F(APInvoiceEntryRules, ANewDepartmentRoutesToItsApproverByTheApprovalLevels) {
  // The department's approver E5 takes the last level in use: ApprovedBy with one level,
  // ApprovedBy2 with two, ApprovedBy3 with three. The levels before it show the vendor's own
  // approvers.
  const struct {
    int32_t levels;
    Expected expected;
  } cases[] = {
      {1, {{u"ApprovedBy", u"E5"}, {u"ApprovedStatus1", u"1"}, {u"ToApprovement", kToday}}},
      {2, {{u"ApprovedBy", u"E1"}, {u"ApprovedBy2", u"E5"}, {u"ApprovedStatus1", u"1"}}},
      {3, {{u"ApprovedBy", u"E1"}, {u"ApprovedBy2", u"E2"}, {u"ApprovedBy3", u"E5"},
           {u"ApprovedStatus1", u"1"}}},
  };
  UseDimension1();
  // Replaces the fixture's 1, so that a new head starts at status 0 and the 1 expected later can
  // come only from the restart.
  database->SetGeCtrlNumber(kCtrlApprovedStatus, 0);
  // The vendor already brings department D1, which makes D2 below a real change.
  AddVendor(u"V1", {{u"Approve", I(3)}, {u"Approverer", S(u"E1")}, {u"Approverer2", S(u"E2")},
                    {u"Approverer3", S(u"E3")}, {u"Dim1", S(u"D1")}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    database->SetGeCtrlNumber(kCtrlApprovedByCount, c.levels - 1);
    auto heads = OpenHeads();
    heads->Insert();
    Set(*heads, u"Vendor", u"V1");
    // Guards the starting point: if the status were 1 already, the restart would go unseen.
    EXPECT_EQ(Value(*heads->Obj()->ApprovedStatus1()), u"0");
    // Approver 1 as the previous department gave it, without restarting anything.
    heads->AssignValueNoChangeEvent(heads->Obj()->ApprovedBy(), Variant::Str(Right12(u"E4")));
    // Clears the day the vendor's defaults filled in, so today's date in the one-level case must
    // come from the restart.
    heads->AssignValueNoChangeEvent(heads->Obj()->ToApprovement(), Variant::Integer(0));
    Set(*heads, u"Dim1", u"D2");
    Check(*heads, c.expected);
    heads->Cancel();
  }
}

// An approver typed again restarts its level, and only its own, only when it differs from the
// stored one.
TEST_F(APInvoiceEntryRules, AnApproverRestartsItsLevelOnlyWhenItChanges) {
  // Two levels beyond the first, so the three levels are in use together.
  database->SetGeCtrlNumber(kCtrlApprovedByCount, 2);
  const struct {
    const char16_t* approver;
    const char16_t* status;
    const char16_t* from;
    const char16_t* to;
  } levels[] = {
      {u"ApprovedBy", u"ApprovedStatus1", u"FromApprovement", u"ToApprovement"},
      {u"ApprovedBy2", u"ApprovedStatus2", u"FromApprovement2", u"ToApprovement2"},
      {u"ApprovedBy3", u"ApprovedStatus3", u"FromApprovement3", u"ToApprovement3"},
  };
  for (const auto& level : levels) {
    SCOPED_TRACE(ToUtf8(level.approver));
    auto heads = OpenHeads();
    heads->Insert();
    // The three levels get the same approver E3, without reactions. Post and Edit then make E3 the
    // stored value that a typed one is compared with.
    for (const auto& each : levels) {
      heads->AssignValueNoChangeEvent(heads->vqFieldByName(each.approver),
                                      Variant::Str(Right12(u"E3")));
    }
    heads->Post();
    heads->Edit();
    for (const auto& each : levels) {
      // The status goes first because writing it can fill the from day, as the end of this loop
      // shows. The marker 77 is written after it and reveals whether that day is touched later.
      heads->vqFieldByName(each.status)->SetAsInteger(0);
      heads->vqFieldByName(each.from)->SetAsInteger(77);
    }
    // Typing the stored approver again must leave status 0 and the marker alone.
    Set(*heads, level.approver, Right12(u"E3"));
    Check(*heads, {{level.status, u"0"}, {level.from, u"77"}});
    // A different approver sets the status to 1, empties the from day and puts today in the to
    // day.
    Set(*heads, level.approver, Right12(u"E6"));
    Check(*heads, {{level.status, u"1"}, {level.from, u"0"}, {level.to, kToday}});
    for (const auto& other : levels) {
      // Comparing addresses works because both loops walk the same array by reference. The other
      // levels must keep 0 and 77.
      if (&other != &level) Check(*heads, {{other.status, u"0"}, {other.from, u"77"}});
    }
    // An approval recorded gives the day it came back.
    heads->vqFieldByName(level.status)->SetAsInteger(0);
    Check(*heads, {{level.from, kToday}});
    heads->Cancel();
  }
}

// Kept as the suite has it: in Iceland a type-1 slip ends with the vendor's number, elsewhere
// with the company's; type 2 takes the company's everywhere.
TEST_F(APInvoiceEntryRules, ThePaymentSlipsReferenceByCountry) {
  // The company's 4404044400 and the vendor's 5501012220 differ, so the reference shows whose
  // number was used.
  SetCompanyIdNumber(u"4404044400");
  AddVendor(u"V1", {{u"BankAccGroup", S(u"26")}, {u"BankAccount", S(u"123456")}});
  // In Iceland type 1 gives ledger 66 and types 2 and 3 the vendor's bank group 26. For GB the
  // ledger is 0 whatever the reference is.
  const struct {
    const char16_t* country;
    int32_t slip;
    const char16_t *reference, *bankLedger;
  } cases[] = {{u"IS", 1, u"5501012220", u"66"}, {u"IS", 2, u"4404044400", u"26"},
               {u"IS", 3, u"5501012220", u"26"}, {u"GB", 1, u"4404044400", u"0"},
               {u"GB", 3, u"5501012220", u"0"}};
  for (const auto& c : cases) CheckPaymentSlip(c.country, c.slip, u"", c.reference, c.bankLedger);
}

// Without the company's row the slips paid by the vendor's number still take the vendor's
// values, and those paid by the company's number keep the reference they had.
TEST_F(APInvoiceEntryRules, WithoutTheCompanysRowOnlyTheCompanysSlipsLeaveTheirReference) {
  AddVendor(u"V1", {{u"BankAccGroup", S(u"26")}, {u"BankAccount", S(u"123456")}});
  // Shows that the row was there, so the absence checked after the delete is the work of this
  // test. Delete takes no key and relies on the company table standing on its row.
  ASSERT_TRUE(database->GeCompanyExists(database->Company(), false));
  tables::GeCompTable(*database).Delete();
  ASSERT_FALSE(database->GeCompanyExists(database->Company(), false));
  // "Áður" marks a reference left as it was. The ledger is set even then: type 2 in Iceland keeps
  // the reference and still gets 26.
  const struct {
    const char16_t* country;
    int32_t slip;
    const char16_t *reference, *bankLedger;
  } cases[] = {{u"IS", 1, u"5501012220", u"66"}, {u"IS", 2, u"Áður", u"26"},
               {u"IS", 3, u"5501012220", u"26"}, {u"IS", 4, u"5501012220", u"26"},
               {u"GB", 1, u"Áður", u"0"},        {u"GB", 2, u"Áður", u"0"},
               {u"GB", 3, u"5501012220", u"0"}};
  for (const auto& c : cases) {
    CheckPaymentSlip(c.country, c.slip, u"Áður", c.reference, c.bankLedger);
  }
}

TEST_F(APInvoiceEntryRules, APostedHeadReactsToNothing) {
  // The term would give an unposted head a due date, so the 0 expected below means that the
  // reaction did not run.
  AddVendor(u"V1", {{u"PaymentTerm", S(u"T30")}});
  auto heads = database->Factory<TTableAPInvoicePostedHead>();
  heads->Insert();
  Set(*heads, u"Vendor", u"V1");
  // On an unposted head a currency amount brings the local amount along. Here Amount must stay 0.
  heads->Obj()->CurAmount()->SetAsFloat(10);
  Check(*heads, {{u"VendorName", u""}, {u"DueDate", u"0"}, {u"Amount", u"0"}});
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
