// What hangs on a booking and goes when it is deleted: its control row, participants, price rows
// and action-log rows, on the database the call names.
#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/call_database_table.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using events::kParticipantsOfBooking;

// Deletes the rows that belong to a booking, in the database the caller passes in.
// EMBookDeleteLinks does the whole job in one transaction: it removes the control row and then
// calls the three other methods, which can also be used alone. Each of those gets its table for
// that database and hands DeleteRange an index and a key. The booking row itself is not deleted
// here.
constexpr int32_t kPricesOfBooking = 2;
constexpr int32_t kActionsByLink = 1;  // LinkType, LinkId, LinkLineId
constexpr int32_t kBookingLinkType = 2;

// Deletes every row of the index range in a nested transaction; the range is given back and an
// unfinished edit cancelled on a failure.
void DeleteRange(TvqDatabase& database, TvqTable& table, int32_t index, const lookups::Key& key) {
  RunInTransaction(database, [&] {
    // Drops the range on success and on failure alike; a range left behind would hide rows from
    // the next user of the table. It is declared outside the try block, so on a failure the edit
    // is cancelled first and the range dropped afterwards.
    struct RangeBack {
      TvqTable& table;
      ~RangeBack() { table.CancelRange(); }
    } back{table};
    try {
      // The index is chosen first because the key parts are matched to the fields of the current
      // index.
      table.SetIndexNumber(index);
      table.SetRange(key, key);
      // The loop has no step to the next row, because a delete already brings it up; moving on as
      // well would skip every second row. An empty range ends at once.
      table.First();
      while (!table.Eof()) table.Delete();
    } catch (...) {
      CancelQuietly(table);
      throw;
    }
  });
}

}  // namespace

void TvqDefaultDatabase::EMBookDeleteParticipants(int32_t eventBookingRecordId,
                                                  TvqDatabase& yourDatabase) {
  const events::CallDatabaseTable participants(*this, yourDatabase, &tables::EMParticipantsTable,
                                               u"_TTableEMParticipants");
  DeleteRange(yourDatabase, *participants, kParticipantsOfBooking,
              {Variant::Integer(eventBookingRecordId)});
}

void TvqDefaultDatabase::EMBookDeletePrices(int32_t eventBookingRecordId,
                                            TvqDatabase& yourDatabase) {
  const events::CallDatabaseTable prices(*this, yourDatabase, &tables::EMPriceTable,
                                         u"_TTableEMPrice");
  DeleteRange(yourDatabase, *prices, kPricesOfBooking, {Variant::Integer(eventBookingRecordId)});
}

void TvqDefaultDatabase::EMBookDeleteGeActionLoggs(int32_t eventBookingRecordId,
                                                   TvqDatabase& yourDatabase) {
  const events::CallDatabaseTable actions(*this, yourDatabase, &tables::GeActionLoggTable,
                                          u"_TTableGeActionLogg");
  // The key fixes all three parts: booking 57 gives (2, 57, 0). Log rows of another link type with
  // the same id are kept, and so are rows with a line id other than 0.
  DeleteRange(yourDatabase, *actions, kActionsByLink,
              {Variant::Integer(kBookingLinkType), Variant::Integer(eventBookingRecordId),
               Variant::Integer(0)});
}

void TvqDefaultDatabase::EMBookDeleteLinks(int32_t eventBookingRecordId,
                                           TvqDatabase& yourDatabase) {
  const events::CallDatabaseTable control(*this, yourDatabase, &tables::EMBookingControlTable,
                                          u"_TTableEMBookingControl");
  // The deletes called below open nested transactions on this same database, so they belong to
  // this one.
  RunInTransaction(yourDatabase, [&] {
    // The control table is keyed by text, so record id 57 is looked up as "57".
    const SettingKey key{{u"EventBookingRecordId", IntToStr(eventBookingRecordId)}};
    // A booking without a control row is no error; the other deletes still run.
    if (FindSettingRow(*control, key)) control->Delete();
    EMBookDeleteParticipants(eventBookingRecordId, yourDatabase);
    EMBookDeletePrices(eventBookingRecordId, yourDatabase);
    EMBookDeleteGeActionLoggs(eventBookingRecordId, yourDatabase);
  });
}

}  // namespace brennic
