// The registers of the deposit reception: its users and user groups, their links to collection
// machines, card transactions and batch links of receptions, and the log tables of the
// reception's web service (service accounts, sessions, traffic, stored queries). Every class
// starts new rows from its table's default record.
//
// The web service outside this program reads the service accounts' passwords and the sessions'
// access tokens as they are stored, so their stored form stays; this program hides those fields
// from every field list and display and never writes their values to a trace, a log or an error.
#pragma once

#include "db/table_ids.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ge/default_record_table.h"

namespace brennic {

class TTableGEReceiveUsers : public TDefaultRecordTable<GEReceiveUsersObject> {
 public:
  TTableGEReceiveUsers() : TDefaultRecordTable(IDTABLEGERECEIVEUSERS) {}

 protected:
  String ClassName() const override { return u"_TTableGEReceiveUsers"; }
};

class TTableGEReceiveUserGroups : public TDefaultRecordTable<GEReceiveUserGroupsObject> {
 public:
  TTableGEReceiveUserGroups() : TDefaultRecordTable(IDTABLEGERECEIVEUSERGROUPS) {}

 protected:
  String ClassName() const override { return u"_TTableGEReceiveUserGroups"; }
};

class TTableGEReceiveUserLinkToMachine
    : public TDefaultRecordTable<GEReceiveUserLinkToMachineObject> {
 public:
  TTableGEReceiveUserLinkToMachine() : TDefaultRecordTable(IDTABLEGERECEIVEUSERLINKTOMACHINE) {}

 protected:
  String ClassName() const override { return u"_TTableGEReceiveUserLinkToMachine"; }
};

class TTableGEReceiveCreditCards : public TDefaultRecordTable<GEReceiveCreditCardsObject> {
 public:
  TTableGEReceiveCreditCards() : TDefaultRecordTable(IDTABLEGERECEIVECEDITCARDS) {}

 protected:
  String ClassName() const override { return u"_TTableGEReceiveCreditCards"; }
};

class TTableGEReceiveBatchLink : public TDefaultRecordTable<GEReceiveBatchLinkObject> {
 public:
  TTableGEReceiveBatchLink() : TDefaultRecordTable(IDTABLEGERECEIVEBATCHLINK) {}

 protected:
  String ClassName() const override { return u"_TTableGEReceiveBatchLink"; }
};

class TTableGEReceiveUserLinkWebservice
    : public TDefaultRecordTable<GEReceiveUserLinkWebserviceObject> {
 public:
  TTableGEReceiveUserLinkWebservice() : TDefaultRecordTable(IDTABLEGERECEIVEUSERLINKWEBSERVICE) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGEReceiveUserLinkWebservice"; }
};

class TTableGeWebAuthenticate : public TDefaultRecordTable<GeWebAuthenticateObject> {
 public:
  TTableGeWebAuthenticate() : TDefaultRecordTable(IDTABLEGEWEBAUTHENTICATE) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeWebAuthenticate"; }
};

class TTableGeWebTraffic : public TDefaultRecordTable<GeWsTrafficObject> {
 public:
  TTableGeWebTraffic() : TDefaultRecordTable(IDTABLEGEWEBTRAFFIC) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeWebTraffic"; }
};

class TTableGeWebQry : public TDefaultRecordTable<GeWsQryObject> {
 public:
  TTableGeWebQry() : TDefaultRecordTable(IDTABLEGEWEBQRY) {}

 protected:
  String ClassName() const override { return u"_TTableGeWebQry"; }
};

}  // namespace brennic
