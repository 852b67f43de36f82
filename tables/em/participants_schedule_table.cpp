/*
 * Ties the participants' schedule table to its table id in COMPANY.
 */
#include "db/table_ids.h"
#include "tables/em/booking_schedule_tables.h"

namespace brennic {

TTableEMParticipantsSchedule::TTableEMParticipantsSchedule()
    : TBoundTable(u"COMPANY", IDTABLEEMPARTICIPANTSSCHEDULE) {}

}  // namespace brennic
