#include "tables/ge/reception_register_tables.h"

#include "tables/ge/hidden_field.h"

namespace brennic {

void TTableGEReceiveUserLinkWebservice::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideFromDisplay(*Obj()->WsPassword());
}

void TTableGeWebAuthenticate::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideFromDisplay(*Obj()->AccessToken());
}

void TTableGeWebTraffic::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideFromDisplay(*Obj()->AccessToken());
}

}  // namespace brennic
