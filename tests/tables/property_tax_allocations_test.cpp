// The due-date allocations of the property-tax import: the texts shortened to 40 characters, a
// monthly assessment's collisions spread over its new rows, a change assessment's payer changes
// annotated and re-allocated, and the saves that store all of a list or none of it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/property_tax_files.h"
#include "support/raised_message.h"
#include "tables/property_tax_allocations_fixture.h"
#include "tables/property_tax_failed_writes.h"

namespace brennic::test {
namespace {

// Asset names whose full text runs to 42, 45, 47 and 50 characters walk through the shortening:
// the dash goes first, then Fasteignagjöld becomes Faste.gjöld, then Faste.gj., and last the asset
// name is cut. The first form that fits is expected, and the names are chosen to fill it exactly:
// 18 + 22, 21 + 19 and 23 + 17 all make 40. A name of 26 characters is too long even for the
// 17-character ending, which leaves it 23.
TEST_F(PropertyTaxAllocations, TextsAreShortenedToFortyCharacters) {
  const struct {
    const char* name;
    const char16_t* asset;  // first form: name + 24 characters
    const char16_t* text;
    bool cut;
  } cases[] = {
      {"42: the second form", u"Ægisgata 12 íbúð 3", u"Ægisgata 12 íbúð 3 Fasteignagjöld 1 af 2",
       false},
      {"45: the third form", u"Ægisgata 12 íbúð 301A", u"Ægisgata 12 íbúð 301A Faste.gjöld 1 af 2",
       false},
      {"47: the fourth form", u"Ægisgata 12 íbúð 301 AB",
       u"Ægisgata 12 íbúð 301 AB Faste.gj. 1 af 2", false},
      {"50: the name cut by 3", u"Ægisgata 12 íbúð 301 ABCDE",
       u"Ægisgata 12 íbúð 301 AB Faste.gj. 1 af 2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PropertyTaxFiles files = SmallAssessment(u"2024001");
    files.f.Lines[1] = u"2024001;F100;" + String(c.asset) + u";;;;;;";
    // Each case has its own sink, so the message count below cannot include a notice from an
    // earlier case.
    PropertyTaxMessages sink;
    TFastegjController controller(sink);
    Process(controller, files);
    controller.MakeAllocListFromRawData();
    const TAllocItem& first = controller.AllocList->front();
    EXPECT_EQ(first.FullText, String(c.asset) + u" - Fasteignagjöld 1 af 2");
    EXPECT_EQ(first.Text, c.text);
    EXPECT_EQ(first.FullLength, static_cast<int32_t>(first.FullText.size()));
    EXPECT_EQ(first.Text.size(), 40u);
    // A cut name is reported once for the whole list, not once per row: both due dates of F100 are
    // cut, so a single message speaks of 2 lines. The abbreviated forms keep the whole name and
    // are not reported.
    if (c.cut) {
      ASSERT_EQ(sink.information.size(), 1u);
      EXPECT_EQ(sink.information[0],
                u"Þurfti að klippa aftan af heiti eignar í 2 línum.\nHægt að sjá nánar með því að "
                u"vista í Excel.");
    } else {
      EXPECT_TRUE(sink.information.empty());
    }
  }
}

TEST_F(PropertyTaxAllocations, AnInitialAssessmentStoresEveryDueDate) {
  TFastegjController controller(messages);
  Process(controller, SmallAssessment(u"2024001"));
  controller.MakeAllocListFromRawData();
  ASSERT_EQ(controller.DueDatesSumList->size(), 2u);
  // The sums run over all assets of a due date: March is 14500 of F100 plus 20000 of F200.
  EXPECT_EQ(controller.DueDatesSumList->at(0).AmountSum, 34500);
  controller.SaveAllocListToGLFastGD();
  EXPECT_TRUE(controller.fAllocationSavePerformed);
  EXPECT_EQ(StoredRows(), (std::vector<String>{u"F100/0101010109/3=14500", u"F100/0101010109/4=14500",
                                               u"F200/2002002009/3=20000"}));
}

// The stored March row collides with a new due date of the same asset and payer. The make adds a
// delete item carrying the old amount negated and divides that amount over the new rows: 1000 over
// three gives 333, 333 and 334, so the new 100s become 433, 433 and 434. Nothing is lost on the
// way, as 1300 is the 300 of the new assessment plus the 1000 taken over.
TEST_F(PropertyTaxAllocations, AMonthlyCollisionIsSpreadOverTheNewRows) {
  const struct {
    const char* name;
    double stored;
    std::vector<String> added;  // the new rows after the spread; empty: the spread raises
  } cases[] = {
      {"1000 as 333, 333 and 334", 1000,
       {u"F100/0101010109/3=433", u"F100/0101010109/4=433", u"F100/0101010109/5=434"}},
      {"nothing to spread", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store({{u"F100", u"0101010109", 3, c.stored}});
    const PropertyTaxFiles files = ThreeMonthlyDueDates();
    TFastegjController controller(messages);
    Process(controller, files);
    // A stored amount of 0 leaves nothing to divide, so the make raises and no list may remain
    // that a save could pick up.
    if (c.added.empty()) {
      EXPECT_NE(RaisedMessage([&] { controller.MakeAllocListFromRawData(); })
                    .find(u"InsCount eða DeleteSum er núll."),
                String::npos);
      EXPECT_FALSE(controller.AllocList.has_value());
    } else {
      controller.MakeAllocListFromRawData();
      EXPECT_EQ(Items(controller, TChangeAction::_Insert), c.added);
      EXPECT_EQ(Items(controller, TChangeAction::_Delete),
                std::vector<String>{u"F100/0101010109/3=-1000"});
      controller.SaveAllocListToGLFastGD();
      // The old March row must be gone as well, or March would show up twice for the same payer.
      EXPECT_EQ(StoredRows(), c.added);
    }
    // The table is shared by the cases, so it is emptied before the next one stores its own March
    // row. First is called before every Delete to stand on a record again.
    auto allocations = database->Factory(IDTABLEGLFASTGD, u"COMPANY");
    while (allocations->GetRecordCount() > 0) {
      allocations->First();
      allocations->Delete();
    }
  }
}

// The record manager refuses every insert after the first: a save fails half-way.
int gInsertsLeft = 0;
// Stands in for the record manager's entry and passes on everything but the refused inserts. The
// count is lowered for inserts alone, since the operation is tested first: starting from 1, the
// first insert goes through (1 becomes 0) and the second and all later ones get an I/O error.
// Deletes and reads do not use up the count.
int16_t RefuseLaterInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                           uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert && gInsertsLeft-- <= 0) return engine::kStatusIoError;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// A save that fails half-way inside a caller's transaction is not shown and passed over: its own
// rollback would leave the rows written so far to the caller's commit. It raises, and the
// caller's rollback takes them back.
TEST_F(PropertyTaxAllocations, ASaveThatFailsInsideACallersTransactionLeavesItToRollBack) {
  Store({{u"F100", u"0101010109", 3, 1000}});
  TFastegjController controller(messages);
  Process(controller, ThreeMonthlyDueDates());
  controller.MakeAllocListFromRawData();
  ASSERT_EQ(Items(controller, TChangeAction::_Insert).size(), 3u);
  database->StartTransaction();
  // One of the three inserts is let through, so the save fails with a new row already written. The
  // count is set before the entry is swapped, as the function reads it from its first insert on.
  gInsertsLeft = 1;
  SetRecordManagerEntry(&RefuseLaterInserts);
  const String raised = RaisedMessage([&] { controller.SaveAllocListToGLFastGD(); });
  // Taken out before the transaction is ended and the rows are read back. The count is used up by
  // now, so any later insert through the function would be refused.
  SetRecordManagerEntry(nullptr);
  // The caller keeps what answered and discards what raised.
  raised != kNothingRaised ? database->Rollback() : database->Commit();
  EXPECT_NE(raised, kNothingRaised);
  // The save must leave the caller's transaction balanced: one Rollback or Commit is enough to end
  // it.
  EXPECT_FALSE(database->TransactionActive());
  EXPECT_EQ(StoredRows(), std::vector<String>{u"F100/0101010109/3=1000"});
}

// Both allocation saves store their list whole or not at all: a monthly assessment's spread
// (a stored row deleted, three new ones) and a change assessment's re-allocation.
TEST_F(PropertyTaxAllocations, AnAllocationSaveFailedAtAnyWriteLeavesEveryRecordAsItWas) {
  Store({{u"F100", u"0101010109", 3, 1000}});
  TFastegjController controller(messages);
  Process(controller, ThreeMonthlyDueDates());
  controller.MakeAllocListFromRawData();
  // The expected 4 writes are one delete of the stored March row and three inserts. The same
  // controller and list serve every attempt, so a failed save must leave the list fit to be saved
  // again; the flag tells the helper whether an attempt went through.
  EXPECT_EQ(FailEachWriteOf(database.get(), messages,
                            [&] {
                              controller.SaveAllocListToGLFastGD();
                              return controller.fAllocationSavePerformed;
                            }),
            4);
  EXPECT_EQ(StoredRows(), (std::vector<String>{u"F100/0101010109/3=433", u"F100/0101010109/4=433",
                                               u"F100/0101010109/5=434"}));
}

// The leaving payer's share of 100 is taken over by two payers with 60 and 40, and each stored due
// date is divided in that proportion: 502 becomes 301 and 201, 500 becomes 300 and 200. Every
// month keeps its sum, with the odd amounts of March coming out whole.
TEST_F(PropertyTaxAllocations, AnAllocationChangesSaveFailedAtAnyWriteLeavesEveryRecordAsItWas) {
  AddInitialAssessment();
  Store({{u"F100", u"1111111119", 3, 502}, {u"F100", u"1111111119", 4, 500}});
  PropertyTaxFiles files = SmallAssessment(u"2024003");
  files.gbr.Lines = {files.gbr.Lines[0], u"2024003;F100;01;1111111119;100;-1;100;;",
                     u"2024003;F100;01;2222222229;60;1;60;;",
                     u"2024003;F100;01;3333333339;40;1;40;;"};
  files.d.Lines.resize(1);
  files.g.Lines.resize(1);
  TFastegjController controller(messages);
  Process(controller, files);
  // Annotation comes before the make and names the initial assessment, the one Store wrote the
  // rows under, not the 2024003 being imported.
  controller.AnnotateRawGbr(u"2024001");
  ASSERT_TRUE(controller.MakeAllocChangesListFromRawData());
  const int writes = FailEachWriteOf(database.get(), messages, [&] {
    controller.SaveAllocChangesListToGLFastGD();
    return controller.fAllocationChangesSavePerformed;
  });
  EXPECT_GE(writes, 6);  // at least the leaving payer's two rows out and four new ones
  EXPECT_EQ(StoredRows(), (std::vector<String>{u"F100/2222222229/3=301", u"F100/2222222229/4=300",
                                               u"F100/3333333339/3=201", u"F100/3333333339/4=200"}));
}

// Both makes refuse a list that no save may store: the initial assessment's make raises, the
// change assessment's shows the error and answers false, and neither leaves a list behind.
TEST_F(PropertyTaxAllocations, ThirteenDueDatesAreRefusedByBothMakesAndNothingCanBeSaved) {
  const struct {
    const char* name;
    const char16_t* number;
    bool changes;
  } cases[] = {{"an initial assessment", u"2024001", false},
               {"a change assessment", u"2024003", true}};
  AddInitialAssessment();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const String number = c.number;
    PropertyTaxFiles files = SmallAssessment(number);
    files.d.Lines.resize(1);
    for (int month = 1; month <= 12; ++month) {
      files.d.Lines.push_back(number + u";F100;01;0101010109;1300;R1;13;" + IntToStr(month) +
                              u";01." + IntToStr(month) + u".2024;;100");
    }
    // There is no month 13, so the thirteenth due date is a second day in December. It has to
    // differ from 01.12 to count as a date of its own; twelve would be accepted, as the message
    // gives 12 as the maximum.
    files.d.Lines.push_back(number + u";F100;01;0101010109;1300;R1;13;13;15.12.2024;;100");
    // An entering payer makes it a change assessment.
    if (c.changes) files.gbr.Lines.push_back(number + u";F700;01;7777777779;0;1;0;;");
    PropertyTaxMessages sink;
    TFastegjController controller(sink);
    Process(controller, files);
    String refused;
    if (c.changes) {
      controller.AnnotateRawGbr(u"2024001");
      EXPECT_FALSE(controller.MakeAllocChangesListFromRawData());
      ASSERT_EQ(sink.errors.size(), 1u);
      refused = sink.errors[0];
      // Clears the make's own error, so the count of 2 further down stands for the two saves
      // alone.
      sink.errors.clear();
    } else {
      refused = RaisedMessage([&] { controller.MakeAllocListFromRawData(); });
    }
    EXPECT_EQ(refused, u"Error: DueDate count is 13 but should be 12 maximum.");
    EXPECT_FALSE(controller.AllocList.has_value());
    EXPECT_FALSE(controller.DueDatesSumList.has_value());
    // With no list to store, each save shows one error and leaves its flag false instead of
    // raising. Both are called in both cases, so neither can store what the other kind of make
    // refused.
    controller.SaveAllocListToGLFastGD();
    controller.SaveAllocChangesListToGLFastGD();
    EXPECT_EQ(sink.errors.size(), 2u);
    EXPECT_FALSE(controller.fAllocationSavePerformed);
    EXPECT_FALSE(controller.fAllocationChangesSavePerformed);
    EXPECT_TRUE(StoredRows().empty());
  }
}

// The stored rows are 502 in March and 500 in April for one payer, and each case changes who holds
// them. An unequal balance is marked on the row but does not stop the make: with 100 out against
// 90 in, the entering payer gets the full 502 and 500, not nine tenths of them. A payer going out
// and in again, or an asset with nothing stored, leaves the rows as they were. A due date in June,
// after the regular April one, is added as a row of its own.
TEST_F(PropertyTaxAllocations, AChangeAssessmentReallocatesWhatLeavingPayersHad) {
  const struct {
    const char* name;
    std::vector<const char16_t*> changes;  // gbr rows after the number
    // Left empty where the case is about moving stored rows only.
    std::vector<const char16_t*> dueDates;   // d rows after the number
    TErrorReason error;                      // of the first row
    TSkipReason skip;
    std::vector<String> stored;  // after the save
  } cases[] = {
      {"one leaving with 100, two entering with 60 and 40",
       {u";F100;01;1111111119;100;-1;100;;", u";F100;01;2222222229;60;1;60;;",
        u";F100;01;3333333339;40;1;40;;"},
       {},
       TErrorReason::_ErrorReasonNone, TSkipReason::_SkipReasonNone,
       {u"F100/2222222229/3=301", u"F100/2222222229/4=300", u"F100/3333333339/3=201",
        u"F100/3333333339/4=200"}},
      {"the same payer out and in with 50",
       {u";F100;01;1111111119;50;-1;50;;", u";F100;01;1111111119;50;1;50;;"},
       {},
       TErrorReason::_ErrorReasonNone, TSkipReason::_InOutLineDetected,
       {u"F100/1111111119/3=502", u"F100/1111111119/4=500"}},
      {"100 out against 90 in",
       {u";F100;01;1111111119;100;-1;100;;", u";F100;01;2222222229;90;1;90;;"},
       {},
       TErrorReason::_ChangesBalanceNotZero, TSkipReason::_SkipReasonNone,
       {u"F100/2222222229/3=502", u"F100/2222222229/4=500"}},
      {"a leaving payer of an asset without allocations",
       {u";F900;01;1111111119;100;-1;100;;", u";F900;01;2222222229;100;1;100;;"},
       {},
       TErrorReason::_ErrorReasonNone, TSkipReason::_SkipLineWithWarning,
       {u"F100/1111111119/3=502", u"F100/1111111119/4=500"}},
      {"a change on a due date after the last regular one",
       {u";F100;01;1111111119;100;0;100;;"},
       {u";F100;01;1111111119;10;R1;3;3;01.06.2024;;10"},
       TErrorReason::_ErrorReasonNone, TSkipReason::_SkipReasonNone,
       {u"F100/1111111119/3=502", u"F100/1111111119/4=500", u"F100/1111111119/6=10"}},
  };
  // Added once for all cases, since the clean-up at the end of the loop empties the allocations
  // and not the assessments.
  AddInitialAssessment();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store({{u"F100", u"1111111119", 3, 502}, {u"F100", u"1111111119", 4, 500}});
    PropertyTaxFiles files = SmallAssessment(u"2024003");
    files.gbr.Lines.resize(1);
    for (const char16_t* row : c.changes) files.gbr.Lines.push_back(u"2024003" + String(row));
    files.d.Lines.resize(1);
    for (const char16_t* row : c.dueDates) files.d.Lines.push_back(u"2024003" + String(row));
    files.g.Lines.resize(1);
    // The F700 row goes last, so the checks on the front of gbrList still see the row the case is
    // about. F700 has no stored rows and an amount of 0, and nothing of it is expected after the
    // save.
    if (c.changes.size() == 1) {
      // An entering payer elsewhere makes it a change assessment.
      files.gbr.Lines.push_back(u"2024003;F700;01;7777777779;0;1;0;;");
    }
    PropertyTaxMessages sink;
    TFastegjController controller(sink);
    Process(controller, files);
    controller.AnnotateRawGbr(u"2024001");
    EXPECT_TRUE(controller.RawGbrIsAnnotated());
    EXPECT_EQ(controller.gbrList->front().ErrorReason, c.error);
    EXPECT_EQ(controller.gbrList->front().SkipReason, c.skip);
    // Expected to succeed in every case, the one with a balance error included: an annotated row
    // does not refuse the list, unlike too many due dates.
    ASSERT_TRUE(controller.MakeAllocChangesListFromRawData());
    controller.SaveAllocChangesListToGLFastGD();
    EXPECT_TRUE(controller.fAllocationChangesSavePerformed)
        << (sink.errors.empty() ? "" : ToUtf8(sink.errors[0]));
    EXPECT_EQ(StoredRows(), c.stored);
    auto allocations = database->Factory(IDTABLEGLFASTGD, u"COMPANY");
    // Each case stores the same two rows anew, so whatever this one saved has to be removed first.
    while (allocations->GetRecordCount() > 0) {
      allocations->First();
      allocations->Delete();
    }
  }
}

}  // namespace
}  // namespace brennic::test
