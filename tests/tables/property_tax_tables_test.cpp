// The property-tax tables: the next assessment number of the year, the delete guards and the
// stored raw files that go with a deleted assessment, and whether a due date is debited.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/attachments/blob_manager.h"
#include "foundation/memory_stream.h"
#include "foundation/packed_dates.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/gl/property_tax/fastegj_controller.h"
#include "tables/property_tax_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Exercises the assessment table TTableGLFastAL and the allocation table TTableGLFastGD through
// the steps a user takes: insert, post and delete. Insert fills in the number and description,
// CanDelete gives the reason a row must stay, and Delete takes the stored blobs along. Posting an
// allocation row works out whether its due date is still expected, from the slots of the year's
// assessment with sequence 001. The clock is pinned, because the number of a new assessment
// depends on the current year.
class PropertyTaxTables : public PropertyTaxTest {
 protected:
  // Noon on 10 January 2026, so "this year" is 2026 and the year before is 2025.
  test_support::PinnedClock clock{EncodeDate(2026, 1, 10) + 0.5};
};

TEST_F(PropertyTaxTables, ANewAssessmentTakesTheNextNumberOfTheYear) {
  // A number is the year and a three-digit sequence. The next one is the highest of that year plus
  // one: 2026001 and 2026009 give 2026010, gaps are not filled, and 2027001 plays no part.
  // Sequence 001 has a description of its own.
  const struct {
    const char* name;
    std::vector<const char16_t*> stored;
    int32_t debugMode;
    const char16_t* number;
    const char16_t* description;
  } cases[] = {
      {"the first of the year", {u"2025001", u"2025002"}, 0, u"2026001",
       u"2026 - Upphafsálagning"},
      {"the next after the initial one", {u"2026001"}, 0, u"2026002", u"2026 - Álagning 002"},
      {"the next after the last one", {u"2026001", u"2026009", u"2027001"}, 0, u"2026010",
       u"2026 - Álagning 010"},
      {"the debug switch takes the year before", {u"2025001"}, 1, u"2025002",
       u"2025 - Álagning 002"},
      {"no number after sequence 999", {u"2026999"}, 0, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char16_t* number : c.stored) AddAssessment(number);
    database->SetGeCtrlNumber(kDebugModeSwitch, c.debugMode);
    auto assessments = Open<TTableGLFastAL>();
    // Insert alone fills both fields; the row is not posted here.
    assessments->Insert();
    EXPECT_EQ(assessments->Obj()->Number()->GetAsString(), c.number);
    EXPECT_EQ(assessments->Obj()->Description()->GetAsString(), c.description);
    // After 2026999 the number stays empty, and it is the ordinary check for an empty number that
    // then stops the row.
    if (*c.number == 0) {
      ExpectRefusal(*assessments, u"Reiturinn Númer má ekki vera tómur");
    } else {
      ExpectRefusal(*assessments, u"");
    }
    // The pending row is dropped first, then the stored ones are deleted. A row left over would
    // raise the number in the next case: 2026009 would turn an expected 2026002 into 2026010.
    assessments->Cancel();
    while (assessments->GetRecordCount() > 0) {
      assessments->First();
      assessments->Delete();
    }
  }
}

TEST_F(PropertyTaxTables, AnAssessmentWithoutNumberOrDescriptionIsRefused) {
  auto assessments = Open<TTableGLFastAL>();
  // Values of spaces only count as empty, for the number as well as the description.
  ExpectRefusals(*assessments,
                 {{"no number", {{u"Number", u"  "}}, u"Reiturinn Númer má ekki vera tómur"},
                  {"no description",
                   {{u"Description", u" "}},
                   u"Reiturinn Lýsing má ekki vera tómur"}});
  // An allocation row needs only its number, so the second case passes with nothing else set.
  auto allocations = Open<TTableGLFastGD>();
  ExpectRefusals(*allocations,
                 {{"no number", {{u"Number", u" "}}, u"Reiturinn Númer má ekki vera tómur"},
                  {"a number", {{u"Number", u"2026001"}}, u""}});
}

// A journalized or allocated assessment stays with its raw files; any other goes with them.
TEST_F(PropertyTaxTables, DeletingAnAssessmentIsGuardedAndTakesItsRawFiles) {
  const struct {
    const char* name;
    bool revenueJournalized;
    bool allocationSaved;
    const char16_t* refusal;
  } cases[] = {
      {"neither", false, false, u""},
      {"revenue journalized, nothing allocated", true, false,
       u"Ekki hægt að eyða þessari færslu. Álagning er tekjufærð, fylgiskjal: FS-17"},
      {"allocated", false, true,
       u"Ekki hægt að eyða þessari færslu. Búið er að vista álagningu niður á gjalddaga"},
  };
  // A second assessment with a blob of its own, which has to survive each deletion of 2026001
  // below.
  const int32_t other = AddAssessment(u"2026002");
  TBlobManager blobs(false, database.get());
  TMemoryStream bytes;
  bytes.Write("a;b\r\n", 5);
  blobs.SaveBlob(bytes, u"2026002_g", other, u"csv", IDTABLEGLFASTAL, String(),
                 TComboBox_GeMemoType::_cbMemoTypeOther);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = AddAssessment(u"2026001");
    // Only two of the five raw files are stored, so the deletion must also cope with an assessment
    // whose set is not complete.
    for (const char16_t* suffix : {u"_g", u"_d"}) {
      blobs.SaveBlob(bytes, String(u"2026001") + suffix, id, u"csv", IDTABLEGLFASTAL, String(),
                     TComboBox_GeMemoType::_cbMemoTypeOther);
    }
    auto assessments = Open<TTableGLFastAL>();
    ASSERT_TRUE(assessments->Findkey({Variant::Integer(id)}));
    assessments->Edit();
    assessments->Obj()->RevenueJrnlReady()->SetAsBoolean(c.revenueJournalized);
    // The voucher is set in every case, also where deletion is allowed: the journal flag blocks
    // the deletion, and the voucher is only quoted in the refusal.
    assessments->Obj()->RevenueVoucher()->SetAsString(u"FS-17");
    assessments->Obj()->AllocationSaved()->SetAsBoolean(c.allocationSaved);
    assessments->Post();
    String text;
    // An empty text goes with true. A refusal fills the text with the reason, so the two results
    // are checked against the same expected string.
    const bool canDelete = assessments->CanDelete(text);
    EXPECT_EQ(text, c.refusal);
    EXPECT_EQ(canDelete, *c.refusal == 0);
    if (canDelete) assessments->Delete();
    // The blobs share the fate of the row: gone after a deletion, still there after a refusal.
    EXPECT_EQ(blobs.BlobExists(u"2026001_g", id, IDTABLEGLFASTAL), !canDelete);
    EXPECT_EQ(blobs.BlobExists(u"2026001_d", id, IDTABLEGLFASTAL), !canDelete);
    EXPECT_TRUE(blobs.BlobExists(u"2026002_g", other, IDTABLEGLFASTAL));
    // A refused assessment is still stored, so its blobs and its row are removed by hand before
    // the next case adds 2026001 again.
    if (!canDelete) {
      ASSERT_TRUE(assessments->Findkey({Variant::Integer(id)}));
      for (const char16_t* suffix : {u"_g", u"_d"}) {
        blobs.RemoveBlob(blobs.GetBlobItem(String(u"2026001") + suffix, id, IDTABLEGLFASTAL)->HeadID);
      }
      // Opened by table id and not as TTableGLFastAL, whose guard has just refused this row.
      auto plain = database->Factory(IDTABLEGLFASTAL, u"COMPANY");
      ASSERT_TRUE(plain->Findkey({Variant::Integer(id)}));
      plain->Delete();
    }
  }
}

// Slots 1 and 3 hold the same due date; the later slot's journal flag decides.
TEST_F(PropertyTaxTables, ADueDateIsExpectedUntilItsLastSlotIsJournalized) {
  const uint32_t march = PackDateRec(2026, 3, 1);
  const uint32_t april = PackDateRec(2026, 4, 1);
  const uint32_t may = PackDateRec(2026, 5, 1);
  const int32_t id = AddAssessment(u"2026001");
  {
    auto assessments = database->Factory(IDTABLEGLFASTAL, u"COMPANY");
    ASSERT_TRUE(assessments->Findkey({Variant::Integer(id)}));
    assessments->Edit();
    // March stands in slot 1 as journalized and in slot 3 as not. A search that stopped at the
    // first match would call it debited, while April has one slot and one answer.
    const struct {
      const char16_t* date;
      const char16_t* ready;
      uint32_t value;
      bool journalized;
    } slots[] = {{u"Alloc1DueDate", u"Alloc1JrnlReady", march, true},
                 {u"Alloc2DueDate", u"Alloc2JrnlReady", april, true},
                 {u"Alloc3DueDate", u"Alloc3JrnlReady", march, false}};
    for (const auto& slot : slots) {
      assessments->vqFieldByName(slot.date)->SetAsInteger(static_cast<int32_t>(slot.value));
      assessments->vqFieldByName(slot.ready)->SetAsBoolean(slot.journalized);
    }
    assessments->Post();
  }
  const struct {
    const char* name;
    uint32_t dueDate;
    bool expected;
  } cases[] = {{"the later slot is not journalized", march, true},
               {"a journalized slot", april, false},
               {"a date in no slot", may, true}};
  auto allocations = Open<TTableGLFastGD>();
  // The field is switched on before any row is inserted, and its value is read back after Post.
  allocations->vqFieldByName(u"IsExpectedField", true)->SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    allocations->Insert();
    allocations->Obj()->Number()->SetAsString(u"2026001");
    allocations->Obj()->DueDate()->SetAsInteger(static_cast<int32_t>(c.dueDate));
    allocations->Post();
    // Expected is the opposite of debited: March gives true by slot 3, April false by slot 2, and
    // May true because no slot holds it.
    EXPECT_EQ(allocations->vqFieldByName(u"IsExpectedField", true)->GetAsBoolean(), c.expected);
  }
  auto slotsRow = Open<TTableGLFastAL>();
  ASSERT_TRUE(slotsRow->Findkey({Variant::Integer(id)}));
  EXPECT_FALSE(TFastegjController::FasteignagjDueDateIsDebited(march, slotsRow->Obj()));
  EXPECT_TRUE(TFastegjController::FasteignagjDueDateIsDebited(april, slotsRow->Obj()));
  // Without an assessment row no date counts as debited, so a null pointer is a valid argument
  // here.
  EXPECT_FALSE(TFastegjController::FasteignagjDueDateIsDebited(april, nullptr));
}

TEST_F(PropertyTaxTables, ADueDateOfAYearWithoutInitialAssessmentRaises) {
  // The year has an assessment, but not the one with sequence 001 that holds the slots. The error
  // names the number looked for, so 2026002 on the row leads to 2026001 in the text.
  AddAssessment(u"2026002");
  auto allocations = Open<TTableGLFastGD>();
  allocations->vqFieldByName(u"IsExpectedField", true)->SetActive(true);
  // All steps from Insert to Post are inside the call, so the test does not depend on which of
  // them raises.
  const String raised = RaisedMessage([&] {
    allocations->Insert();
    allocations->Obj()->Number()->SetAsString(u"2026002");
    allocations->Obj()->DueDate()->SetAsInteger(static_cast<int32_t>(PackDateRec(2026, 3, 1)));
    allocations->Post();
  });
  EXPECT_NE(raised.find(
                u"Fasteignaupphafsálagning finnst ekki fyrir árið 2026 (Álagningarnúmer 2026001)"),
            String::npos)
      << ToUtf8(raised);
}

}  // namespace
}  // namespace brennic::test
