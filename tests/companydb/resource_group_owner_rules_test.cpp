// The resource-group owner's (a hotel's) checks before a store, with and without departments,
// and its delete check.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/em_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/dim1_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Departments() writes 1 or 0 under this number, so that a case can run with the department check
// on or off.
constexpr int32_t kDepartmentsSwitch = 2;  // control number "GE-DIM1"

// The hotel H1 and the departments D1 and the closed D3.
class OwnerRules : public PlannedCompanyTest {
 protected:
  OwnerRules() : PlannedCompanyTest({u"EMRGOWN", u"EMRGROUP", u"GEDIM1", u"GEDEFREC", u"USERS"}) {
    // The owner row comes from the table factory, and the record id the insert returns is kept in
    // h1. Both tests find the hotel by that id, and room types point at it through OwnerRecordId.
    h1 = InsertRowInto(*database->Factory(IDTABLEEMRESOURCEGROUPOwner, u"COMPANY"),
                       {{u"Number", S(u"H1")}, {u"Name", S(u"Hótel Eitt")}, {u"OwnerType", I(1)}});
    // Closed is true just for D3, because the flag is the comparison with that code. D9 is left
    // out on purpose: a case enters it as a department that does not exist.
    for (const char16_t* dim : {u"D1", u"D3"}) {
      InsertRow<TTableGEDim1>(*database, {{u"Number", S(dim)},
                                          {u"Closed", Variant::Boolean(String(dim) == u"D3")}});
    }
  }
  void Departments(bool on) {
    database->SetGeCtrlNumber(kDepartmentsSwitch, on ? 1 : 0);
    database->ClearStoreValue();  // the switch is remembered
  }

  // Record id of hotel H1, not its number. 0 until the constructor has inserted the row.
  int32_t h1 = 0;
};

// Runs the cases against a new table object each time. The hotel and the other kind of owner share
// the duplicate check on H1 but word the message differently, chosen by BookingType.
TEST_F(OwnerRules, AnOwnerNeedsANewNumberANameAndAnOpenDepartment) {
  using BT = TComboBox_EMBookingTypes;
  const String noDepartment = u"Deild verður að slá inn.";
  const struct Case {
    const char* what;
    BT bookingType;
    bool editOwn, departments;
    const char16_t* number;
    const char16_t* name;
    const char16_t* dim1;
    // Messages in the order they must be collected. With both number and name blank, two messages
    // are due and the focus belongs on Number, the first of the two fields.
    std::vector<String> expected;
    const char16_t* focus;
  } cases[] = {
      {"a new number and a name", BT::_cbEMEtHotelBooking, false, false, u"H2", u"Tvö", u"", {},
       u""},
      {"a number and a name of blanks", BT::_cbEMEtHotelBooking, false, false, u"  ", u"  ", u"",
       {u"Nauðsynlegt að skrá númer.", u"Nauðsynlegt að skrá nafn."}, u"Number"},
      {"a hotel's number again", BT::_cbEMEtHotelBooking, false, false, u"H1", u"Tvö", u"",
       {u"Þegar er til hótel með þessu númeri."}, u"Number"},
      {"another owner's number again", BT::_cbEMEtSeminar, false, false, u"H1", u"Tvö", u"",
       {u"Þegar er til eigandi með þessu númeri."}, u"Number"},
      {"the row keeps its own number while edited", BT::_cbEMEtHotelBooking, true, false, u"H1",
       u"Eitt", u"", {}, u""},
      {"departments on: one must be entered", BT::_cbEMEtHotelBooking, false, true, u"H2",
       u"Tvö", u"", {noDepartment}, u"Dim1"},
      {"... that exists", BT::_cbEMEtHotelBooking, false, true, u"H2", u"Tvö", u"D9",
       {u"Innslegin deild er ekki til."}, u"Dim1"},
      {"... and is open", BT::_cbEMEtHotelBooking, false, true, u"H2", u"Tvö", u"D3",
       {u"Innslegin deild er lokuð fyrir bókun."}, u"Dim1"},
      {"an open department", BT::_cbEMEtHotelBooking, false, true, u"H2", u"Tvö", u"D1", {}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Departments(c.departments);
    // Built by hand rather than by the factory, so that BookingType is set before the table gets
    // its database and is opened.
    TTableEMResourceGroupOwner owners;
    owners.BookingType = c.bookingType;
    owners.SetDatabase(database.get());
    owners.Open();
    // Editing H1 and entering H1 again must give no message, while inserting H1 is refused. Index
    // 0 is searched by record id.
    if (c.editOwn) {
      owners.SetIndexNumber(0);
      ASSERT_TRUE(owners.Findkey({I(h1)}));
      owners.Edit();
    } else {
      owners.Insert();
    }
    EMResourceGroupOwnerObject& row = *owners.Obj();
    row.Number()->SetAsString(c.number);
    row.Name()->SetAsString(c.name);
    row.Dim1()->SetAsString(c.dim1);
    ExpectCollected(*database, owners, c.expected, c.focus);
    // No case posts, so H2 stays free for the next one. A stored H2 would turn the later cases
    // into duplicates.
    owners.Cancel();
  }
}

// Asks the same hotel three times: with no room types, with one of another owner, and with one of
// its own. The last answer alone is a refusal.
TEST_F(OwnerRules, AHotelWithRoomTypesCannotBeDeleted) {
  auto owners = database->Factory<TTableEMResourceGroupOwner>();
  owners->SetIndexNumber(0);
  ASSERT_TRUE(owners->Findkey({I(h1)}));
  // Starts with text in it, so that the empty string expected afterwards shows that CanDelete
  // clears an old message when it allows the delete.
  String errorText = u"left over";
  EXPECT_TRUE(owners->CanDelete(errorText));
  EXPECT_EQ(errorText, u"");
  // Same room type code as the row added below, but with another owner id. It shows that the check
  // goes by OwnerRecordId: h1 + 1 does not hold the hotel back, h1 does.
  InsertRowInto(*database->Factory(IDTABLEEMRESOURCEGROUP, u"COMPANY"),
                {{u"GroupId", S(u"DBL")}, {u"OwnerRecordId", I(h1 + 1)}});
  EXPECT_TRUE(owners->CanDelete(errorText)) << "another owner's room type";
  InsertRowInto(*database->Factory(IDTABLEEMRESOURCEGROUP, u"COMPANY"),
                {{u"GroupId", S(u"DBL")}, {u"OwnerRecordId", I(h1)}});
  EXPECT_FALSE(owners->CanDelete(errorText));
  EXPECT_EQ(errorText, u"Ekki er hægt að eyða hóteli sem er tengt herbergjategundum");
}

}  // namespace
}  // namespace brennic::test
