// The resource waiting list in its two modes: a new row's defaults, the owner kept as a record id
// but edited as its number, and the checks with their wording and focus.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/ar/customer_table.h"
#include "tables/em/waiting_list_table.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// Hotel H1 with room type HERB and room 101, owner E1 (no hotel) with group SAL; customers K1
// and K3 (blocked).
class WaitingList : public EventBookingTest {
 protected:
  WaitingList() {
    // The owners come first because the groups and the resource store their record ids, not their
    // numbers.
    hotel = Owner(u"H1", 1);
    other = Owner(u"E1", 0);
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"HERB")}, {u"OwnerRecordId", I(hotel)}});
    // SAL exists, but under the other owner, so a known code can still be wrong for H1.
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"SAL")}, {u"OwnerRecordId", I(other)}});
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"101")}, {u"OwnerRecordId", I(hotel)}});
    // K3 differs from K1 in the blocking as well as the number, so its refusal is not that of a
    // missing customer.
    for (const auto& [number, blocked] : {std::pair{u"K1", false}, std::pair{u"K3", true}}) {
      InsertRow<TTableARCustomer>(*database, {{u"Number", S(number)},
                                              {u"Blocked", Variant::Boolean(blocked)}});
    }
  }
  // Type 1 makes the owner a hotel and 0 does not. The returned record id is what other rows refer
  // to.
  int32_t Owner(const char16_t* number, int32_t type) {
    return Add(IDTABLEEMRESOURCEGROUPOwner,
               {{u"Number", S(number)}, {u"OwnerType", I(type)}});
  }
  // The mode and the database are in place before the table opens. OwnerNumber is then activated,
  // since the tests write and read the owner through it. The caller owns the table.
  std::unique_ptr<TTableEMWaitingList> Open(BT mode) {
    auto rows = std::make_unique<TTableEMWaitingList>();
    rows->BookingType = mode;
    rows->SetDatabase(database.get());
    rows->Open();
    rows->OwnerNumber()->SetActive(true);
    return rows;
  }
  int32_t hotel = 0, other = 0;
};

TEST_F(WaitingList, ANewHotelRowTakesTheOnlyHotelAndTheTimeTheGeneralModeNothing) {
  // Ten o'clock as a fraction of a day: 10.0 / 24. The fixture's clock has to stand at this moment
  // for the new row to match.
  const TDateTime now = EncodeDate(2026, 1, 15) + 10.0 / 24;
  // The case with a second hotel has to come last. H2 stays in the tables once added, and H1 would
  // no longer be the only hotel for a case after it.
  const struct Case {
    BT mode;
    bool secondHotel;
    bool owner;
    TDateTime registered;
  } cases[] = {
      {BT::_cbEMEtHotelBooking, false, true, now},
      {BT::_cbEMEtSeminar, false, false, 0},
      {BT::_cbEMEtHotelBooking, true, false, now},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.secondHotel);
    if (c.secondHotel) Owner(u"H2", 1);
    auto rows = Open(c.mode);
    rows->Insert();
    // With H1 and H2 there is no single choice, so the owner stays 0 while the time is still
    // filled in.
    EXPECT_EQ(rows->Obj()->ResourceOwnerRecId()->GetAsInteger(), c.owner ? hotel : 0);
    // The tolerance is in days: 1e-9 is less than a tenth of a millisecond.
    EXPECT_NEAR(rows->Obj()->RegisterDate()->GetAsDateTime(), c.registered, 1e-9);
    rows->Cancel();
  }
}

TEST_F(WaitingList, TheEditedOwnerNumberIsStoredAsItsRecordIdOrZero) {
  auto rows = Open(BT::_cbEMEtHotelBooking);
  // E1 is no hotel and XX is no owner, yet both are posted in hotel mode. Storing merely turns the
  // number into an id; the refusals belong to the validation tested below.
  for (const auto& [number, stored] : {std::pair{u"E1", other}, std::pair{u"XX", 0}}) {
    SCOPED_TRACE(ToUtf8(number));
    rows->Insert();
    rows->OwnerNumber()->SetAsString(number);
    rows->Post();
    EXPECT_EQ(rows->Obj()->ResourceOwnerRecId()->GetAsInteger(), stored);
    // Read back, the owner shows as its number again.
    ASSERT_TRUE(rows->Findkey({I(rows->RecordId()->GetAsInteger())}));
    // The unknown XX was stored as 0, so the number typed is lost and an empty one comes back.
    EXPECT_EQ(rows->OwnerNumber()->GetAsString(), stored != 0 ? number : u"");
  }
}

TEST_F(WaitingList, EachRuleSpeaksInTheTablesModeAndTheDatesGiveTheFocusToAnEarlierFailure) {
  using Set = std::function<void(TTableEMWaitingList&)>;
  // Builds a change to one field by name. The returned function outlives this call, so it captures
  // the name's pointer, which points to a literal, and the value by copy.
  const auto set = [](const char16_t* field, Variant value) -> Set {
    return [field, value](TTableEMWaitingList& rows) {
      rows.vqFieldByName(field, true)->SetAsVariant(value);
    };
  };
  const Set none = [](TTableEMWaitingList&) {};
  // The messages are listed in the order expected, and focus names the field that should receive
  // it, empty for none. A bad owner brings three messages, because HERB and 101 are looked up
  // under the owner and fail with it; the focus stays on OwnerNumber. SAL under H1 fails alone, as
  // the owner itself is good.
  const struct Case {
    BT mode;
    Set change;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {BT::_cbEMEtHotelBooking, none, {}, u""},
      {BT::_cbEMEtHotelBooking, set(u"OwnerNumber", S(u"")),
       {u"Nauðsynlegt er að skrá hótel", u"Herbergjategundin HERB er ekki til.",
        u"Herbergið 101 er ekki til."},
       u"OwnerNumber"},
      {BT::_cbEMEtSeminar, set(u"OwnerNumber", S(u"XX")),
       {u"Eigandinn XX er ekki til", u"Forðinn HERB er ekki til.", u"Undirforðinn 101 er ekki til."},
       u"OwnerNumber"},
      {BT::_cbEMEtHotelBooking, set(u"OwnerNumber", S(u"XX")),
       {u"Hótel XX er ekki til", u"Herbergjategundin HERB er ekki til.",
        u"Herbergið 101 er ekki til."},
       u"OwnerNumber"},
      {BT::_cbEMEtHotelBooking, set(u"Customer", S(u"")),
       {u"Nauðsynlegt er að skrá skuldunaut."}, u"Customer"},
      {BT::_cbEMEtHotelBooking, set(u"Customer", S(u"K9")),
       {u"Skuldunautur K9 er ekki til."}, u"Customer"},
      {BT::_cbEMEtHotelBooking, set(u"Customer", S(u"K3")),
       {u"Skuldunautur K3 er lokaður."}, u"Customer"},
      {BT::_cbEMEtHotelBooking, set(u"RegisterDate", Variant::Date(0)),
       {u"Nauðsynlegt að skrá dagsetningu á biðlistaskráningu."}, u"RegisterDate"},
      {BT::_cbEMEtHotelBooking,
       [](TTableEMWaitingList& rows) {
         // Two faults in one row: both messages are expected, but the focus stays on Customer. The
         // case after this one clears the date alone, and there ArrivalDate gets the focus.
         rows.Obj()->Customer()->SetAsString(u"");
         rows.Obj()->ArrivalDate()->SetAsDateTime(0);
       },
       {u"Nauðsynlegt er að skrá skuldunaut.",
        u"Nauðsynlegt að skrá dagsetningu á umbeðinnu bókunardagsetningu."},
       u"Customer"},
      {BT::_cbEMEtHotelBooking, set(u"ArrivalDate", Variant::Date(0)),
       {u"Nauðsynlegt að skrá dagsetningu á umbeðinnu bókunardagsetningu."}, u"ArrivalDate"},
      {BT::_cbEMEtHotelBooking, set(u"ResourceGroupID", S(u"SAL")),
       {u"Herbergjategundin SAL er ekki til."}, u"ResourceGroupID"},
      {BT::_cbEMEtSeminar, set(u"ResourceGroupID", S(u"")), {u"Nauðsynlegt er að skrá forða."},
       u"ResourceGroupID"},
      {BT::_cbEMEtHotelBooking, set(u"ResourceCode", S(u"102")),
       {u"Herbergið 102 er ekki til."}, u"ResourceCode"},
      {BT::_cbEMEtSeminar, set(u"ResourceCode", S(u"102")),
       {u"Undirforðinn 102 er ekki til."}, u"ResourceCode"},
      {BT::_cbEMEtHotelBooking, set(u"ResourceGroupCount", I(0)),
       {u"Fjöldi herbergja verður að vera stærri en 0."}, u"ResourceGroupCount"},
      {BT::_cbEMEtSeminar, set(u"ResourceGroupCount", I(0)),
       {u"Fjöldi forða verður að vera stærri en 0."}, u"ResourceGroupCount"},
  };
  for (const Case& c : cases) {
    // The reference makes the subtraction give the case's index; a copy of the case would not lie
    // in the array.
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    auto rows = Open(c.mode);
    rows->Insert();
    // A row that passes every rule, as the case without a change confirms. Owner and registration
    // date are set here even though hotel mode fills them in, because seminar mode leaves both
    // empty.
    rows->OwnerNumber()->SetAsString(u"H1");
    rows->Obj()->Customer()->SetAsString(u"K1");
    rows->Obj()->RegisterDate()->SetAsDateTime(EncodeDate(2026, 1, 15));
    rows->Obj()->ArrivalDate()->SetAsDateTime(EncodeDate(2026, 3, 1));
    rows->Obj()->ResourceGroupID()->SetAsString(u"HERB");
    rows->Obj()->ResourceCode()->SetAsString(u"101");
    rows->Obj()->ResourceGroupCount()->SetAsInteger(1);
    // Applied after the valid values so that it replaces one of them.
    c.change(*rows);
    ExpectCollected(*database, *rows, c.messages, c.focus);
    // Drops the row before the table closes, so no case leaves a waiting list entry for the
    // following one.
    rows->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
