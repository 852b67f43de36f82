// The dues-remittance journal head over real table files: its fund slots (settings filtered for
// the membership company, or taken from the fund table), the period of a new head, the month end
// that follows DateFrom, the Status reset of a post, the posted head's delete and the fund
// slots' indexes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "support/row_count.h"
#include "tables/dues_journal_fixture.h"
#include "tables/gl/gl_posted_journals.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;


// Checks what a head stores and derives by driving a real table through inserts, posts and
// deletes. Tests take a table from Heads(), where true asks for the posted kind, change its
// current record through Obj(), and read the outcome back from the record or from the tables tied
// to it. The one helper here turns the ten fund slots into a single text, so that a whole layout
// is compared at once. Within a test the cases share one database, so settings are written anew
// for each case, and counts are taken relative to what earlier cases left behind.
class DuesJournalHead : public DuesJournalTest {
 protected:
  // The fund codes of slots 1..10, one text joined by ",".
  static std::string Slots(TTableORJournalHead& head, bool headings = false) {
    // An empty slot still adds its comma, so the text has nine commas whatever is filled in, and a
    // trailing comma in an expected value means that slot 10 is empty.
    std::string out;
    for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
      if (slot > 1) out += ",";
      out += ToUtf8((headings ? head.GetFundHeadText(slot) : head.GetFundId(slot))->GetAsString());
    }
    return out;
  }
};

// Each case inserts a head, sets its membership company and lets LoadFunds fill the slots, first
// from the settings and in the last case from the fund table.
TEST_F(DuesJournalHead, SlotsComeFromTheSettingsOrTheFundTable) {
  for (int i = 1; i <= 12; ++i) {
    // Two digits keep text order equal to number order. With F1 to F12, F10 would sort before F2
    // and the ten first codes would be others.
    const String code = Format(u"F%.2d", {i});
    // F03 serves only membership company M2; the others every company.
    Fund(code, u"Nafn " + code, i == 3 ? u"M2" : u"");
    // F11 and F12 exist in the fund table without a configured slot, so F11 can appear in a result
    // just when the table is the source.
    if (i <= kJournalFundSlots) ConfigureSlot(i, code, u"H" + code);
  }
  struct Case {
    const char* what;
    bool fromFundTable;
    const char16_t* membershipCompany;
    std::string codes, headings;
  };
  const Case cases[] = {
      {"no membership company: the settings as they stand", false, u"",
       "F01,F02,F03,F04,F05,F06,F07,F08,F09,F10",
       "HF01,HF02,HF03,HF04,HF05,HF06,HF07,HF08,HF09,HF10"},
      {"slot 3 invalid for M1: the later slots move down", false, u"M1",
       "F01,F02,F04,F05,F06,F07,F08,F09,F10,", "HF01,HF02,HF04,HF05,HF06,HF07,HF08,HF09,HF10,"},
      {"every slot valid for M2", false, u"M2", "F01,F02,F03,F04,F05,F06,F07,F08,F09,F10",
       "HF01,HF02,HF03,HF04,HF05,HF06,HF07,HF08,HF09,HF10"},
      {"from the fund table: the first ten valid ones by code", true, u"M1",
       "F01,F02,F04,F05,F06,F07,F08,F09,F10,F11",
       "Nafn F01,Nafn F02,Nafn F04,Nafn F05,Nafn F06,Nafn F07,Nafn F08,Nafn F09,Nafn F10,"
       "Nafn F11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    database->SetGeCtrlNumber(kJournalUseMembershipCompanyInFunds, c.fromFundTable ? 1 : 0);
    auto heads = Heads();
    heads->Insert();
    // Must precede LoadFunds, which picks the funds by the head's membership company.
    heads->Obj()->MembershipCompany()->SetAsString(c.membershipCompany);
    heads->LoadFunds(database.get());
    EXPECT_EQ(Slots(*heads), c.codes);
    EXPECT_EQ(Slots(*heads, true), c.headings);
    // The lookup ignores case and returns the slot number, counted from 1. For M1 the slots are
    // F01, F02, F04, F05, so F05 is in slot 4; where F03 is kept it is in slot 5.
    EXPECT_EQ(heads->FundIndex(u"f05"), c.codes.find("F03") == std::string::npos ? 4 : 5);
    // Loading without a database empties the ten slots instead of leaving the previous codes.
    heads->LoadFunds(nullptr);
    EXPECT_EQ(Slots(*heads), ",,,,,,,,,");
    heads->Cancel();
  }
}

// Looks at the period a fresh insert proposes, first with no journal stored, then with a posted
// one, then with an open one as well.
TEST_F(DuesJournalHead, ANewHeadTakesTheLastPeriodAndDateFromSetsTheMonthEnd) {
  auto open = Heads();
  open->Insert();
  // No journal yet: the month of today.
  EXPECT_EQ(open->Obj()->DateFrom()->GetAsInteger(), JournalDay(2024, 6, 1));
  EXPECT_EQ(open->Obj()->DateTo()->GetAsInteger(), JournalDay(2024, 6, 30));
  struct Case {
    int32_t dateFrom, dateTo;
  };
  // February is tried in a leap year and a common year, December must not run into the next year,
  // and a zero DateFrom gives a zero DateTo.
  for (const Case& c : {Case{JournalDay(2024, 2, 15), JournalDay(2024, 2, 29)}, Case{JournalDay(2023, 2, 15), JournalDay(2023, 2, 28)},
                        Case{JournalDay(2024, 12, 1), JournalDay(2024, 12, 31)}, Case{0, 0}}) {
    open->Obj()->DateFrom()->SetAsInteger(c.dateFrom);
    EXPECT_EQ(open->Obj()->DateTo()->GetAsInteger(), c.dateTo) << c.dateFrom;
  }
  open->Cancel();

  auto posted = Heads(true);
  posted->BatchIdPreset = true;
  posted->Insert();
  posted->Obj()->DateFrom()->SetAsInteger(JournalDay(2024, 3, 1));
  // Set after DateFrom, which would otherwise overwrite it with 31 March. The 20th is no month
  // end, so the new head below can have it from this record alone.
  posted->Obj()->DateTo()->SetAsInteger(JournalDay(2024, 3, 20));
  posted->Post();
  open->Insert();
  EXPECT_EQ(open->Obj()->DateTo()->GetAsInteger(), JournalDay(2024, 3, 20));  // the posted one's
  open->Obj()->DateFrom()->SetAsInteger(JournalDay(2024, 4, 1));
  open->Post();
  open->Insert();
  EXPECT_EQ(open->Obj()->DateTo()->GetAsInteger(), JournalDay(2024, 4, 30));  // the last open one's
  open->Cancel();
}

// The cases edit the same head one after another, so earlier changes stay in place and each post
// differs from the stored record just by the status and the field of its case.
TEST_F(DuesJournalHead, OnlyAChangedKeyFieldResetsTheStatusAndAChangedMemoIsStored) {
  auto heads = Heads();
  heads->Insert();
  heads->Post();
  TvqField* memo = heads->vqFieldByName(u"MemoText", true);
  struct Case {
    const char* what;
    const char16_t* field;  // the data field changed, or the memo
    Variant value;
    int32_t status;
  };
  const Case cases[] = {
      {"the memo only", u"MemoText", S(u"Athugasemd"), 7},
      {"a field outside the key fields", u"JournalType", I(2), 7},
      {"the reference", u"Reference", S(u"R-1"), 0},
      {"the total", u"TotalAmount", Variant::Double(12.5), 0},
      {"the period end", u"DateTo", I(JournalDay(2024, 7, 31)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heads->Edit();
    // A nonzero status is planted before each change, so a reset shows as 0. Changing the status
    // itself does not count as a key change, as the first two cases keep the 7.
    heads->Obj()->Status()->SetAsInteger(7);
    heads->vqFieldByName(c.field, true)->SetAsVariant(c.value);
    heads->Post();
    heads->Refresh();
    EXPECT_EQ(heads->Obj()->Status()->GetAsInteger(), c.status);
  }
  // The memo was written by the first case and has to outlast the four later posts. The store ends
  // the text with a line break, which the memo field leaves out when it is read below.
  EXPECT_EQ(database->GetGeMemo(IDTABLEORJOURNALHEAD, heads->Obj()->RecordId()->GetAsInteger(),
                                300, 0),
            u"Athugasemd\r\n");
  memo->SetActive(true);
  heads->First();
  EXPECT_EQ(memo->GetAsString(), u"Athugasemd");
}

// Transactions are tied to the head by its batch number, lines and memos by its record id. Near
// misses are stored beside the matching rows to show where the delete stops.
TEST_F(DuesJournalHead, APostedHeadTakesItsTransactionsLedgerJournalLinesAndMemosAlong) {
  struct Case {
    const char* what;
    bool keepLedgerJournal;  // the handler clears the flag
  };
  for (const Case& c : {Case{"the ledger journal goes", false}, Case{"the handler keeps it", true}}) {
    SCOPED_TRACE(c.what);
    auto heads = Heads(true);
    heads->Insert();
    heads->Post();
    const int32_t batch = heads->Obj()->BatchId()->GetAsInteger();
    const int32_t head = heads->Obj()->RecordId()->GetAsInteger();
    ASSERT_NE(batch, 0);
    database->InsertUpdateGeMemo(IDTABLEORPOSTEDJOURNALHEAD, head, 300, 0, u"minnisblað", 0,
                                 database.get());
    auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    InsertRowInto(*trans, {{u"Origin", I(18)}, {u"HeadId", I(batch)}});
    InsertRowInto(*trans, {{u"Origin", I(18)}, {u"HeadId", I(batch + 1000)}});
    // Of the three transactions the first alone has both origin 18 and this batch, so the count
    // below drops by one.
    InsertRowInto(*trans, {{u"Origin", I(1)}, {u"HeadId", I(batch)}});
    auto gl = database->Factory<TTableGLPostedJournalHead>();
    const String described = u"Skilagrein " + IntToStr(batch);
    // Two ledger heads match in type, code and description, the third differs in its text and the
    // fourth in its type. The delete takes one of the two matching ones and asks the handler once.
    for (const auto& [type, code, text] :
         {std::tuple{1, u"SGR", described}, {1, u"SGR", described}, {1, u"SGR", String(u"Annað")},
          {0, u"SGR", described}}) {
      InsertRowInto(*gl, {{u"JournalType", I(type)}, {u"Code", S(code)},
                          {u"Description", Variant::Str(text)}});
    }
    auto lines = Lines(true);
    for (int i = 0; i < 2; ++i) InsertRowInto(*lines, {{u"HeadId", I(head)}, {u"LineId", I(i + 1)}});
    InsertRowInto(*lines, {{u"HeadId", I(head + 1)}, {u"LineId", I(9)}});
    const int32_t glBefore = CountRows(*gl), transBefore = CountRows(*trans);

    int asked = 0;
    // The handler sees the ledger head about to go and decides through the reference: clearing
    // doDelete keeps that row, while the rest of the delete goes on.
    heads->OnDeleteGlJournal = [&](TvqTable& glHeads, bool& doDelete) {
      ++asked;
      EXPECT_EQ(glHeads.vqFieldByName(u"Description")->GetAsString(), described);
      if (c.keepLedgerJournal) doDelete = false;
    };
    heads->Delete();
    EXPECT_EQ(asked, 1);
    gl->Refresh();
    EXPECT_EQ(CountRows(*gl), glBefore - (c.keepLedgerJournal ? 0 : 1));
    trans->Refresh();
    EXPECT_EQ(CountRows(*trans), transBefore - 1);
    lines->CancelRange();
    lines->Refresh();
    lines->SetIndexNumber(0);
    lines->SetRange({I(head)});
    lines->First();
    EXPECT_TRUE(lines->Eof());
    // The line stored under the next head id must still be there.
    lines->SetRange({I(head + 1)});
    lines->First();
    EXPECT_FALSE(lines->Eof());
    EXPECT_EQ(database->GetGeMemo(IDTABLEORPOSTEDJOURNALHEAD, head, 300, 0), u"");
  }
}

TEST_F(DuesJournalHead, ASlotOutsideOneToTenOrAFundInNoSlotRaises) {
  auto heads = Heads();
  for (int32_t index : {0, 11, -1}) {
    for (const bool heading : {false, true}) {
      try {
        // The returned field is of no interest. The next line is reached when nothing was raised,
        // and it records the failure for this index.
        heading ? heads->GetFundHeadText(index) : heads->GetFundId(index);
        ADD_FAILURE() << index;
      } catch (const EvqDatabaseError& e) {
        EXPECT_EQ(e.ErrorNumber(), kErrRangeError);
        EXPECT_NE(e.Message().find(heading ? u"for field FundHeadText" : u"for field FundId"),
                  String::npos);
      }
    }
  }
  heads->Insert();
  // The batch number is set because the message quotes it along with the unknown fund code.
  heads->Obj()->BatchId()->SetAsInteger(77);
  EXPECT_EQ(RaisedMessage([&] { heads->FundIndex(u"X9"); }), u"Finn ekki sjóð X9 í skilagreina 77");
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
