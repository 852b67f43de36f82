#include "tables/ge/communication_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGECommunication::TTableGECommunication() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATION, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATION);
}

void TTableGECommunication::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeCommunicationType::TTableGeCommunicationType() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATIONTYPE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATIONTYPE);
}

void TTableGeCommunicationType::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeCommunicationStatus::TTableGeCommunicationStatus() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATIONSTAT, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATIONSTAT);
}

void TTableGeCommunicationStatus::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeCommunicationResult::TTableGeCommunicationResult() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATIONRESLT, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATIONRESLT);
}

void TTableGeCommunicationResult::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeCommunicationProp::TTableGeCommunicationProp() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATIONPROP, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATIONPROP);
}

void TTableGeCommunicationProp::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableGeCommunicationReason::TTableGeCommunicationReason() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATIONREASON, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATIONREASON);
}

void TTableGeCommunicationReason::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
