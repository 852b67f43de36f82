// The purchase invoice head: approval and date defaults of a new head, the ledger totals kept
// from its lines (open heads only), the cached vendor, the differences, and what a new line takes
// from its head.
#include <gtest/gtest.h>

#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "support/pinned_clock.h"
#include "support/row_insert.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/vendor_table.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Drives the head, line and vendor tables on the fixture's database and reads back what they put
// into fields nobody set. Control numbers and user rows are stored before Insert, since the
// defaults are checked straight after it. Where lines are involved, the head is posted first and
// then given the lines table through ActiveDetail, which carries its exchange and fixed fields to
// the line and the line's amounts back to its totals. That link is cleared before the test ends,
// and rows still being entered are cancelled.
class APInvoiceHead : public PlannedTablesTest {
 protected:
  APInvoiceHead()
      : PlannedTablesTest({u"APIHEAD", u"APILINE", u"APPIHEAD", u"APPILINE", u"APVEND",
                           u"GELINKS", u"APTRANS", u"GEDEFREC", u"CURHEADS", u"GECTRLN",
                           u"GECTRLS", u"GEMEMO", u"SOHMISC", u"APVBAL", u"USERS", u"GENUMBER",
                           u"USERCOMP", u"GEPERIOD", u"GLACCNTS", u"GECURHE", u"GEDIM1", u"GETAX",
                           u"GETAXOLD", u"APILBR", u"GECOMP", u"CURLINES"}) {}
};

TEST_F(APInvoiceHead, ANewHeadTakesTheApprovalStatusForEachLevelInUse) {
  // The setting counts from 0: 0 puts one level in use, 1 two and 2 three. With approvers 1 and
  // status 1 the expected {1, 1, 0} leaves the third level at 0.
  const struct {
    int32_t approvers, status;
    int32_t expected[3];
  } cases[] = {{0, 1, {1, 0, 0}}, {1, 1, {1, 1, 0}}, {2, 3, {3, 3, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.approvers);
    // Both settings must be in place before Insert, because the statuses are read from the new row
    // without any further step.
    database->SetGeCtrlNumber(kCtrlApprovedByCount, c.approvers);
    database->SetGeCtrlNumber(kCtrlApprovedStatus, c.status);
    auto heads = Open<TTableAPInvoiceHead>();
    heads->Insert();
    const APInvoiceHeadObject& head = *heads->Obj();
    EXPECT_EQ(head.ApprovedStatus1()->GetAsInteger(), c.expected[0]);
    EXPECT_EQ(head.ApprovedStatus2()->GetAsInteger(), c.expected[1]);
    EXPECT_EQ(head.ApprovedStatus3()->GetAsInteger(), c.expected[2]);
    EXPECT_EQ(head.Vendor()->StringTag2, u"#");
    // The clock is not pinned here, so only a date other than 0 can be expected; the exact day has
    // its own test below.
    EXPECT_NE(head.InvoiceDate()->GetAsInteger(), 0);
    heads->Cancel();
  }
}

// Only lines that post to the ledger count; an edit takes the stored figures off first.
TEST_F(APInvoiceHead, TheLedgerTotalsFollowTheLedgerLinesOfAnOpenHeadOnly) {
  // The same steps run on the open and the posted classes, which both bind to these base
  // references. With keepsTotals false the totals have to stay 0 through every edit.
  auto check = [&](TTableAPInvoiceHead& heads, TTableAPInvoiceLine& lines, bool keepsTotals) {
    heads.Insert();
    // At rate 1 the local and the currency total are equal, so one expected figure serves for
    // both.
    heads.Obj()->Exchange()->SetAsFloat(1);
    heads.Post();
    heads.ActiveDetail(&lines);
    const auto total = [&] {
      // The total changes through the line's Post, so the head is refreshed before it is read. An
      // empty text counts as 0.
      heads.Refresh();
      return StrToFloatDef(heads.Obj()->LedgerTotal()->GetAsString(), 0);
    };
    lines.Insert();
    lines.Obj()->InvoiceLineType()->SetAsInteger(1);
    lines.Obj()->CurAmount()->SetAsFloat(40);
    lines.Post();
    EXPECT_DOUBLE_EQ(total(), 0);
    // There is one line, edited in turn, so each total is the old one less the stored amount plus
    // the new: 40, then 40 - 40 + 25 = 25, then 0 as type 1 does not count, then 10. If the stored
    // amount were not taken off, the second step would give 65.
    const struct {
      int32_t type;
      double amount, expected;
    } edits[] = {{0, 40, 40}, {3, 25, 25}, {1, 25, 0}, {7, 10, 10}};
    for (const auto& e : edits) {
      SCOPED_TRACE(e.type);
      lines.Edit();
      lines.Obj()->InvoiceLineType()->SetAsInteger(e.type);
      lines.Obj()->CurAmount()->SetAsFloat(e.amount);
      lines.Post();
      EXPECT_DOUBLE_EQ(total(), keepsTotals ? e.expected : 0);
      // Read without a refresh of its own, as total() has just made one.
      EXPECT_DOUBLE_EQ(StrToFloatDef(heads.Obj()->CurLedgerTotal()->GetAsString(), 0),
                       keepsTotals ? e.expected : 0);
    }
    // The line still counts 10 from the last edit, and deleting it has to take that off again.
    lines.Delete();
    EXPECT_DOUBLE_EQ(total(), 0);
    // The lines table is declared after the heads table and so destroyed before it; the head must
    // not keep a link to it.
    heads.ActiveDetail(nullptr);
  };
  auto openHeads = Open<TTableAPInvoiceHead>();
  auto openLines = Open<TTableAPInvoiceLine>();
  check(*openHeads, *openLines, true);
  auto postedHeads = Open<TTableAPInvoicePostedHead>();
  auto postedLines = Open<TTableAPInvoicePostedLine>();
  check(*postedHeads, *postedLines, false);
}

TEST_F(APInvoiceHead, TheVendorIsLookedUpByNumberAndNeedsTheOpenHead) {
  auto vendors = Open<TTableAPVendor>();
  vendors->Insert();
  vendors->Obj()->Number()->SetAsString(u"V1");
  vendors->Obj()->Name()->SetAsString(u"Fyrsti");
  vendors->Post();
  // Constructed directly instead of through Open, which leaves the table closed.
  auto closed = std::make_unique<TTableAPInvoiceHead>();
  try {
    closed->GetVendorObj();
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Error _TTableAPVendor.GetVendorObj");
  }
  auto heads = Open<TTableAPInvoiceHead>();
  heads->Insert();
  // The lookup follows the field of the row being entered; the head need not be posted first.
  heads->Obj()->Vendor()->SetAsString(u"V1");
  EXPECT_EQ(heads->GetVendorObj()->Name()->GetAsString(), u"Fyrsti");
  heads->Obj()->Vendor()->SetAsString(u"V9");
  // No vendor V9 is stored, so an object with an empty number is expected. If the cached V1 were
  // kept after the field changed, its number would show here.
  EXPECT_EQ(heads->GetVendorObj()->Number()->GetAsString(), u"");
  heads->Cancel();
}

TEST_F(APInvoiceHead, TheDifferencesAreTheAmountsLessTheLedgerTotals) {
  auto heads = Open<TTableAPInvoiceHead>();
  heads->Insert();
  APInvoiceHeadObject& head = *heads->Obj();
  // Stated as stored: the amount pair's own reactions are not what this test is about, and a
  // foreign head keeps its two amounts apart when it is stored.
  heads->AssignValueNoChangeEvent(head.CurrencyCode(), Variant::Str(u"EUR"));
  heads->AssignValueNoChangeEvent(head.Amount(), Variant::Double(100));
  heads->AssignValueNoChangeEvent(head.CurAmount(), Variant::Double(10));
  head.LedgerTotal()->SetAsFloat(99.5);
  head.CurLedgerTotal()->SetAsFloat(9.97);
  heads->Post();
  heads->Refresh();
  // 100 - 99.5 = 0.5 and 10 - 9.97 = 0.03. The tolerance is needed because 9.97 has no exact
  // binary value.
  EXPECT_NEAR(heads->Difference()->GetAsFloat(), 0.5, 1e-9);
  EXPECT_NEAR(heads->CurDifference()->GetAsFloat(), 0.03, 1e-9);
  heads->Edit();
  // Clears the two amounts as well as the two ledger totals, in a row that is in edit state.
  heads->ZeroTotals();
  for (TvqField* f : {head.Amount(), head.CurAmount(), head.LedgerTotal(), head.CurLedgerTotal()}) {
    EXPECT_DOUBLE_EQ(f->GetAsFloat(), 0);
  }
  heads->Cancel();
}

// The line's reactions: a change of line type keeps the account only from expense to job, asset
// or job request; amounts follow the head's exchange, and DebCred the sign.
TEST_F(APInvoiceHead, ALineReactsToItsTypeAndAmountsThroughTheHeadsExchange) {
  auto heads = Open<TTableAPInvoiceHead>();
  auto lines = Open<TTableAPInvoiceLine>();
  heads->Insert();
  // A foreign currency: a head in the local one stores rate 1 as it takes its first line.
  heads->Obj()->CurrencyCode()->SetAsString(u"EUR");
  // Rate 2 makes the two sides tell apart: a local amount is twice the currency amount.
  heads->Obj()->Exchange()->SetAsFloat(2);
  heads->Post();
  heads->ActiveDetail(lines.get());
  // The rule has a direction: 0 to 3 keeps the account, 3 to 0 clears it.
  const struct {
    int32_t from, to;
    bool keepsAccount;
  } types[] = {{0, 3, true}, {0, 4, true}, {0, 7, true}, {0, 1, false}, {3, 0, false}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.to);
    lines->Insert();
    APInvoiceLineObject& line = *lines->Obj();
    // The type goes in before the account and the tax code, since a change of type can clear both.
    line.InvoiceLineType()->SetAsInteger(t.from);
    line.Account()->SetAsString(u"7000");
    line.TaxCode()->SetAsString(u"S");
    line.CurAmount()->SetAsFloat(1);
    lines->Post();
    // The reaction is tested on a stored line. The reference taken at Insert is still used after
    // Post and Edit, as the table keeps the same object for its current row.
    lines->Edit();
    line.InvoiceLineType()->SetAsInteger(t.to);
    EXPECT_EQ(line.Account()->GetAsString(), t.keepsAccount ? u"7000" : u"");
    // The tax code is cleared in all five cases, also where the account stays.
    EXPECT_EQ(line.TaxCode()->GetAsString(), u"");
    // Drops only the change of type; the line posted above stays stored.
    lines->Cancel();
  }
  lines->Insert();
  APInvoiceLineObject& line = *lines->Obj();
  // Each of the three amounts drives the other two. Here -0.01 * 2 = -0.02, and the negative sign
  // sets DebCred to 1.
  line.CurAmount()->SetAsFloat(-0.01);
  EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), -0.02);
  EXPECT_DOUBLE_EQ(line.InputAmount()->GetAsFloat(), -0.01);
  EXPECT_EQ(line.DebCred()->GetAsInteger(), 1);
  // 5 * 2 = 10, and the positive amount brings DebCred back to 0.
  line.InputAmount()->SetAsFloat(5);
  EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), 10);
  EXPECT_EQ(line.DebCred()->GetAsInteger(), 0);
  // The local amount works backwards through the rate: 30 / 2 = 15.
  line.Amount()->SetAsFloat(30);
  EXPECT_DOUBLE_EQ(line.CurAmount()->GetAsFloat(), 15);
  EXPECT_DOUBLE_EQ(line.InputAmount()->GetAsFloat(), 15);
  lines->Cancel();
  heads->ActiveDetail(nullptr);
}

// A new line takes the head's fixed fields, and its reference by control number 27.
TEST_F(APInvoiceHead, ANewLineTakesItsReferenceFromTheHeadByTheSetting) {
  auto heads = Open<TTableAPInvoiceHead>();
  auto lines = Open<TTableAPInvoiceLine>();
  heads->Insert();
  APInvoiceHeadObject& head = *heads->Obj();
  head.Vendor()->SetAsString(u"V1");
  head.InvoiceNumber()->SetAsString(u"R-7");
  head.Reference()->SetAsString(u"Tilvísun");
  head.Voucher()->SetAsString(u"B-3");
  heads->Post();
  heads->ActiveDetail(lines.get());
  // Settings 1, 2 and 3 pick the vendor, the invoice number and the head's reference; 0 and 4, on
  // either side of them, leave the line's reference empty.
  const struct {
    int32_t setting;
    const char16_t* reference;
  } cases[] = {{0, u""}, {1, u"V1"}, {2, u"R-7"}, {3, u"Tilvísun"}, {4, u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    // Changed while the tables stay open, so the new line has to go by the setting as it is at
    // that insert.
    database->SetGeCtrlNumber(27, c.setting);
    lines->Insert();
    const APInvoiceLineObject& line = *lines->Obj();
    EXPECT_EQ(line.Reference()->GetAsString(), c.reference);
    EXPECT_EQ(line.InvoiceNumber()->GetAsString(), u"R-7");
    // Compared with what the head holds and not with the text B-3, so the check does not depend on
    // how the field pads a voucher.
    EXPECT_EQ(line.Voucher()->GetAsString(), head.Voucher()->GetAsString());
    lines->Cancel();
  }
  heads->ActiveDetail(nullptr);
}

// The invoice date of a new head: today, or the last day of the user's default period when that
// is earlier; a user without one gets today, never 0.
TEST_F(APInvoiceHead, ANewHeadIsDatedTodayOrTheLastDayOfTheDefaultPeriod) {
  // Noon on 10 May 2024; the half is half a day, which must not show in the invoice date.
  const test_support::PinnedClock clock(EncodeDate(2024, 5, 10) + 0.5);
  // 30 April is before 10 May and is taken; 31 December is later, so today stands. In the last
  // case period 2403 exists but the user does not name it, and today is expected again.
  const struct {
    const char16_t *period, *userPeriod;
    uint32_t toDate, expected;
  } cases[] = {{u"2404", u"2404", PackDateRec(2024, 4, 30), PackDateRec(2024, 4, 30)},
               {u"2412", u"2412", PackDateRec(2024, 12, 31), PackDateRec(2024, 5, 10)},
               {u"2403", u"", PackDateRec(2024, 3, 31), PackDateRec(2024, 5, 10)}};
  auto users = database->Factory(IDTABLEUSERCOMPANY, u"SYSTEM");
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.period));
    InsertRowInto(*database->Factory(IDTABLEGEACCOUNTPERIODS, u"COMPANY"),
                  {{u"PeriodId", Variant::Str(c.period)},
                   {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                   {u"ToDate", Variant::UInt32(c.toDate)}});
    // A user has one row for each company: it is edited when found and inserted otherwise, so
    // later cases change the row the earlier ones left.
    users->SetIndexNumber(1);
    if (users->Findkey({Variant::Str(database->UserId), Variant::Str(database->Company())})) {
      users->Edit();
    } else {
      users->Insert();
      users->vqFieldByName(u"UserId")->SetAsString(database->UserId);
      users->vqFieldByName(u"Company")->SetAsString(database->Company());
    }
    users->vqFieldByName(u"DefaultAccountPeriod")->SetAsString(c.userPeriod);
    users->Post();
    // Opened anew in each case, after the period and the user's row are stored.
    auto heads = Open<TTableAPInvoiceHead>();
    heads->Insert();
    EXPECT_EQ(heads->Obj()->InvoiceDate()->GetAsDate(), c.expected);
    heads->Cancel();
  }
}

// The database's getters hand out the real classes, posted ones on their own files.
TEST_F(APInvoiceHead, TheDatabaseGettersAnswerTheInvoiceClasses) {
  EXPECT_NE(dynamic_cast<TTableAPInvoiceHead*>(&tables::APInvoiceHeadTable(*database)), nullptr);
  EXPECT_NE(dynamic_cast<TTableAPInvoiceLine*>(&tables::APInvoiceLineTable(*database)), nullptr);
  auto* postedHead =
      dynamic_cast<TTableAPInvoicePostedHead*>(&tables::APInvoicePostedHeadTable(*database));
  auto* postedLine =
      dynamic_cast<TTableAPInvoicePostedLine*>(&tables::APInvoicePostedLineTable(*database));
  // These stop the test on a null pointer, because the checks below go through both pointers.
  ASSERT_NE(postedHead, nullptr);
  ASSERT_NE(postedLine, nullptr);
  EXPECT_TRUE(postedHead->IsPostedTable());
  EXPECT_TRUE(postedLine->IsPostedTable());
  EXPECT_FALSE(postedLine->CreateVSKRecord());
  EXPECT_EQ(postedHead->TableID(), 8713);
  EXPECT_EQ(postedLine->TableID(), 8714);
}

}  // namespace
}  // namespace brennic::test
