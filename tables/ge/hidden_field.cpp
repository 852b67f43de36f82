#include "tables/ge/hidden_field.h"

#include "db/field/field.h"

namespace brennic {

void HideFromDisplay(TvqField& field) {
  field.SetSystemState(field.SystemState() | SystemStateBit(sfsNOTVisible));
  field.SetViewHidden(true);
}

}  // namespace brennic
