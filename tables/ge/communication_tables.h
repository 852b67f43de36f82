// The communication log and its code tables (types, statuses, results, properties and
// reasons), in the company folder. Each binds its record definition; the rules come with the
// general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GECommunicationObject;
class GeCommunicationTypeObject;
class GeCommunicationStatusObject;
class GeCommunicationResultObject;
class GeCommunicationPropObject;
class GeCommunicationReasonObject;

class TTableGECommunication : public TvqTable {
 public:
  TTableGECommunication();
  GECommunicationObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGECommunication"; }

 private:
  GECommunicationObject* fObj = nullptr;
};

class TTableGeCommunicationType : public TvqTable {
 public:
  TTableGeCommunicationType();
  GeCommunicationTypeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCommunicationType"; }

 private:
  GeCommunicationTypeObject* fObj = nullptr;
};

class TTableGeCommunicationStatus : public TvqTable {
 public:
  TTableGeCommunicationStatus();
  GeCommunicationStatusObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCommunicationStatus"; }

 private:
  GeCommunicationStatusObject* fObj = nullptr;
};

class TTableGeCommunicationResult : public TvqTable {
 public:
  TTableGeCommunicationResult();
  GeCommunicationResultObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCommunicationResult"; }

 private:
  GeCommunicationResultObject* fObj = nullptr;
};

class TTableGeCommunicationProp : public TvqTable {
 public:
  TTableGeCommunicationProp();
  GeCommunicationPropObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCommunicationProp"; }

 private:
  GeCommunicationPropObject* fObj = nullptr;
};

class TTableGeCommunicationReason : public TvqTable {
 public:
  TTableGeCommunicationReason();
  GeCommunicationReasonObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCommunicationReason"; }

 private:
  GeCommunicationReasonObject* fObj = nullptr;
};

}  // namespace brennic
