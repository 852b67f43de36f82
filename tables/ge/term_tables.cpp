#include "tables/ge/term_tables.h"

#include "db/field/field.h"

namespace brennic {

void TTableGeTerm::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqField& type = *Obj()->TermDocumentType();
  type.SetSystemState(type.SystemState() | SystemStateBit(sfsNOTVisible));
}

void TTableGeTermConsent::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->PersonNumber()->StringRJust = true;
}

}  // namespace brennic
