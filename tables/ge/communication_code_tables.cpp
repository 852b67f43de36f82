/*
 * Gives each of the five code tables the company folder and its own table id; all other behaviour
 * comes from TCrmCodeTable, whose kind argument in the header must belong to the same table as the
 * id here.
 */
#include "tables/ge/communication_code_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeCommunicationType::TTableGeCommunicationType()
    : TCrmCodeTable(u"COMPANY", IDTABLEGECOMMUNICATIONTYPE) {}

TTableGeCommunicationProp::TTableGeCommunicationProp()
    : TCrmCodeTable(u"COMPANY", IDTABLEGECOMMUNICATIONPROP) {}

TTableGeCommunicationResult::TTableGeCommunicationResult()
    : TCrmCodeTable(u"COMPANY", IDTABLEGECOMMUNICATIONRESLT) {}

TTableGeCommunicationStatus::TTableGeCommunicationStatus()
    : TCrmCodeTable(u"COMPANY", IDTABLEGECOMMUNICATIONSTAT) {}

TTableGeCommunicationReason::TTableGeCommunicationReason()
    : TCrmCodeTable(u"COMPANY", IDTABLEGECOMMUNICATIONREASON) {}

}  // namespace brennic
