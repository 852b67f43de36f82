// The doctors' facilities fees kept as dated general links (stored × 100, the newest shown) and
// the owner a doctor's sales go to; the vehicles' numbers and their memo, deleted with them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ar/doctor_table.h"
#include "tables/ar/vehicle_table.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Dates in the packed form that the date fields take and return, so they are compared without
// conversion. March has to stay before June for the newest-fee cases to hold.
constexpr uint32_t kMarch1 = PackDateRec(2024, 3, 1);
constexpr uint32_t kJune1 = PackDateRec(2024, 6, 1);
// Kind of memo, which together with the table id and the record id finds a vehicle's text.
constexpr int32_t kVehicleMemo = 100;

// Fees are written through the doctor's own fee fields and counted in the general links. ShownFee
// opens a new doctors object, so it sees what Post stored and not values left in the object that
// SaveFee used.
class DoctorsAndVehicles : public PlannedTablesTest {
 protected:
  DoctorsAndVehicles()
      : PlannedTablesTest({u"ARDOCTOR", u"GELINKS", u"ARVEHICL", u"GEMEMO", u"GENUMBER",
                           u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {}

  // Saves the doctor (made when missing) with the fee; the doctor's record id.
  void SaveFee(const String& number, double percent, uint32_t dateFrom, double discount) {
    std::unique_ptr<TTableARDoctors> doctors = Open<TTableARDoctors>();
    doctors->SetIndexNumber(1);
    // Index 1 finds the doctor by number. A hit is edited and keeps its number; only a new row has
    // it set.
    if (doctors->Findkey({Variant::Str(number)})) {
      doctors->Edit();
    } else {
      doctors->Insert();
      doctors->Obj()->Number()->SetAsString(number);
    }
    // The fee fields are set after Edit or Insert, when the row accepts changes, and reach the
    // links with Post.
    doctors->FeePercent()->SetAsFloat(percent);
    doctors->FeeDateFrom()->SetAsDate(dateFrom);
    doctors->FeeDiscount()->SetAsFloat(discount);
    doctors->Post();
  }
  struct Fee {
    double percent = 0;
    uint32_t dateFrom = 0;
    double discount = 0;
    // Compares the doubles exactly, which works because fees such as 1.5 and 2.25 have exact
    // binary values.
    bool operator==(const Fee&) const = default;
  };
  Fee ShownFee(const String& number) {
    std::unique_ptr<TTableARDoctors> doctors = Open<TTableARDoctors>();
    doctors->SetIndexNumber(1);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a Fee.
    EXPECT_TRUE(doctors->Findkey({Variant::Str(number)}));
    return {doctors->FeePercent()->GetAsFloat(), doctors->FeeDateFrom()->GetAsDate(),
            doctors->FeeDiscount()->GetAsFloat()};
  }
  // Counts every row of the links table, whichever doctor it belongs to, so the expected counts
  // grow from case to case.
  int FeeRows() {
    std::unique_ptr<TTableGeLinks> links = Open<TTableGeLinks>();
    int rows = 0;
    for (links->First(); !links->Eof(); links->Next()) ++rows;
    return rows;
  }
};

// The cases build on one another and cannot be reordered: the row count runs 1, 1, 2, 3, 4, 5 as
// each change adds to what the earlier ones stored.
TEST_F(DoctorsAndVehicles, TheNewestFeeOfTheDoctorIsShown) {
  struct Case {
    const char* what;
    // Runs only when the loop reaches its case, not while the array is being built.
    std::function<void()> change;
    const char16_t* doctor;
    Fee shown;
    int rows;
  } cases[] = {
      {"1.5 % is stored as 150 and read back as 1.5",
       [&] { SaveFee(u"D2", 1.5, kMarch1, 10); }, u"D2", {1.5, kMarch1, 10}, 1},
      {"the same date again edits the one row", [&] { SaveFee(u"D2", 2.25, kMarch1, 5); }, u"D2",
       {2.25, kMarch1, 5}, 1},
      {"a later date adds a row and is shown", [&] { SaveFee(u"D2", 3, kJune1, 0); }, u"D2",
       {3, kJune1, 0}, 2},
      {"an earlier date adds a row; the newest stays shown",
       [&] { SaveFee(u"D2", 7, PackDateRec(2023, 1, 1), 0); }, u"D2", {3, kJune1, 0}, 3},
      {"another doctor just before in key order is not shown", [&] { SaveFee(u"D1", 4, kJune1, 1); },
       u"D3", {}, 4},
      {"a stored 100 or less reads as a whole percentage (0.5 % comes back as 50 %)",
       [&] { SaveFee(u"D4", 0.5, kJune1, 0); }, u"D4", {50, kJune1, 0}, 5},
  };
  SaveFee(u"D3", 0, 0, 0);  // a doctor without a fee row of its own; its empty fee is stored
  std::unique_ptr<TTableGeLinks> links = Open<TTableGeLinks>();
  links->First();
  ASSERT_FALSE(links->Eof());
  // The first row is the right one to delete because D3's is the only one so far. D3 itself must
  // remain, since ShownFee expects to find the doctor and then to read zeros.
  links->Delete();  // so that D3 has no fee row
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(ShownFee(c.doctor), c.shown);
    EXPECT_EQ(FeeRows(), c.rows);
  }
  links = Open<TTableGeLinks>();
  links->SetIndexNumber(1);
  // The key is the kind of link, the doctor's number and the date as year, month and day in text.
  ASSERT_TRUE(links->Findkey({Variant::Integer(kGeLinkDoctorFacilitiesFee), Variant::Str(u"D2"),
                              Variant::Str(u"20240301")}));
  // 2.25 × 100. The second save on March 1 replaced the 150 of the first, and the later fees left
  // this row alone.
  EXPECT_EQ(links->Obj()->FromTag()->GetAsInteger(), 225);
}

// Both ends of the range are allowed: 100 and 0 pass, while 100.5, -1 and 101 are refused. The
// caption in the text tells whether the fee or the discount is at fault.
TEST_F(DoctorsAndVehicles, FeePercentagesOutsideZeroToAHundredAreRefusedWithTheirCaption) {
  struct Case {
    double percent, discount;
    String refusal;
  } cases[] = {
      {100.5, 0, u"Aðstöðugjaldsprósenta þarf að vera á bilinu 0..100"},
      {-1, 0, u"Aðstöðugjaldsprósenta þarf að vera á bilinu 0..100"},
      {10, 101, u"Aðstöðug.afsl. prós. þarf að vera á bilinu 0..100"},
      {100, 0, u""},
      {0, 100, u""},
  };
  std::unique_ptr<TTableARDoctors> doctors = Open<TTableARDoctors>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.refusal));
    doctors->Insert();
    doctors->Obj()->Number()->SetAsString(u"D9");
    doctors->FeePercent()->SetAsFloat(c.percent);
    doctors->FeeDiscount()->SetAsFloat(c.discount);
    const String refusal = Refusal(*doctors);
    if (c.refusal.empty()) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
    // One table object serves all the cases, so the pending row is dropped before the next Insert
    // and D9 is never stored.
    doctors->Cancel();
  }
}

// The fields do not hold what their names say: Fax is the yes/no switch, and PhoneLocal holds the
// creditor that becomes the owner once it is set.
TEST_F(DoctorsAndVehicles, TheOwnerIsTheCreditorWhenTheInsuranceShareDoesNotGoToTheDoctor) {
  std::unique_ptr<TTableARDoctors> doctors = Open<TTableARDoctors>();
  doctors->Insert();
  doctors->Obj()->Owner()->SetAsString(u"EIGANDI");
  doctors->Obj()->PhoneLocal()->SetAsString(u"LANARDROTT");
  String owner;
  doctors->ReturnOwner(owner);
  EXPECT_TRUE(doctors->SIPartGoesToDoctor());
  EXPECT_EQ(owner, u"EIGANDI");
  doctors->Obj()->Fax()->SetAsBoolean(true);
  doctors->ReturnOwner(owner);
  EXPECT_FALSE(doctors->SIPartGoesToDoctor());
  // The ten characters are shorter than the input length of 12 checked below, so padding may stand
  // in front and the text is searched for instead of compared.
  EXPECT_NE(owner.find(u"LANARDROTT"), String::npos);  // right-justified
  EXPECT_EQ(doctors->Obj()->PhoneLocal()->MaxInputLength, 12);
  doctors->Cancel();
}

TEST_F(DoctorsAndVehicles, EachNewVehicleTakesANumberAndAFailedDeleteKeepsItsMemo) {
  std::unique_ptr<TTableARVehicle> vehicles = Open<TTableARVehicle>();
  vehicles->Insert();
  // The number is given at Insert, before anything is stored, so a cancelled row leaves a gap: if
  // the first got 5, the next gets 6.
  const int32_t first = vehicles->Obj()->TransactionNumber()->GetAsInteger();
  vehicles->Cancel();  // the number stays taken
  vehicles->Insert();
  EXPECT_EQ(vehicles->Obj()->TransactionNumber()->GetAsInteger(), first + 1);
  vehicles->MemoText()->SetAsString(u"Rispa á hurð");
  vehicles->Post();
  const int32_t id = vehicles->RecordId()->GetAsInteger();
  // Reads the database anew at each call and needs only the id, so it also works once the
  // vehicle's row is gone.
  auto memo = [&] { return database->GetGeMemo(IDTABLEARARVEHICLE, id, kVehicleMemo, 0); };
  EXPECT_NE(memo().find(u"Rispa á hurð"), String::npos);

  std::unique_ptr<TTableARVehicle> fresh = Open<TTableARVehicle>();
  fresh->First();
  EXPECT_EQ(fresh->MemoText()->GetAsString(), u"");  // not loaded on a read

  // A failure after the row is gone, inside the delete: the row and the memo come back.
  vehicles->AfterPostDelete = [](TvqTable&) { throw Exception(u"refused"); };
  EXPECT_THROW(vehicles->Delete(), Exception);
  // Without this the second Delete below would be refused by the same handler.
  vehicles->AfterPostDelete = nullptr;
  EXPECT_NE(memo().find(u"Rispa á hurð"), String::npos);
  // This object read the table before the failed delete, so it is refreshed before it is asked
  // whether the row is back.
  fresh->Refresh();
  fresh->First();
  ASSERT_FALSE(fresh->Eof());
  // The failed delete may have left the cursor elsewhere, so it is put back on the one vehicle
  // before the delete that should succeed.
  vehicles->Refresh();
  vehicles->First();
  vehicles->Delete();
  EXPECT_EQ(memo(), u"");
}

}  // namespace
}  // namespace brennic::test
