#include "tables/ge/reason_and_job_title_tables.h"

#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {

void TTableGeJobTitles::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (RemoveChar(Obj()->Code()->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn kóda.", 3037436, Obj()->Code());
  }
  if (RemoveChar(Obj()->Description()->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn starfstitil", 3037437, Obj()->Description());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
