// The five code tables of communications with customers (kind, property, result, status and
// reason), each in the company folder with a Name per row and its system rows.
#pragma once

#include "records/definitions/generated/ge_records.h"
#include "tables/ge/crm_code_table.h"

namespace brennic {

class TTableGeCommunicationType
    : public TCrmCodeTable<GeCommunicationTypeObject, TCrmCodeKind::kCommunicationType> {
 public:
  TTableGeCommunicationType();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationType"; }
};

class TTableGeCommunicationProp
    : public TCrmCodeTable<GeCommunicationPropObject, TCrmCodeKind::kCommunicationProp> {
 public:
  TTableGeCommunicationProp();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationProp"; }
};

class TTableGeCommunicationResult
    : public TCrmCodeTable<GeCommunicationResultObject, TCrmCodeKind::kCommunicationResult> {
 public:
  TTableGeCommunicationResult();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationResult"; }
};

class TTableGeCommunicationStatus
    : public TCrmCodeTable<GeCommunicationStatusObject, TCrmCodeKind::kCommunicationStatus> {
 public:
  TTableGeCommunicationStatus();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationStatus"; }
};

class TTableGeCommunicationReason
    : public TCrmCodeTable<GeCommunicationReasonObject, TCrmCodeKind::kCommunicationReason> {
 public:
  TTableGeCommunicationReason();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationReason"; }
};

}  // namespace brennic
