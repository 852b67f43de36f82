// Storing and deleting purchase invoice lines: the VAT line that follows a line bearing VAT, the
// tax code taken from the account, the breakdown rows of a deleted line, and what a store that
// fails in the VAT line leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic::test {
namespace {

using Values = std::vector<std::pair<const char16_t*, Variant>>;

Variant S(const char16_t* text) { return Variant::Str(text); }
Variant D(double value) { return Variant::Double(value); }
Variant I(int32_t value) { return Variant::Integer(value); }

// VAT code S (24 %) and Z (0 %), both on VAT account 2710; accounts 4000 (S), 4100 (Z) and 2000
// (no code). Lines are filled without their field reactions, so that a case states the line it
// stores.
class APInvoiceLineStore : public PlannedCompanyTest {
 protected:
  APInvoiceLineStore()
      : PlannedCompanyTest({u"APIHEAD", u"APILINE", u"APILBR", u"APVEND", u"APLCODES",
                            u"APTRANS", u"GELINKS", u"GEMEMO", u"GENUMBER", u"GEPERIOD",
                            u"GLACCNTS", u"GETAX", u"GETAXOLD", u"GEDIM1", u"GEDIM2",
                            u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI", u"USERS",
                            u"SOHMISC", u"APVBAL", u"USERCOMP", u"GEDEFREC"}) {
    AddCurrency(u"ISK", 0);
    for (const char16_t* code : {u"S", u"Z"}) {
      Add(IDTABLEGETAXCODES, {{u"Number", S(code)},
                              {u"TaxType", I(0)},
                              {u"Percent", D(code == String(u"S") ? 24 : 0)},
                              {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))},
                              {u"AccountNumber", S(u"2710")}});
    }
    for (const auto& [account, code] :
         {std::pair{u"4000", u"S"}, {u"4100", u"Z"}, {u"2000", u""}, {u"2710", u""}}) {
      Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(account)}, {u"TaxCode", S(code)}});
    }
  }

  void Add(int32_t tableId, FieldValues values) {
    InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }

  void OpenHead() {
    lines.reset();
    heads = database->Factory<TTableAPInvoiceHead>();
    heads->Insert();
    heads->Obj()->Vendor()->SetAsString(u"V1");
    heads->Obj()->InvoiceNumber()->SetAsString(u"R-1");
    heads->Post();
    lines = database->Factory<TTableAPInvoiceLine>();
    heads->ActiveDetail(lines.get());
  }
  int32_t HeadId() const { return heads->Obj()->RecordId()->GetAsInteger(); }

  void Set(const Values& values) {
    for (const auto& [field, value] : values) {
      lines->AssignValueNoChangeEvent(lines->vqFieldByName(field), value);
    }
  }
  // An expense line of 12 400 on the account, VAT included, with the values.
  void StoreLine(const char16_t* account, const Values& values = {}) {
    lines->Insert();
    Set({{u"Account", S(account)}, {u"CurAmount", D(12400)}, {u"InputAmount", D(12400)},
         {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 5, 10))}});
    Set(values);
    lines->Post();
  }
  // Edits the head's first line.
  void EditLine(const Values& values) {
    lines->First();
    lines->Edit();
    Set(values);
    lines->Post();
  }

  // The head's lines in sequence order, "+offset tLineType cCode account amount", the offset
  // counted from the first line.
  String StoredLines() {
    auto table = database->Factory(IDTABLEAPINVOICELINE, u"COMPANY");
    table->SetIndexNumber(0);
    table->SetRange({I(HeadId())});
    String text;
    int32_t first = -1;
    for (table->First(); !table->Eof(); table->Next()) {
      const auto field = [&](const char16_t* name) { return table->vqFieldByName(name); };
      const int32_t sequence = field(u"SequenceNumber")->GetAsInteger();
      if (first < 0) first = sequence;
      if (!text.empty()) text += u" | ";
      text += u"+" + IntToStr(sequence - first) + u" t" +
              IntToStr(field(u"LineType")->GetAsInteger()) + u" c" +
              IntToStr(field(u"Code")->GetAsInteger()) + u" " + field(u"Account")->GetAsString() +
              u" " + FloatToStr(field(u"Amount")->GetAsFloat());
    }
    return text;
  }

  std::unique_ptr<TTableAPInvoiceHead> heads;
  std::unique_ptr<TTableAPInvoiceLine> lines;
};

TEST_F(APInvoiceLineStore, TheVatLineFollowsTheLineThatBearsVat) {
  const String withVat = u"+0 t0 c1 4000 10000 | +1 t1 c2 2710 2400";
  struct Case {
    const char* name;
    const char16_t* account;
    Values line;
    std::function<void()> then;
    String expected;
  } cases[] = {
      {"the account's code splits the VAT off", u"4000", {}, nullptr, withVat},
      {"a code of 0 % writes no VAT line", u"4100", {}, nullptr, u"+0 t0 c0 4100 12400"},
      {"no code on the account: code 1 goes back to 0", u"2000",
       {{u"Code", I(1)}, {u"TaxPercent", D(24)}}, nullptr, u"+0 t0 c0 2000 12400"},
      {"an edit rewrites the VAT line in place", u"4000", {},
       [&] { EditLine({{u"InputAmount", D(6200)}}); },
       u"+0 t0 c1 4000 5000 | +1 t1 c2 2710 1200"},
      // The stale VAT line goes, and the line carries its whole amount again.
      {"a line moved to a 0 % account loses its VAT line", u"4000", {},
       [&] { EditLine({{u"Account", S(u"4100")}}); }, u"+0 t0 c0 4100 12400"},
      {"a line turned into a payment loses its VAT line", u"4000", {},
       [&] { EditLine({{u"InvoiceLineType", I(1)}}); }, u"+0 t0 c0 4000 12400"},
      {"an amount of 0 takes the VAT line away", u"4000", {},
       [&] { EditLine({{u"CurAmount", D(0)}, {u"InputAmount", D(0)}}); }, u"+0 t0 c1 4000 0"},
      {"a payment line bears no VAT", u"4000", {{u"InvoiceLineType", I(1)}},
       nullptr, u"+0 t0 c0 4000 12400"},
      {"deleting the line takes its VAT line", u"4000", {},
       [&] {
         lines->First();
         lines->Delete();
       },
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead();
    StoreLine(c.account, c.line);
    if (c.then) c.then();
    EXPECT_EQ(StoredLines(), c.expected);
  }
}

TEST_F(APInvoiceLineStore, TheFlagsAndTheLineTellWhatTheStoreDid) {
  OpenHead();
  StoreLine(u"4000");
  EXPECT_TRUE(lines->VSKRecordWasAdded());
  const APInvoiceLineObject& line = *lines->Obj();
  EXPECT_EQ(line.TaxCode()->GetAsString(), u"S");
  EXPECT_EQ(line.SubAccount()->GetAsString(), u"4000");
  EXPECT_DOUBLE_EQ(line.InputAmount()->GetAsFloat(), 12400);
  EditLine({{u"InputAmount", D(6200)}});
  EXPECT_FALSE(lines->VSKRecordWasAdded());
  EXPECT_TRUE(lines->VSKRecordWasChanged());
  EditLine({{u"InvoiceLineType", I(1)}});
  EXPECT_TRUE(lines->VSKRecordWasDeleted());
  EXPECT_EQ(line.TaxCode()->GetAsString(), u"");
  EXPECT_EQ(line.TaxGroup()->GetAsInteger(), 0);
  // A caller's skip holds for one store: the next one takes the account's code again.
  lines->SetSkipTaxcodeAssignment(true);
  EditLine({{u"InvoiceLineType", I(0)}, {u"Account", S(u"2000")}});
  EXPECT_FALSE(lines->SkipTaxcodeAssignment());
  EXPECT_EQ(line.TaxCode()->GetAsString(), u"");
}

// The VAT line's number is taken by an entered line: the store rolls back and says which head
// and number, and the caller's skip is cleared all the same.
TEST_F(APInvoiceLineStore, AVatLineWithoutRoomRollsTheStoreBack) {
  OpenHead();
  StoreLine(u"2000");
  const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
  StoreLine(u"2000", {{u"SequenceNumber", I(sequence + 1)}});
  const String before = StoredLines();
  lines->SetSkipTaxcodeAssignment(true);
  lines->First();
  lines->Edit();
  Set({{u"Account", S(u"4000")}, {u"TaxCode", S(u"S")}});
  const String message = RaisedMessage([&] { lines->Post(); });
  EXPECT_NE(message.find(IntToStr(HeadId())), String::npos) << ToUtf8(message);
  EXPECT_NE(message.find(IntToStr(sequence + 1)), String::npos) << ToUtf8(message);
  EXPECT_TRUE(lines->VSKRecordWasAdded());
  EXPECT_FALSE(lines->SkipTaxcodeAssignment());
  lines->Cancel();
  EXPECT_EQ(StoredLines(), before);
}

// Only the deleted line's breakdown rows go (vendor, invoice number, line number).
TEST_F(APInvoiceLineStore, DeletingALineTakesExactlyItsBreakdownRows) {
  OpenHead();
  StoreLine(u"2000");
  const APInvoiceLineObject& line = *lines->Obj();
  const String vendor = line.Vendor()->GetAsString();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  const struct {
    const char16_t* invoice;
    int32_t sequence;
  } rows[] = {{u"R-1", sequence}, {u"R-1", sequence}, {u"R-1", sequence + 1}, {u"R-2", sequence}};
  for (const auto& row : rows) {
    Add(IDTABLEAPINVOICELINEBREAKDOWN, {{u"VendorNumber", Variant::Str(vendor)},
                                        {u"InvoiceNumber", S(row.invoice)},
                                        {u"InvoiceLineSequenceNumber", I(row.sequence)}});
  }
  lines->First();
  lines->Delete();
  auto breakdowns = database->Factory(IDTABLEAPINVOICELINEBREAKDOWN, u"COMPANY");
  String left;
  for (breakdowns->First(); !breakdowns->Eof(); breakdowns->Next()) {
    left += breakdowns->vqFieldByName(u"InvoiceNumber")->GetAsString() + u"/" +
            IntToStr(breakdowns->vqFieldByName(u"InvoiceLineSequenceNumber")->GetAsInteger() -
                     sequence) +
            u" ";
  }
  EXPECT_EQ(left, u"R-1/1 R-2/0 ");
}

}  // namespace
}  // namespace brennic::test
