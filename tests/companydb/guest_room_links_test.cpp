// A room whose resource booking goes away while a guest is being put in it: a second client of
// this process deletes the room's row after the guest's find has stood on it and before its lock
// reads it.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "companydb/participant_fixture.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {
namespace guest_room_links {  // the test programs are built in unity files

TvqTable* gRoomsToEmpty = nullptr;

// The first waiting lock of a record deletes the row the other client's table stands on.
int16_t DeleteTheRoomBeforeItsLock(uint16_t operation, void* block, void* data, uint32_t* length,
                                   void* key, uint8_t keyLength, int8_t keyNumber,
                                   void* clientId) {
  if (gRoomsToEmpty != nullptr && operation == engine::kOpGetDirect + 100 * lmM_WAIT_LOCK) {
    TvqTable& rooms = *std::exchange(gRoomsToEmpty, nullptr);
    rooms.Delete();
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

class GuestRoomLinks : public ParticipantTest {};

TEST_F(GuestRoomLinks, ARoomGoneBetweenItsFindAndItsLockTakesNoGuest) {
  ASSERT_TRUE(database->EMResourceBookingExists(u"HOT", hotelId, u"101", false));
  const int32_t room =
      tables::EMResourceBookingTable(*database).vqFieldByName(u"RecordId")->GetAsInteger();
  std::unique_ptr<TvqDefaultDatabase> other = database->Factory(u"ALFA", true);
  std::unique_ptr<TvqTable> rooms = other->Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
  rooms->SetIndexNumber(0);
  ASSERT_TRUE(rooms->Findkey({Variant::Integer(room)}));
  gRoomsToEmpty = rooms.get();
  SetRecordManagerEntry(&DeleteTheRoomBeforeItsLock);
  bool linked = true;
  const String raised =
      RaisedMessage([&] { linked = database->LinkGuestToRoom(u"HOT", hotelId, u"101"); });
  SetRecordManagerEntry(nullptr);
  EXPECT_EQ(gRoomsToEmpty, nullptr) << "no lock was asked for";
  gRoomsToEmpty = nullptr;
  EXPECT_EQ(raised, kNothingRaised);
  EXPECT_FALSE(linked);
  EXPECT_FALSE(database->EMResourceBookingExists(u"HOT", hotelId, u"101", false));
}

}  // namespace guest_room_links
}  // namespace
}  // namespace brennic::test
