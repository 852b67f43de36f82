// Storing and deleting a booking's participants: the control-row count and the waiting list, the
// customers made from typed person data, the hotel room's guest count, the participant's open
// sale lines, and a failure late in the post that leaves everything as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/booking_total_stand_ins.h"
#include "companydb/participant_fixture.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/cr/crm_person.h"
#include "tables/ge/action_logg_table.h"
#include "tables/ge/ge_memo_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
using BT = TComboBox_EMBookingTypes;
using P = TTableEMParticipants;

// A memo table whose writes fail while the switch is on.
bool failParticipantMemoWrites = false;
// Takes the place of the memo table while a test has it registered. The switch is read first in
// InternalPost, so a refused write ends before the base class has stored anything; with the switch
// off the table posts as usual.
class MemoFailingPost : public TTableGEMemo {
 protected:
  void InternalPost() override {
    if (failParticipantMemoWrites) throw Exception(u"memo refused");
    TTableGEMemo::InternalPost();
  }
};

// Helpers for the store and delete tests. They are public because the case lambdas below reach
// them through a ParticipantPostDelete reference. Those that walk the participant table move its
// cursor, so a test has to find its row again before it edits or deletes.
class ParticipantPostDelete : public ParticipantTest {
 public:
  // "name/status" of each participant of the booking in participant order.
  std::vector<String> Statuses(TTableEMParticipants& table) {
    std::vector<String> rows;
    // The walk ends at Eof, which is why the cases call Locate between a look at the statuses and
    // the next delete.
    for (table.First(); !table.Eof(); table.Next()) {
      rows.push_back(table.Obj()->ParticipantName()->GetAsString() + u"/" +
                     table.Obj()->BookingStatus()->GetAsString());
    }
    return rows;
  }
  // "name/e-mail/address" of the customer, or "none".
  String Customer(const char16_t* number) {
    // The lookup does two jobs: it answers whether the customer is there, and it leaves the shared
    // customer table on the row whose fields are read next. Another lookup in between would change
    // what is read.
    if (!database->CustomerExists(number, false)) return u"none";
    TvqTable& customers = tables::ARCustomerTable(*database);
    return customers.vqFieldByName(u"Name")->GetAsString() + u"/" +
           customers.vqFieldByName(u"Email")->GetAsString() + u"/" +
           customers.vqFieldByName(u"Address1")->GetAsString();
  }
  // Stores one free-text participant and returns its record id. The status is what the caller asks
  // for, not what must end up stored: the post itself may turn a registered participant into a
  // waiting one when the seats are taken.
  int32_t Named(TTableEMParticipants& table, const char16_t* name, int32_t status = P::kRegistered,
                FieldValues more = {}) {
    table.Insert();
    table.Obj()->ParticipantsType()->SetAsInteger(P::kFreeText);
    table.Obj()->ParticipantName()->SetAsString(name);
    table.Obj()->BookingStatus()->SetAsInteger(status);
    // The extra fields go in last, so a value in the list wins over the kind, name or status set
    // above it.
    for (const auto& [field, value] : more) table.vqFieldByName(field, true)->SetAsVariant(value);
    table.Post();
    return table.Obj()->RecordId()->GetAsInteger();
  }
  // Fills the person data held beside the row, not the row's own fields. It belongs between Insert
  // and Post, since the post is what carries the data over to a customer or to the participant.
  void Type(TTableEMParticipants& table, CrmPersonField id, const char16_t* text) {
    table.CRMParticipant().Field(id)->SetAsString(text);
  }
  // Stops on the first row with the name and leaves the cursor there for the caller to read, edit
  // or delete. On a miss the cursor is at the end, so callers assert the result before they touch
  // the row.
  bool Locate(TTableEMParticipants& table, const char16_t* name) {
    for (table.First(); !table.Eof(); table.Next()) {
      if (table.Obj()->ParticipantName()->GetAsString() == name) return true;
    }
    return false;
  }
};

TEST_F(ParticipantPostDelete, CountsListsCustomersRoomsAndSaleLines) {
  // The cases run in this order on one fixture and one database. Participants are removed after
  // each case, but other rows stay: booking BIG, the customers K7 and K8 and the invoiced sale
  // line are still there when later cases run.
  const struct Case {
    const char* what;
    std::function<void(ParticipantPostDelete&)> run;
  } cases[] = {
      {"the eleventh of ten seated joins the waiting list and is counted",
       [](ParticipantPostDelete& t) {
         const int32_t big = t.Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"BIG")},
                                                      {u"BookingType", I(1)},
                                                      {u"MaxParticipants", I(10)}});
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"BIG");
         // Five participants of each registered kind are seated. Both kinds must take a seat for
         // the test to hold: if one of them did not count, five seats would still be free and
         // ELLEFTI would stay registered.
         for (int i = 0; i < 10; ++i) {
           t.Named(table, u"S", i % 2 == 0 ? P::kRegistered : P::kRegisteredNeverWaiting);
         }
         t.Named(table, u"ELLEFTI", P::kRegistered);
         ASSERT_TRUE(t.Locate(table, u"ELLEFTI"));
         EXPECT_EQ(table.Obj()->BookingStatus()->GetAsInteger(), P::kWaiting);
         // The control row counts the waiting as well as the seated: 10 + 1 = 11, although the
         // booking seats 10.
         EXPECT_EQ(t.Counted(big), 11);
         // No booking time is set here, so a value above zero shows that storing the participant
         // filled it in.
         EXPECT_GT(table.Obj()->BookingTime()->GetAsDateTime(), 0);
       }},
      {"deleting a seated one seats the first waiting; deleting a waiting one moves no one",
       [](ParticipantPostDelete& t) {
         // W is put on the waiting list by hand while a seat is free, so that a re-sequencing
         // on the delete of a waiting one would seat W and put C, now third, on the list.
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"SEM");
         t.Named(table, u"A");
         t.Named(table, u"W", P::kWaiting);
         t.Named(table, u"C");
         t.Named(table, u"D");
         // Status 0 is registered and 1 is waiting. The booking seats two: A takes the first seat,
         // W asks for the list, C takes the second seat, and D, who asked to be registered, is
         // moved to the list.
         ASSERT_EQ(t.Statuses(table), (std::vector<String>{u"A/0", u"W/1", u"C/0", u"D/1"}));
         ASSERT_TRUE(t.Locate(table, u"D"));
         table.Delete();
         EXPECT_EQ(t.Statuses(table), (std::vector<String>{u"A/0", u"W/1", u"C/0"}));
         ASSERT_TRUE(t.Locate(table, u"A"));
         table.Delete();
         // With A gone only C is seated, so one of the two seats is free and W goes from 1 to 0.
         // The count is then 2, one each for W and C.
         EXPECT_EQ(t.Statuses(table), (std::vector<String>{u"W/0", u"C/0"}));
         EXPECT_EQ(t.Counted(t.seminar), 2);
       }},
      {"typed data of a customer participant that does not exist makes the customer",
       [](ParticipantPostDelete& t) {
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"SEM");
         table.Insert();
         // The number is set while no customer K7 exists. The name and e-mail typed next are all
         // the post has to make the customer from, and the address, not typed, comes out empty
         // after the last slash.
         table.Obj()->Participants()->SetAsString(u"K7");
         t.Type(table, CrmPersonField::Name, u"Sigrún");
         t.Type(table, CrmPersonField::EMail, u"s@b.is");
         table.Post();
         EXPECT_EQ(t.Customer(u"K7"), u"Sigrún/s@b.is/");
         // The name was typed into the person data and not into this field, so the post must also
         // have copied it to the participant's row.
         EXPECT_EQ(table.Obj()->ParticipantName()->GetAsString(), u"Sigrún");
       }},
      {"typed data of a participant without a number stays on the row, address left out",
       [](ParticipantPostDelete& t) {
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"SEM");
         table.Insert();
         t.Type(table, CrmPersonField::Name, u"Jón");
         t.Type(table, CrmPersonField::Phone, u"5551234");
         t.Type(table, CrmPersonField::Address1, u"Aðalgata 1");
         table.Post();
         ASSERT_TRUE(t.Locate(table, u"Jón"));
         // The test sets neither a number nor a kind; the row still has to read as free text.
         EXPECT_EQ(table.Obj()->ParticipantsType()->GetAsInteger(), P::kFreeText);
         EXPECT_EQ(table.Obj()->ParticipantPhone()->GetAsString(), u"5551234");
         // Looks for a customer under the empty number, which a post that made a customer
         // regardless of the missing number would have left behind.
         EXPECT_EQ(t.Customer(u""), u"none");
       }},
      {"typed payer data makes the payer customer or writes to the one there is",
       [](ParticipantPostDelete& t) {
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"SEM");
         // K8 is not there yet and has to be made; K2 is there and has to take the new name and
         // e-mail. The participant's own name differs from both, so participant data written to
         // the payer by mistake would show in the result.
         for (const auto& [payer, name] : {std::pair{u"K8", u"Greiðandi"}, std::pair{u"K2", u"Birgir B"}}) {
           table.Insert();
           table.Obj()->ParticipantName()->SetAsString(u"Þátttakandi");
           table.Obj()->PayerNumber()->SetAsString(payer);
           table.CRMPayer().Field(CrmPersonField::Name)->SetAsString(name);
           table.CRMPayer().Field(CrmPersonField::EMail)->SetAsString(u"p@b.is");
           table.Post();
         }
         EXPECT_EQ(t.Customer(u"K8"), u"Greiðandi/p@b.is/");
         EXPECT_EQ(t.Customer(u"K2"), u"Birgir B/p@b.is/");
       }},
      {"a deleted participant takes its own action-log rows and no other's",
       [](ParticipantPostDelete& t) {
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"SEM");
         const int32_t gone = t.Named(table, u"A");
         const int32_t kept = t.Named(table, u"B");
         // Two rows carry the deleted participant's id but differ in link type, and one row of
         // type 2 belongs to the other participant. The delete must match both type and id:
         // matching the id alone would also take {3, gone}, matching the type alone {2, kept}.
         const std::pair<int32_t, int32_t> logged[] = {{2, gone}, {2, kept}, {3, gone}};
         for (const auto& [type, line] : logged) {
           InsertRowInto(*t.database->Factory<TTableGeActionLogg>(),
                         {{u"LinkType", I(type)}, {u"LinkId", I(t.seminar)}, {u"LinkLineId", I(line)}});
         }
         ASSERT_TRUE(t.Locate(table, u"A"));
         table.Delete();
         std::vector<std::pair<int32_t, int32_t>> left;
         auto log = t.database->Factory<TTableGeActionLogg>();
         for (log->First(); !log->Eof(); log->Next()) {
           if (log->vqFieldByName(u"LinkId")->GetAsInteger() != t.seminar) continue;
           left.emplace_back(log->vqFieldByName(u"LinkType")->GetAsInteger(),
                             log->vqFieldByName(u"LinkLineId")->GetAsInteger());
         }
         EXPECT_EQ(left, (std::vector<std::pair<int32_t, int32_t>>{{2, kept}, {3, gone}}));
         // Empties the log by hand, as the clean-up after a case deletes participants and {3,
         // gone} survives that. Each round starts again at the first row because the current one
         // has just been deleted.
         for (log->First(); !log->Eof(); log->First()) log->Delete();
       }},
      {"a guest put in a room raises its count; moving lowers the old room's",
       [](ParticipantPostDelete& t) {
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtHotelBooking, u"HOT");
         t.Named(table, u"Gestur", P::kRegistered, {{u"Resource", S(u"101")}});
         EXPECT_EQ(t.Guests(u"101"), 1);
         ASSERT_TRUE(t.Locate(table, u"Gestur"));
         table.Edit();
         table.Obj()->Resource()->SetAsString(u"102");
         table.Post();
         // The edit has to change two rooms in one post: 101 goes from 1 to 0 and 102 from 0 to 1.
         // Adjusting the new room alone would leave the guest counted twice.
         EXPECT_EQ(t.Guests(u"101"), 0);
         EXPECT_EQ(t.Guests(u"102"), 1);
         table.Delete();
         EXPECT_EQ(t.Guests(u"102"), 0);
       }},
      {"a changed discount goes to the open sale line; an invoiced one stays, also at delete",
       [](ParticipantPostDelete& t) {
         TTableEMParticipants& table = t.Participants(BT::_cbEMEtUndefined, u"SEM");
         const int32_t open = t.Named(table, u"OPEN");
         const int32_t invoiced = t.Named(table, u"INVOICED");
         // One sale line for each participant, told apart by the invoice status: 0 is open, 1 is
         // invoiced. No discount is set on either, so both start at 0.
         for (const auto& [participant, status] : {std::pair{open, 0}, std::pair{invoiced, 1}}) {
           t.Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(t.seminar)},
                                             {u"ParticipantRecordID", I(participant)},
                                             {u"InvoiceStatus", I(status)}});
         }
         for (const char16_t* name : {u"OPEN", u"INVOICED"}) {
           ASSERT_TRUE(t.Locate(table, name));
           table.Edit();
           table.Obj()->Discount()->SetAsFloat(15);
           table.Post();
         }
         // Returns "gone" for a deleted line, so that a missing line and a line with no discount
         // give different answers. The existence check also puts the shared sale-line table on the
         // line that is read.
         const auto discountOf = [&](int32_t participant) -> String {
           if (!t.database->EMBookingSaleLineExists(t.seminar, participant)) return u"gone";
           return tables::EMBookingSaleLinesTable(*t.database)
               .vqFieldByName(u"ItemDiscountPercent")
               ->GetAsString();
         };
         EXPECT_EQ(discountOf(open), u"15");
         EXPECT_EQ(discountOf(invoiced), u"0");
         for (const char16_t* name : {u"OPEN", u"INVOICED"}) {
           ASSERT_TRUE(t.Locate(table, name));
           table.Delete();
         }
         // Deleting the participants removes the open line, while the invoiced one outlives its
         // participant with the discount it had.
         EXPECT_EQ(discountOf(open), u"gone");
         EXPECT_EQ(discountOf(invoiced), u"0");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*this);
    TTableEMParticipants& table = *participants;
    // The range is lifted first so that participants of all bookings are reached, not just those
    // of the booking last linked. Going back to the first row after each delete ends the loop when
    // the table is empty.
    for (table.CancelRange(), table.First(); !table.Eof(); table.First()) table.Delete();
  }
}

// The post of this guest would make customer K8, raise the booking's count and the guest count of
// room 101, and write a memo. When the memo write raises, all of the others must be undone as
// well.
TEST_F(ParticipantPostDelete, AFailingMemoWriteLeavesEveryRowAsItWas) {
  RegisterStandInClass<MemoFailingPost>(u"_TTableGEMemo", IDTABLEGEMEMO);
  TTableEMParticipants& table = Participants(BT::_cbEMEtHotelBooking, u"HOT");
  table.ExtraDesc()->SetActive(true);
  table.Insert();
  table.Obj()->Participants()->SetAsString(u"K8");
  table.Obj()->Resource()->SetAsString(u"101");
  Type(table, CrmPersonField::Name, u"Ólöf");
  table.ExtraDesc()->SetAsString(u"Grænmetisæta");
  // The switch is on for the one post only, so that nothing else writing a memo is refused.
  failParticipantMemoWrites = true;
  EXPECT_NE(RaisedMessage([&] { table.Post(); }).find(u"memo refused"), String::npos);
  failParticipantMemoWrites = false;
  // The failed post leaves the insert pending. It is dropped, the regular table classes are
  // registered again for later tests, and the range is lifted so that Eof speaks for the whole
  // table.
  table.Cancel();
  RegisterTableClasses();
  table.CancelRange();
  table.First();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(Counted(hotel), 0);
  EXPECT_EQ(Customer(u"K8"), u"none");
  EXPECT_EQ(Guests(u"101"), 0);
}

// Every field of every row of the tables a participant's delete writes, in record order.
std::vector<String> DeleteTouchedRows(TvqDefaultDatabase& database) {
  std::vector<String> rows;
  for (const int32_t tableId : {IDTABLEEMPARTICIPANTS, IDTABLEEMBOOKINGCONTROL,
                                IDTABLEGEACTIVITYLOGG, IDTABLEEMBOOKINGSALELINES}) {
    const std::unique_ptr<TvqTable> table = database.Factory(tableId, u"COMPANY");
    table->SetIndexNumber(0);
    for (table->First(); !table->Eof(); table->Next()) {
      // The table id in front keeps rows of different tables apart. With the fields joined by
      // bars, one vector comparison finds a changed field, a missing row or an added one in any of
      // the four tables.
      String row = IntToStr(tableId) + u":";
      for (int i = 0; i < table->vqFieldCount(); ++i) {
        row += table->vqFields(i)->GetAsString() + u"|";
      }
      rows.push_back(row);
    }
  }
  return rows;
}

// The booking 999 is gone, its registered participant, its control row and its action-log row
// are left.
TEST_F(ParticipantPostDelete, DeletingARegisteredParticipantOfAGoneBookingRaisesAndKeepsEveryRow) {
  constexpr int32_t kGone = 999;
  const int32_t gone = Add(IDTABLEEMPARTICIPANTS, {{u"EventBookingRecordId", I(kGone)},
                                                   {u"ParticipantsType", I(P::kFreeText)},
                                                   {u"ParticipantName", S(u"Horfinn")},
                                                   {u"BookingStatus", I(P::kRegistered)}});
  Add(IDTABLEEMBOOKINGCONTROL, {{u"EventBookingRecordId", I(kGone)}, {u"Count", I(1)}});
  Add(IDTABLEGEACTIVITYLOGG, {{u"LinkType", I(2)}, {u"LinkId", I(kGone)},
                              {u"LinkLineId", I(gone)}});
  const std::vector<String> before = DeleteTouchedRows(*database);
  // A table of its own with no master linked, since there is no booking row to link it to. Index 0
  // lets Findkey go straight to the participant by record id.
  TTableEMParticipants table;
  table.SetDatabase(database.get());
  table.Open();
  table.SetIndexNumber(0);
  ASSERT_TRUE(table.Findkey({I(gone)}));
  EXPECT_NE(RaisedMessage([&] { table.Delete(); }), kNothingRaised);
  // That something was raised is not enough: the delete must not have removed the participant or
  // log row, nor lowered the count from 1, before it failed.
  EXPECT_EQ(DeleteTouchedRows(*database), before);
}

TEST_F(ParticipantPostDelete, ABlankedBookingNumberLeavesTheRowWithoutItsBooking) {
  TTableEMParticipants& table = Participants(BT::_cbEMEtUndefined, u"SEM");
  const int32_t id = Named(table, u"Laus");
  // With the booking's range lifted and index 0 chosen, Findkey takes the record id, and the row
  // can be found whichever booking it belongs to.
  table.CancelRange();
  table.SetIndexNumber(0);
  ASSERT_TRUE(table.Findkey({I(id)}));
  ASSERT_EQ(table.Obj()->EventBookingRecordId()->GetAsInteger(), seminar);
  table.BookingNumber()->SetActive(true);
  table.Edit();
  table.BookingNumber()->SetAsString(u"");
  table.Post();
  // Read through a second table, so the value is the stored one and not what the edited table
  // still holds. A row without a booking carries -1, not 0.
  const auto stored = database->Factory(IDTABLEEMPARTICIPANTS, u"COMPANY");
  stored->SetIndexNumber(0);
  ASSERT_TRUE(stored->Findkey({I(id)}));
  EXPECT_EQ(stored->vqFieldByName(u"EventBookingRecordId")->GetAsInteger(), -1);
}

}  // namespace
}  // namespace brennic::test
