// The five code tables of communications with customers (kind, property, result, status and
// reason), each in the company folder with a Name per row. Their rules come with the
// communications.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeCommunicationType : public TBoundTable<GeCommunicationTypeObject> {
 public:
  TTableGeCommunicationType();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationType"; }
};

class TTableGeCommunicationProp : public TBoundTable<GeCommunicationPropObject> {
 public:
  TTableGeCommunicationProp();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationProp"; }
};

class TTableGeCommunicationResult : public TBoundTable<GeCommunicationResultObject> {
 public:
  TTableGeCommunicationResult();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationResult"; }
};

class TTableGeCommunicationStatus : public TBoundTable<GeCommunicationStatusObject> {
 public:
  TTableGeCommunicationStatus();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationStatus"; }
};

class TTableGeCommunicationReason : public TBoundTable<GeCommunicationReasonObject> {
 public:
  TTableGeCommunicationReason();

 protected:
  String ClassName() const override { return u"_TTableGeCommunicationReason"; }
};

}  // namespace brennic
