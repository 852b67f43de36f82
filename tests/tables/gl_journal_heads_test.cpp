// The GL journal heads: a new head's defaults, the standard text and bank-account dimensions of
// a field change, the totals the lines keep, the memo stored with the head, the checks of
// Validate, and the delete of a head with its memos, attachments, point-of-sale links and lines
// in one transaction.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/base_raw_line_table.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gl_records.h"
#include "support/raised_message.h"
#include "vocabulary/enumerations/enumerated_types.h"
#include "tables/control_settings.h"
#include "tables/gl/journal_head_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// PERSISTENT: the link system of point-of-sale rows.
constexpr auto kPosLinks = static_cast<TComboBox_GeLinksSystemUnit>(1);
// Number under which the head's voucher memo is stored. The delete tests keep their own memo under
// 7, so the two are not mixed up.
constexpr int32_t kHeadMemo = 10000;

// A line table on the line base over the journal lines' file: it writes the head's counters as
// every line table of a head does.
class CountedLine : public BaseRawLineTable {
 public:
  // Name, path and table id point the class at the journal lines' own file, so a row posted here
  // is one that Count(IDTABLEGLJOURNALLINE) sees.
  CountedLine() {
    SetTableName(u"GLJLINE.DAT");
    SetDatapath(u"COMPANY");
    UseCompany = true;
    SetTableID(IDTABLEGLJOURNALLINE);
  }
  // Null until DoCreateFields has bound the record object.
  GLJournalLineObject* Obj() const { return fObj; }

 protected:
  String ClassName() const override { return u"_TTableGLJournalLine"; }
  void DoCreateFields() override {
    // The base creates its fields first; the record object is bound to the table's fields after
    // that.
    BaseRawLineTable::DoCreateFields();
    BindRecordObject(*this, fObj);
  }

 private:
  GLJournalLineObject* fObj = nullptr;
};

// The seeded rows come in pairs, one that a rule accepts and one that it must refuse or ignore.
// Several tests read the same rows, so changing a value here changes what they expect.
class GLJournalHeads : public PlannedTablesTest {
 protected:
  GLJournalHeads()
      : PlannedTablesTest({u"GLJHEAD", u"GLJLINE", u"GLJLINEX", u"GLJTEXT", u"GEMEMO", u"GEFILELI",
                           u"GELINKS", u"GEPERIOD", u"GLBNKACC", u"GLACCNTS", u"GLDIMACC",
                           u"CURHEADS", u"USERS", u"USERCOMP", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC", u"GEMD5HAS"}) {
    // Dimensions 1 and 2 are on and 3 is off. Account 7000 still has a value for all three, which
    // lets a test show that F3 is not copied.
    for (const auto& [number, value] : {std::pair{kGeDim1, 1}, {kGeDim2, 1}, {kGeDim3, 0}}) {
      database->SetGeCtrlNumber(number, value);
    }
    database->ClearStoreValue();
    // Period 2024 is open and 2023 closed. 2030 and 0000 get no row on purpose: the first must be
    // refused as missing, the second accepted without one.
    AddRaw(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", u"2024"}});
    AddRaw(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", u"2023"}, {u"PeriodClosed", u"True"}});
    // LA is found by its code. LAUNA also has a row, but its five characters must keep it from
    // being looked up, so its text must never appear in a head.
    AddRaw(IDTABLEGLJOURNALTEXT, {{u"Code", u"LA"}, {u"Text", u"Laun mánaðarins"}});
    AddRaw(IDTABLEGLJOURNALTEXT, {{u"Code", u"LAUNA"}, {u"Text", u"Launagreiðsla"}});
    AddRaw(IDTABLEGLCHARTOFACCOUNTS,
           {{u"Number", u"7000"}, {u"Dim1", u"D1"}, {u"Dim2", u"V2"}, {u"Dim3", u"F3"}});
    // The next row points at account 9999, which is not seeded. The tests reach that row as
    // bankAccount + 1, so the two bank accounts must stay next to each other in this order.
    bankAccount = AddRaw(IDTABLEGLBANKACCOUNTS, {{u"BankAccount", u"0101-26-1"},
                                                 {u"AccountNumber", u"7000"}});
    AddRaw(IDTABLEGLBANKACCOUNTS, {{u"BankAccount", u"0101-26-2"},
                                   {u"AccountNumber", u"9999"}});
  }

  // Posts one row through a table made by the database's factory and returns its RecordId, or 0
  // when the table has no such field.
  int32_t AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  // Counts through a newly made table, not through the ones a test holds open, whose position or
  // edit state therefore plays no part.
  int32_t Count(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRecordCount();
  }
  // A stored head of the period 2024.
  int32_t NewHead(TTableGLJournalHead& heads, const String& code, int32_t journalType) {
    heads.Insert();
    Fill(heads, {{u"Code", code}, {u"Description", u"Dagbók"}, {u"AccountPeriod", u"2024"}});
    heads.Obj()->JournalType()->SetAsInteger(journalType);
    heads.Post();
    return heads.Obj()->RecordId()->GetAsInteger();
  }

  // RecordId of the bank account on GL account 7000. A head's BankAccount field takes this id as
  // text, not the account number 0101-26-1.
  int32_t bankAccount = 0;
};

// The steps build on each other: each one starts from the lines the earlier ones left, so they
// cannot be reordered or run alone.
TEST_F(GLJournalHeads, TheLinesKeepTheDebitAndCreditTotals) {
  auto heads = Open<TTableGLJournalHead>();
  NewHead(*heads, u"AL", 0);
  auto lines = Open<CountedLine>();
  // Attaching the lines is what lets their posts and deletes reach the totals of this head.
  heads->ActiveDetail(lines.get());
  enum Action { kInsert, kEdit, kDelete };
  const struct {
    const char* step;
    Action action;
    double amount;
    double debit, credit;
  } steps[] = {
      {"a credit of 1 200", kInsert, -1200, 0, 1200},
      {"edited to a debit of 800", kEdit, 800, 800, 0},
      {"deleted", kDelete, 0, 0, 0},
      {"an amount of 0 counts as debit", kInsert, 0, 0, 0},
      {"a debit of 500", kInsert, 500, 500, 0},
      {"a credit of 500 balances it", kInsert, -500, 500, 500},
      {"the debit edited to a credit of 300", kEdit, -300, 0, 800},
  };
  GLJournalHeadObject& head = *heads->Obj();
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    // All three are given values other than the expected ones before each step, so the checks
    // below prove that the line change itself reset them.
    head.Checked()->SetAsBoolean(true);
    head.Printed()->SetAsBoolean(true);
    head.Status()->SetAsInteger(3);
    heads->Post();
    if (s.action == kInsert) {
      lines->Insert();
      lines->Obj()->Amount()->SetAsFloat(s.amount);
      lines->Post();
    } else if (s.action == kEdit) {
      // The step edits the line of the debit of 500 (or the only line).
      lines->Last();
      // In the second step the only line is -1200, so Prior finds nothing before it and the edit
      // stays there. In the last step the lines are 0, 500 and -500, and Prior moves from -500 to
      // 500.
      if (lines->Obj()->Amount()->GetAsFloat() < 0) lines->Prior();
      lines->Edit();
      lines->Obj()->Amount()->SetAsFloat(s.amount);
      lines->Post();
    } else {
      lines->Last();
      lines->Delete();
    }
    // Credits are totalled as positive amounts. In the last step the 500 leaves the debit side,
    // giving 0, and 300 joins the credit of 500, giving 800.
    EXPECT_EQ(head.TotalDebet()->GetAsFloat(), s.debit);
    EXPECT_EQ(head.TotalKredit()->GetAsFloat(), s.credit);
    // The difference is debit less credit, so it is negative when credit is larger: 0 - 800 = -800
    // after the last step.
    EXPECT_EQ(heads->TotalDifference()->GetAsFloat(), s.debit - s.credit);
    EXPECT_EQ(head.Status()->GetAsInteger(), 0);
    EXPECT_FALSE(head.Checked()->GetAsBoolean());
    EXPECT_FALSE(head.Printed()->GetAsBoolean());
  }
  // lines is declared after heads and so is destroyed first; detaching it keeps the head from
  // pointing at a table that is gone.
  heads->ActiveDetail(nullptr);
  // A copy of the head takes its fields, its totals only when asked.
  auto copies = Open<TTableGLJournalHead>();
  // With true the copy's totals are 0; with false it takes the credit of 800 that the last step
  // left in head.
  for (const bool zeroTotals : {false, true}) {
    copies->Insert();
    copies->AssignObjValues(head, zeroTotals);
    EXPECT_EQ(copies->Obj()->Code()->GetAsString(), u"AL");
    EXPECT_EQ(copies->Obj()->TotalKredit()->GetAsFloat(), zeroTotals ? 0 : 800);
    copies->Cancel();
  }
}

TEST_F(GLJournalHeads, ANewHeadTakesItsDefaultsAndAFieldChangeFillsIn) {
  // Set before Insert, because the new head takes its user name at that point.
  database->UserId = u"ANNA";
  auto heads = Open<TTableGLJournalHead>();
  heads->Insert();
  GLJournalHeadObject& head = *heads->Obj();
  EXPECT_EQ(head.UserName()->GetAsString(), u"ANNA");
  EXPECT_EQ(head.CompanyId()->GetAsString(), u"ALFA");
  EXPECT_TRUE(head.AutoIncVoucher()->GetAsBoolean());
  // The date depends on the day of the run, so the test asks only that one was filled in.
  EXPECT_GT(head.CreatedDate()->GetAsFloat(), 0);

  const struct {
    const char* name;
    const char16_t* typed;
    bool controlsDisabled;
    const char16_t* description;
  } descriptions[] = {
      {"the code of a standard text", u"LA", false, u"Laun mánaðarins"},
      {"a code in other letter case", u"la", false, u"Laun mánaðarins"},
      {"no such code", u"XY", false, u"XY"},
      {"five characters are never looked up", u"LAUNA", false, u"LAUNA"},
      {"controls disabled, as a table starts", u"LA", true, u"LA"},
  };
  for (const auto& d : descriptions) {
    SCOPED_TRACE(d.name);
    // The standard text is looked up only while controls are enabled. Each case turns them off
    // again, so the last one meets the table in its starting state.
    if (!d.controlsDisabled) heads->EnableControls();
    head.Description()->SetAsString(d.typed);
    if (!d.controlsDisabled) heads->DisableControls();
    EXPECT_EQ(head.Description()->GetAsString(), d.description);
  }

  // The bank account's GL account gives the used dimensions; dimension 3 is off.
  head.Dim3()->SetAsString(u"OWN");
  // The id leads to the bank account's row, its AccountNumber 7000 to the GL account, and that
  // account gives D1 and V2.
  head.BankAccount()->SetAsString(IntToStr(bankAccount));
  EXPECT_EQ(head.Dim1()->GetAsString(), u"D1");
  EXPECT_EQ(head.Dim2()->GetAsString(), u"V2");
  EXPECT_EQ(head.Dim3()->GetAsString(), u"OWN");
  // Not a number, zero, no such bank account, a bank account whose GL account is missing.
  for (const String& other : {String(u"abc"), String(u"0"), String(u"999"),
                              IntToStr(bankAccount + 1)}) {
    SCOPED_TRACE(ToUtf8(other));
    // Set anew for each value, so an input that emptied or replaced the dimension would show.
    head.Dim1()->SetAsString(u"KEPT");
    head.BankAccount()->SetAsString(other);
    EXPECT_EQ(head.Dim1()->GetAsString(), u"KEPT");
  }
  head.Checked()->SetAsBoolean(true);
  // Changing the period takes back the check mark. The closed period 2023 is accepted here, since
  // it is Validate that refuses it.
  head.AccountPeriod()->SetAsString(u"2023");
  EXPECT_FALSE(head.Checked()->GetAsBoolean());
  heads->Cancel();

  // The database's own head makes its tables too; the database frees them once, with the head.
  auto& shared = dynamic_cast<TTableGLJournalHead&>(tables::GLJournalHeadTable(*database));
  shared.EnableControls();
  shared.Insert();
  shared.Obj()->Description()->SetAsString(u"LA");
  shared.Obj()->BankAccount()->SetAsString(IntToStr(bankAccount));
  EXPECT_EQ(shared.Obj()->Dim1()->GetAsString(), u"D1");
  shared.Cancel();
}

TEST_F(GLJournalHeads, ValidateNeedsADescriptionAndAnOpenPeriod) {
  auto heads = Open<TTableGLJournalHead>();
  // Each row holds a name, the fields to fill and the message expected; an empty message means
  // that the head is accepted. A description of one blank counts as missing.
  ExpectRefusals(*heads, {
      {"an open period", {{u"Description", u"D"}, {u"AccountPeriod", u"2024"}}, u""},
      {"no period row needed for 0000", {{u"Description", u"D"}, {u"AccountPeriod", u"0000"}},
       u""},
      {"no description", {{u"Description", u" "}, {u"AccountPeriod", u"2024"}},
       u"Lýsingu má ekki vanta"},
      {"no period", {{u"Description", u"D"}, {u"AccountPeriod", u""}},
       u"Bókhaldstímabil má ekki vanta"},
      {"a closed period", {{u"Description", u"D"}, {u"AccountPeriod", u"2023"}},
       u"Valið bókhaldstímabil 2023 er lokað"},
      {"a missing period", {{u"Description", u"D"}, {u"AccountPeriod", u"2030"}},
       u"Valið bókhaldstímabil 2030 er ekki til"},
  });
}

TEST_F(GLJournalHeads, TheBankTransferVoucherIsTheHeadsMemo) {
  auto heads = Open<TTableGLJournalHead>();
  const int32_t id = NewHead(*heads, u"AL", 0);
  EXPECT_EQ(database->GeMemoCount(IDTABLEGLJOURNALHEAD, id, kHeadMemo), 0);
  heads->Edit();
  heads->VoucherBankTransfer()->SetAsString(u"FS-100");
  heads->Post();
  // The memo is stored with a line end that the voucher field does not show: the reader below gets
  // FS-100 without it.
  EXPECT_EQ(database->GetGeMemo(IDTABLEGLJOURNALHEAD, id, kHeadMemo, 0), u"FS-100\r\n");

  auto reader = Open<TTableGLJournalHead>();
  // Both fields are switched on before First, so that they are filled for the row it reads.
  reader->VoucherBankTransfer()->SetActive(true);
  reader->BankGlAccount()->SetActive(true);
  reader->First();
  EXPECT_EQ(reader->BankGlAccount()->GetAsString(), u"");
  EXPECT_EQ(reader->VoucherBankTransfer()->GetAsString(), u"FS-100");
  // Loading the memo must not count as a change, or the next post would write it back.
  EXPECT_FALSE(reader->VoucherBankTransfer()->Modified());
  // An edit that leaves the memo alone writes no memo.
  database->DeleteGeMemo(IDTABLEGLJOURNALHEAD, id, database.get(), -1, -1);
  reader->Edit();
  reader->Obj()->BankAccount()->SetAsString(IntToStr(bankAccount));
  reader->Post();
  EXPECT_EQ(database->GeMemoCount(IDTABLEGLJOURNALHEAD, id, kHeadMemo), 0);
  // The GL account shown follows from the bank account just posted, and is checked after the row
  // is read again.
  reader->Refresh();
  EXPECT_EQ(reader->BankGlAccount()->GetAsString(), u"7000");
}

TEST_F(GLJournalHeads, DeletingAHeadTakesItsMemosPointOfSaleLinksAndLines) {
  auto heads = Open<TTableGLJournalHead>();
  const struct {
    const char* name;
    const char16_t* code;
    int32_t journalType;
    bool detachLines;
    bool posLinksGo;
  } cases[] = {
      {"a point-of-sale journal", u"POS", 1, true, true},
      {"a point-of-sale code in other letter case", u"pos", 1, false, true},
      {"another code", u"AL", 1, true, false},
      {"another type", u"POS", 2, false, false},
  };
  // The links go only when the code is POS in any letter case and the journal type is 1. The two
  // last cases each break one of these conditions.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = NewHead(*heads, c.code, c.journalType);
    const String key = heads->PosLinkKey();
    EXPECT_EQ(key, u"GLJournal unposted id: " + IntToStr(id));
    database->SetGeLinksValue(kPosLinks, key, u"RECEIPT", 0, 0);
    database->InsertUpdateGeMemo(IDTABLEGLJOURNALHEAD, id, 7, 0, u"memo", 0, database.get());
    auto lines = Open<CountedLine>();
    heads->ActiveDetail(lines.get());
    lines->Insert();
    lines->Obj()->Amount()->SetAsFloat(10);
    lines->Post();
    // Attached lines go with the head; without them the head finds its own.
    if (c.detachLines) heads->ActiveDetail(nullptr);
    // Cases that keep their link leave it in the file for the next pass, so the count is compared
    // with the one before the delete and not with 0.
    const int32_t linksBefore = Count(IDTABLEGELINKS);
    heads->Delete();
    // The line table ends with this pass while heads goes on to the next, so it must be detached
    // in either case.
    heads->ActiveDetail(nullptr);
    EXPECT_EQ(Count(IDTABLEGELINKS), linksBefore - (c.posLinksGo ? 1 : 0));
    EXPECT_EQ(database->GeMemoCount(IDTABLEGLJOURNALHEAD, id, 7), 0);
    EXPECT_EQ(Count(IDTABLEGLJOURNALLINE), 0);
    EXPECT_EQ(Count(IDTABLEGLJOURNALHEAD), 0);
  }
  // The posted head's links have a key of their own.
  heads->SetBoolProp(tbpIsPostedTable, true);
  heads->Insert();
  // The key needs only the id in the current record, so the head is never posted.
  heads->Obj()->RecordId()->SetAsInteger(12);
  EXPECT_EQ(heads->PosLinkKey(), u"GLJournal posted id:   12");
  heads->Cancel();
}

TEST_F(GLJournalHeads, AFailingAttachmentDeleteLeavesEverythingInPlace) {
  auto heads = Open<TTableGLJournalHead>();
  // Code POS with type 1 makes the links part of this delete too, so they are among the rows that
  // must survive.
  const int32_t id = NewHead(*heads, u"POS", 1);
  database->SetGeLinksValue(kPosLinks, heads->PosLinkKey(), u"RECEIPT", 0, 0);
  database->InsertUpdateGeMemo(IDTABLEGLJOURNALHEAD, id, 7, 0, u"memo", 0, database.get());
  AddRaw(IDTABLEGLJOURNALLINE, {{u"HeadId", IntToStr(id)}, {u"SequenceNumber", u"1"}});
  // The attachment's stored file lies in a file this company lacks: its delete fails.
  AddRaw(IDTABLEGEFILELINKS, {{u"TableId", IntToStr(IDTABLEGLJOURNALHEAD)},
                              {u"TableRecordId", IntToStr(id)}});
  // Any error will do; what matters is that one is raised and not swallowed.
  EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
  // One row of each kind was stored, so each count must still be 1, whichever of them the delete
  // had reached before it failed.
  EXPECT_EQ(database->GeMemoCount(IDTABLEGLJOURNALHEAD, id, 7), 1);
  EXPECT_EQ(Count(IDTABLEGELINKS), 1);
  EXPECT_EQ(Count(IDTABLEGEFILELINKS), 1);
  EXPECT_EQ(Count(IDTABLEGLJOURNALLINE), 1);
  EXPECT_EQ(Count(IDTABLEGLJOURNALHEAD), 1);
}

}  // namespace
}  // namespace brennic::test
