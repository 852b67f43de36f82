#include "tables/ge/communication_code_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeCommunicationType::TTableGeCommunicationType()
    : TBoundTable(u"COMPANY", IDTABLEGECOMMUNICATIONTYPE) {}

TTableGeCommunicationProp::TTableGeCommunicationProp()
    : TBoundTable(u"COMPANY", IDTABLEGECOMMUNICATIONPROP) {}

TTableGeCommunicationResult::TTableGeCommunicationResult()
    : TBoundTable(u"COMPANY", IDTABLEGECOMMUNICATIONRESLT) {}

TTableGeCommunicationStatus::TTableGeCommunicationStatus()
    : TBoundTable(u"COMPANY", IDTABLEGECOMMUNICATIONSTAT) {}

TTableGeCommunicationReason::TTableGeCommunicationReason()
    : TBoundTable(u"COMPANY", IDTABLEGECOMMUNICATIONREASON) {}

}  // namespace brennic
