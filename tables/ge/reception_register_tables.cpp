#include "tables/ge/reception_register_tables.h"

#include "db/field/field.h"

namespace brennic {

void HideSecretField(TvqField& field) {
  field.SetSystemState(field.SystemState() | SystemStateBit(sfsNOTVisible));
  field.SetViewHidden(true);
}

void TTableGEReceiveUserLinkWebservice::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideSecretField(*Obj()->WsPassword());
}

void TTableGeWebAuthenticate::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideSecretField(*Obj()->AccessToken());
}

void TTableGeWebTraffic::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideSecretField(*Obj()->AccessToken());
}

}  // namespace brennic
